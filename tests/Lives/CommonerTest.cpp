/*
 * Lives one commoner's life through the screens, from his first caravan to the day his son takes
 * over. Caravan, marriage, farmland and upbringing follow in that order, because each needs the
 * money or the people the one before has brought. Duties that recur are kept in monthlyHabits,
 * which the test replaces as his circumstances change. The whole life is repeated for each seed,
 * so its checks are mostly bounds and not exact sums.
 */
#include "Core/SaveManager.h"
#include "Lives/Life.h"

namespace {

class CommonersLife : public Life {
protected:
    /// Twenty-seven guards are a match for any robbers on the eastern route.
    void formACaravan() {
        // Each label contains the current count, so a tap that did not register makes the next
        // lookup fail. 27 guards and 23 members make a crew of fifty.
        go({"贸易", "我的商队", "组建商队"});
        for (int guards = 0; guards < 27; ++guards)
            tapBeside(join("商队护卫:", guards, "人"), "＋");
        for (int members = 0; members < 23; ++members)
            tapBeside(join("商队成员:", members, "人"), "＋");
        tapAndConfirm("组建");
        backOut();
    }

    void sendItEast() {
        go({"贸易", "我的商队", "待命"});
        type("500");
        go({"装货", "出行"});
        tapAndConfirm("东洋");
        EXPECT_THAT(toasts(), ElementsAre(StartsWith("此商队成功出行东洋")));
        backOut();
    }

    void tillTheFields() {
        go({"家族", "家族管理", "农田"});
        // The choice is offered only while the fields are undecided, so a month in which they are
        // already tilled passes without a tap.
        if (sees("农田状态\r\n待确定"))
            tapAndConfirm("耕种");
        backOut();
    }

    Amount householdGrain() {
        go({"家族", "家族管理"});
        const Amount grain = numberAfter("粮:");
        backOut();
        return grain;
    }

    // The cells of the son's row: name, age and then his talents. The list is empty while he has
    // no son, which is how the birth is awaited.
    Texts son() {
        tap("家族");
        const Texts cells = rowWith("儿子");
        back();
        return cells;
    }

    void raiseTheSon() {
        go({"家族", "儿子", "随机培养", "陪伴"});
        backOut();
    }
};

TEST_P(CommonersLife, HeTradesMarriesFarmsDiesAndIsSucceeded) {
    startGame({.background = "商贾之后"});
    EXPECT_THAT(screen(), AllOf(HasSubstr("身份:百姓"), HasSubstr("钱:2000铢")));
    monthlyHabits = [this] { seeTheDoctor(); };

    // He borrows from his parents and stakes all on one caravan.
    go({"家族", "家族管理", "存取"});
    type("300");
    tap("取出");
    backOut();
    formACaravan();
    sendItEast();
    // The crew costs 770, the cargo 500 and the voyage 1,000, which leaves 30 of the 2,300 he had.
    EXPECT_EQ(numberAfter("钱:"), 2000 + 300 - 770 - 500 - 1000);
    liveUntilNews("商队已成功返回");
    EXPECT_GT(numberAfter("钱:"), 1500) << "the voyage paid for its cargo and its fee";

    giveToHousehold(200);
    marry();
    hopeForASon();

    // Many voyages have made him rich enough for land.
    yearsLater([](SaveManager& save) { save.钱 = 200'000; });
    giveToHousehold(180'000);
    go({"家族", "家族管理", "农田"});
    type("35");
    tapAndConfirm("买入");
    backOut();
    monthlyHabits = [this] {
        seeTheDoctor();
        tillTheFields();
        buyGrain();
    };
    liveUntilNews("共收获粮食");
    EXPECT_GT(householdGrain(), 5000);

    liveUntil([this] { return !son().empty(); });
    const std::string heir = son().front();
    EXPECT_THAT(heir, StartsWith("林"));
    // The old habits are copied into keepHouse before the assignment replaces them. Calling
    // monthlyHabits from inside would make the function call itself without end.
    monthlyHabits = [this, keepHouse = monthlyHabits] {
        keepHouse();
        raiseTheSon();
    };
    while (son().at(1) != "16")
        liveToNextMonth();
    takeABreak();

    // With his son grown, he stops looking after himself.
    monthlyHabits = nullptr;
    liveUntil([this] { return sees("与世长辞"); });
    EXPECT_THAT(screen(), HasSubstr("百姓林远于"));
    EXPECT_FALSE(back());
    tap("继承");
    const Texts talents = rowWith(heir);
    // From one year old to sixteen there are 15 × 12 = 180 monthly lessons, and the two talents
    // together must have grown past that.
    EXPECT_GT(std::stoi(talents.at(2)) + std::stoi(talents.at(3)), 15 * 12) << "a lesson every month";
    tapAndConfirm(heir);
    EXPECT_THAT(prompts(), ElementsAre("继承家父遗志，奋勇向前！"));
    dismissNotices();

    EXPECT_THAT(screen(), AllOf(HasSubstr("姓名:" + heir), HasSubstr("年龄:16岁")));
    tap("家族");
    EXPECT_THAT(rows(), ElementsAre(AllOf(StartsWith("林远"), HasSubstr("父亲"), HasSubstr("逝世")),
                                    HasSubstr("母亲")));
    tap("家族管理");
    // The land bought by the father passes to the heir undivided.
    EXPECT_EQ(numberAfter("农田:"), 35);
    backOut();
    liveToNextMonth();
    takeABreak();
}

INSTANTIATE_TEST_SUITE_P(Seed, CommonersLife, kSeeds, testing::PrintToStringParamName());

} // namespace
