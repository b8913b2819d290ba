#include "support/GameTest.h"

#include "City/CityManager.h"

namespace {

using Situation = GameTest;

TEST_F(Situation, CountsTheCitiesOfTheChosenFaction) {
    startGame();
    tap("城池");
    tap("局势");
    EXPECT_EQ(CityManager::Instance->城池局势_局势详情.text(), "总城池:32/99\r\n"
                                                               "司州:7/7      幽州:0/10\r\n"
                                                               "并州:0/9      冀州:0/9\r\n"
                                                               "雍州:0/4      凉州:0/6\r\n"
                                                               "兖州:8/8      青州:6/6\r\n"
                                                               "豫州:6/6      徐州:5/5\r\n"
                                                               "扬州:0/6      荆州:0/7\r\n"
                                                               "交州:0/7      益州:0/9");
    choose("张鲁");
    EXPECT_THAT(screen(),
                AllOf(HasSubstr("总城池:1/99\n"), HasSubstr("司州:0/7\n"), HasSubstr("益州:1/9\n")));
    back();
    tap("局势");
    EXPECT_TRUE(sees("总城池:32/99")) << "it opens on the player's faction";
}

TEST_F(Situation, AProvinceTakesTheColourOfItsWeightiestFaction) {
    startGame();
    const CityManager& towns = *CityManager::Instance;
    const auto colourOfYongzhou = [&] {
        tap("局势");
        back();
        return towns.Mapimgs[4].style().color;
    };
    tap("城池");
    // 雍州 has four cities of equal weight, all of faction 5.
    findCity(1036)->归属势力 = findCity(1037)->归属势力 = 2;
    EXPECT_EQ(colourOfYongzhou(), towns.MapColors[5]) << "a tie goes to the later faction";
    findCity(1038)->归属势力 = 9;
    EXPECT_EQ(colourOfYongzhou(), towns.MapColors[2]);
    findCity(1038)->势力值 = 501;
    EXPECT_EQ(colourOfYongzhou(), towns.MapColors[9]) << "weight counts, not the number of cities";
    EXPECT_EQ(towns.Mapimgs[0].style().color, towns.MapColors[1]);
}

TEST_F(Situation, ReachEndsAtTheBorderingProvinces) {
    const auto reach = [] {
        std::vector<int> provinces;
        for (int province = -1; province <= kProvinceCount; ++province)
            if (CityManager::计算玩家城池归属州相邻逻辑(province))
                provinces.push_back(province);
        return provinces;
    };
    startGame();
    for (城池属性& city : cities())
        city.归属势力 = 2;
    EXPECT_THAT(reach(), IsEmpty());

    findCity(1036)->归属势力 = player().势力序号;
    EXPECT_THAT(reach(), ElementsAre(4, 5));
    EXPECT_TRUE(CityManager::返回城池相邻结果(1037));
    EXPECT_FALSE(CityManager::返回城池相邻结果(1001));

    findCity(1001)->归属势力 = player().势力序号;
    EXPECT_THAT(reach(), ElementsAre(0, 2, 3, 4, 5, 6, 8, 11, 13));
    EXPECT_FALSE(CityManager::返回城池相邻结果(1100));
}

} // namespace
