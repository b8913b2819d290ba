/*
 * Follows an official from his first post to a realm of his own, on the screen alone but for one
 * edited save. Monthly habits earn him the first promotion, the edit supplies the merit for the
 * rest, and only at the top grade may he break with his lord. The cities are listed before and
 * after the break, to show that they change hands together. The habits are then replaced by those
 * of a ruler.
 */
#include "Core/SaveManager.h"
#include "Lives/Life.h"

namespace {

class OfficialsLife : public Life {
protected:
    /// A month has time for three pursuits.
    void spendTheMonthOn(std::initializer_list<std::string_view> pursuits) {
        tap("行动");
        for (const std::string_view pursuit : pursuits)
            tapAndConfirm(pursuit);
        back();
    }

    bool isPromotedOnRequest() {
        go({"势力", "官职", "升迁", "请求升迁"});
        const bool promoted = toasts().front() == "恭喜您升迁成功！";
        backOut();
        return promoted;
    }

    /// Now and then he is denounced, and only a video brings him back.
    void breakWithHisLord() {
        // A failed attempt costs him his life, so he is revived by a video and tries again until
        // luck is with him. On success it returns without leaving the screen, because the test
        // answers the card that follows.
        for (;;) {
            go({"势力", "官职"});
            tapAndConfirm("自立");
            if (toasts().front() == "自立成功！")
                return;
            dismissNotices();
            tap("复活");
            watchVideo();
        }
    }

    Texts citiesOf(std::string_view faction) {
        tap("城池");
        choose(faction);
        Texts names;
        // The name is what stands before the row's first space; a row without one is taken whole.
        for (const std::string& row : rows())
            names.push_back(row.substr(0, row.find(' ')));
        back();
        return names;
    }
};

TEST_P(OfficialsLife, HeRisesAndDeclaresIndependence) {
    startGame({.office = "文官", .background = "士族子弟"});
    EXPECT_THAT(screen(), AllOf(HasSubstr("身份:官员"), HasSubstr("官职:羽林郎")));
    // The refusal on the first day shows that the later promotion was earned by the months
    // between.
    EXPECT_FALSE(isPromotedOnRequest());

    // Years of diligence earn him the second grade.
    monthlyHabits = [this] {
        seeTheDoctor();
        buyGrain();
        attendTo("官员事务");
        spendTheMonthOn({"治学", "博览", "济贫"});
    };
    do
        liveToNextMonth();
    while (!isPromotedOnRequest());
    EXPECT_THAT(screen(), HasSubstr("官职:羽林左监丞"));

    go({"势力", "官职"});
    // The second grade is not enough: the same tap succeeds only after the climb.
    tapAndConfirm("自立");
    EXPECT_THAT(toasts(), ElementsAre("官职尚未达到顶级！"));
    backOut();

    // The other eleven would take generations.
    yearsLater([](SaveManager& save) {
        save.政绩值 = save.名望值 = 2400;
        save.学识值 = 600;
        save.聪慧值 = 240;
        save.功勋值 = 1200;
        save.钱 = 500'000;
    });
    climbToTheTop();
    EXPECT_THAT(screen(), HasSubstr("官职:丞相"));
    const Texts lordsCities = citiesOf("曹操");
    ASSERT_THAT(lordsCities, Contains("河南"));

    breakWithHisLord();
    tap("观看获取");
    watchVideo();
    EXPECT_THAT(screen(), AllOf(HasSubstr("身份:诸侯"), HasSubstr("势力:林远")));
    // Compares names and order, so no city may be lost, added or moved by the break.
    EXPECT_EQ(citiesOf("自立势力"), lordsCities);
    EXPECT_THAT(citiesOf("曹操"), IsEmpty());

    // He rules for a season.
    monthlyHabits = [this] {
        seeTheDoctor();
        buyGrain();
        attendTo("君主事务");
    };
    for (int month = 0; month < 3; ++month)
        liveToNextMonth();
    takeABreak();
    go({"势力", "君主事务"});
    EXPECT_GT(numberAfter("统治权:"), 90);
}

INSTANTIATE_TEST_SUITE_P(Seed, OfficialsLife, kSeeds, testing::PrintToStringParamName());

} // namespace
