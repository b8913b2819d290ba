#include "support/GameTest.h"

#include "City/CityManager.h"

namespace {

using CityList = GameTest;

TEST_F(CityList, FiltersByProvinceAndFactionTogether) {
    startGame();
    findCity(1004)->归属势力 = 3;
    findCity(1006)->归属势力 = kOwnFactionId;
    findFaction(3)->势力名称 = "汉";
    tap("城池");
    EXPECT_THAT(rows(), SizeIs(99));

    choose("司州");
    EXPECT_THAT(rows(), ElementsAre("河南 | 司州 | 曹操", "河内 | 司州 | 曹操", "河东 | 司州 | 曹操",
                                    "弘农 | 司州 | 刘备", "京兆 | 司州 | 曹操", "冯翊 | 司州 | 林远",
                                    "扶风 | 司州 | 曹操"));
    choose("刘备");
    EXPECT_THAT(rows(), ElementsAre("弘农 | 司州 | 刘备"));
    choose("公孙度");
    EXPECT_THAT(rows(), IsEmpty());
    choose("全部州郡");
    EXPECT_THAT(rows(), AllOf(SizeIs(10), Contains("乐浪 | 幽州 | 公孙度")));
}

} // namespace
