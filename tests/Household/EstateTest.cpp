// The household's purse, house, staff, grain and farmland.

#include "Household/FamilyFixture.h"

namespace {

// The accessors return references to the household's own fields, so a test can set a value in
// mid-game and read back what the game made of it. At the start the player holds 1500 coins, and
// the household 1300 coins and 2300 of grain.
class Estate : public FamilyFixture {
protected:
    static Amount& money() { return household().我的家族_钱财; }
    static Amount& grain() { return household().我的家族_粮食; }
    static Amount& farmland() { return household().我的家族_农田; }
    static FarmlandUse& use() { return household().我的家族_农田状态; }
    static std::array<int, 3> staff() {
        return {household().我的家族_管家, household().我的家族_仆役, household().我的家族_护卫};
    }
    static void employ(int stewards, int servants, int guards) {
        household().我的家族_管家 = stewards;
        household().我的家族_仆役 = servants;
        household().我的家族_护卫 = guards;
    }

    /// Taps a button, confirms if it asks, and gives the one toast that answers.
    std::string answerTo(std::string_view caption, std::string_view beside = {}) {
        beside.empty() ? tap(caption) : tapBeside(beside, caption);
        // Some refusals come before the question and some after it, so the confirmation is tapped
        // only if one is open. Any number of toasts other than one gives a text that matches no
        // expected answer.
        if (!question().empty())
            tap("确定");
        return toasts().size() == 1 ? toasts().front() : join(std::ssize(toasts()), " toasts");
    }

    void harvestOn(int day) {
        TimeManager::Instance->日 = day;
        run(&JiaZuManager::农作物秋收);
    }
};

TEST_F(Estate, MoneyMovesBetweenThePlayerAndTheHousehold) {
    struct Step {
        std::string typed, button, answer;
        Amount own;
    };
    manage("存取");
    // The two purses together stay at 2800, so what the player does not hold must be with the
    // household. 1501 and 2801 are each one coin too many.
    for (const Step& step : {Step{"", "存入", "请输入金额！", 1500},
                             {"0", "取出", "请输入金额！", 1500},
                             {"1501", "存入", "您的钱不足！", 1500},
                             {"1500", "存入", "存入成功！", 0},
                             {"2801", "取出", "家族资产不足！", 0},
                             {"2800", "取出", "取出成功！", 2800}}) {
        type(step.typed);
        EXPECT_EQ(answerTo(step.button), step.answer);
        EXPECT_EQ(player().钱, step.own);
        EXPECT_EQ(money(), 2800 - step.own);
    }
    // A successful transfer clears the entry, so the button now finds no amount.
    EXPECT_EQ(answerTo("存入"), "请输入金额！");
    back();
    EXPECT_THAT(screen(),
                HasSubstr("家族资产\r\n房屋等级:草庐\r\n农田:0亩\r\n钱:0铢\r\n粮:2300斤\r\n铁:0斤"));
}

TEST_F(Estate, OnlyAnEmperorBuildsAPalace) {
    manage("升级房屋");
    EXPECT_EQ(question(), "您将房屋从草庐升级为民宅需花费1000钱！");
    EXPECT_EQ(answerTo("确定"), "您的房屋成功升级为民宅，家族资产钱财-1000铢！");
    EXPECT_EQ(answerTo("升级房屋"), "家族资产钱财不足！");
    // 9000 pays for exactly the last two houses, 3000 + 6000, so the refusal of the palace is due
    // to rank alone.
    money() = 9000;
    EXPECT_EQ(answerTo("升级房屋"), "您的房屋成功升级为府邸，家族资产钱财-3000铢！");
    tap("升级房屋");
    EXPECT_EQ(question(), "您将房屋从府邸升级为宫殿需花费6000钱且身份为皇帝！");
    EXPECT_EQ(answerTo("确定"), "您的身份不是皇帝！");
    player().身份体系 = Identity::Emperor;
    EXPECT_EQ(answerTo("升级房屋"), "您的房屋成功升级为宫殿，家族资产钱财-6000铢！");
    EXPECT_EQ(answerTo("升级房屋"), "您的房屋已达到最高等级！");
    EXPECT_THAT(screen(), AllOf(HasSubstr("房屋等级:宫殿"), HasSubstr("钱:0铢\r\n粮:2300斤")));
}

TEST_F(Estate, TheHouseLimitsTheStaff) {
    manage("雇佣");
    // Twelve tries for each kind are enough to reach the limits up to level three. At level four
    // the tries run out first for two kinds, at 10 + 12 servants and 5 + 12 guards, and one more
    // guard can still be hired below.
    for (const auto& [level, most] :
         {std::pair{1, std::array{0, 0, 0}}, {2, {1, 1, 0}}, {3, {1, 10, 5}}, {4, {1, 22, 17}}}) {
        household().我的家族_房屋 = level;
        for (const char* kind : {"管家", "仆役", "护卫"})
            for (int attempt = 0; attempt < 12; ++attempt)
                answerTo("雇佣", kind);
        EXPECT_EQ(staff(), most) << "at level " << level;
    }
    // The steward costs 5 and the 39 servants and guards 3 each. Refused tries cost nothing.
    EXPECT_EQ(money(), 1300 - 5 - 39 * 3);
    EXPECT_EQ(answerTo("雇佣", "管家"), "当前房屋等级可雇佣管家人数达到上限！");
    money() = 5;
    EXPECT_EQ(answerTo("雇佣", "护卫"), "您雇佣了一名护卫，家族资产钱财-3铢！");
    EXPECT_EQ(answerTo("雇佣", "护卫"), "家族资产钱财不足！");
}

TEST_F(Estate, DismissalLowersTheEstimateAndEndsTheStewardsTrust) {
    employ(1, 3, 0);
    household().我的家族_农田托管 = 1;
    manage("雇佣");
    EXPECT_EQ(answerTo("解雇", "护卫"), "您没有雇佣护卫！");
    EXPECT_EQ(answerTo("解雇", "仆役"), "您解雇了一名仆役！");
    EXPECT_EQ(household().我的家族_农田托管, 1);
    back();
    EXPECT_THAT(screen(), AllOf(HasSubstr("家族雇佣\r\n管家:1人\r\n仆役:2人\r\n护卫:0人"),
                                HasSubstr("预估月耗\r\n钱:11铢\r\n粮:558斤")));
    tap("雇佣");
    EXPECT_EQ(answerTo("解雇", "管家"), "您解雇了管家！");
    EXPECT_EQ(household().我的家族_农田托管, 0);
}

TEST_F(Estate, EachKindOfStaffIsPaidInFullOrLeavesBeforeItTendsAnyone) {
    employ(1, 2, 1);
    // The steward and the guard together take 8 of the 10 coins. The servants' pay is all or
    // nothing, so both leave, and the guard is still paid after them.
    money() = 10;
    dawn(10, 1);
    EXPECT_THAT(prompts(), Contains("由于您的家族资产钱财不足支付仆役薪资，所有仆役皆已辞职回乡！"));
    EXPECT_THAT(staff(), ElementsAre(1, 0, 1));
    EXPECT_EQ(money(), 2);
    EXPECT_EQ(father().健康, 98);

    household().我的家族_农田托管 = 1;
    dawn(11, 1);
    EXPECT_THAT(prompts(), Contains("由于您的家族资产钱财不足支付管家薪资，管家已辞职回乡！"));
    EXPECT_THAT(staff(), ElementsAre(0, 0, 0));
    EXPECT_EQ(household().我的家族_农田托管, 0);
}

TEST_F(Estate, WithoutGrainEveryoneStarves) {
    add(Relation::Wife, "孙琳", MemberStatus::Dead);
    mother().健康 = 0;
    // 17 feeds the living for one day and leaves 8, one short of the 9 they need. On the second
    // day the grain is kept and they lose a point of health instead. The mother, with no health
    // left, loses a point of life.
    grain() = 17;
    passDays(1);
    EXPECT_EQ(player().健康值, 100);
    passDays(1);
    EXPECT_EQ(grain(), 8);
    EXPECT_THAT((std::array{player().健康值, father().健康, father().生命值, mother().健康, mother().生命值}),
                ElementsAre(99, 99, 50, 0, 49));
    EXPECT_THAT(log(), HasSubstr("家族资产粮食不足，家族成员及你的健康持续受到影响，请尽快补充粮食！"));
}

TEST_F(Estate, AStewardBuysGrainWhileThereIsMoney) {
    employ(1, 0, 0);
    grain() = 5;
    // 360 coins raise the store by 180, in time to spare everyone's health. The 40 left cannot pay
    // for a second purchase, so hunger follows the next day.
    money() = 400;
    passDays(1);
    EXPECT_THAT((std::array{money(), grain()}), ElementsAre(40, 185));
    EXPECT_THAT(log(), HasSubstr("管家从家族资产钱财中支出360铢用于购买存粮！"));
    EXPECT_EQ(player().健康值, 100);

    grain() = 11;
    passDays(1);
    EXPECT_THAT(log(), HasSubstr("管家欲购买存粮但由于家族资产钱财不足导致购买失败！\r\n家族资产粮食不足"));
    EXPECT_EQ(player().健康值, 99);
}

TEST_F(Estate, FarmlandIsBoughtDearAndSoldCheap) {
    // A mu costs 4000 and sells for 1800, so 12,000 buys exactly three, and selling two brings
    // 3600.
    money() = 12'000;
    manage("农田");
    EXPECT_EQ(answerTo("买入"), "请输入农田亩数！");
    type("4");
    EXPECT_EQ(answerTo("买入"), "家族资产钱财不足！");
    type("3");
    EXPECT_EQ(answerTo("买入"), "您购买了农田3亩\r\n家族资产支出钱12000铢！");
    EXPECT_EQ(answerTo("卖出"), "请输入农田亩数！");
    type("4");
    EXPECT_EQ(answerTo("卖出"), "家族资产农田不足！");
    type("2");
    EXPECT_EQ(answerTo("卖出"), "您卖出了农田2亩\r\n家族资产入账钱3600铢！");
    EXPECT_THAT((std::array{money(), farmland()}), ElementsAre(3600, 1));
}

TEST_F(Estate, AnAreaWhosePriceOverflowsIsRefused) {
    constexpr Amount kVast = 9'000'000'000'000'000;
    money() = farmland() = kVast;
    manage("农田");
    type("4611686018427388"); // At 4000 each, this would wrap round to 384.
    EXPECT_EQ(answerTo("买入"), "家族资产钱财不足！");
    // First the proceeds do not fit, then the purse that takes them.
    for (const char* area : {"6000000000000000", "5124095576030431"}) {
        // At 1800 each the first area passes 64 bits. The second gives 9,223,372,036,854,775,800,
        // which fits by itself but not on top of the 9,000,000,000,000,000 already held.
        type(area);
        EXPECT_EQ(answerTo("卖出"), "请输入农田亩数！");
    }
    EXPECT_THAT((std::array{money(), farmland()}), ElementsAre(kVast, kVast));
}

TEST_F(Estate, TheYearsDecisionIsFinalAndOutlivesASale) {
    manage("农田");
    EXPECT_EQ(answerTo("出租"), "家族资产没有农田！");
    // Cultivation costs 30 a mu: 44 mu need 1320 of the 1300 held, while 43 need 1290.
    farmland() = 44;
    EXPECT_EQ(answerTo("耕种"), "家族资产钱财不足！");
    farmland() = 43;
    EXPECT_EQ(answerTo("耕种"), "您决定今年耕种农田，并投入耕种费用1290铢！");
    EXPECT_EQ(money(), 10);
    EXPECT_EQ(answerTo("出租"), "农田非待确定状态！");
    type("43");
    tapAndConfirm("卖出");
    EXPECT_THAT(screen(), HasSubstr("农田状态\r\n耕种"));
    // Without land the harvest does not even reset the year's decision.
    harvestOn(20);
    EXPECT_EQ(use(), FarmlandUse::Cultivated);
}

TEST_F(Estate, TheHarvestIsTaxedForTheFaction) {
    const auto expectHarvest = [this](FarmlandUse decision, Amount net, Amount tax, const std::string& news) {
        use() = decision;
        grain() = playerFaction()->粮 = 0;
        // A harvest on the 19th would reset the decision and leave nothing for the 20th, so this
        // call shows that the day is respected.
        harvestOn(19);
        harvestOn(20);
        EXPECT_THAT(prompts(), ElementsAre(join(news, "斤，上缴粮食", tax, "斤，剩余粮食", net,
                                                "斤，已存入家族资产！")));
        EXPECT_THAT((std::array{grain(), playerFaction()->粮}), ElementsAre(net, tax));
        EXPECT_EQ(use(), FarmlandUse::Undecided);
    };
    farmland() = 10;
    harvestOn(20);
    EXPECT_EQ(grain(), 2300);

    // The year's luck, its swing and the yield, in this order.
    draws.next({{0, 1, 0}, {18, 35, 20}, {196, 250, 200}});
    expectHarvest(FarmlandUse::Cultivated, 2090, 110, "今年收成较好，共收获粮食2200");
    draws.next({{0, 1, 1}, {18, 35, 20}, {196, 250, 200}});
    expectHarvest(FarmlandUse::Cultivated, 1710, 90, "今年收成较差，共收获粮食1800");
    // A lease has no swing: six tenths of 2010 is 1206, and the tax of 60.3 is cut to 60.
    draws.always(196, 250, 201);
    expectHarvest(FarmlandUse::Leased, 1146, 60, "由于农田是出租状态，您分到了六成粮食，共1206");
    // Exactly six tenths would be 120,600,000; single precision makes it 8 more.
    farmland() = 1'000'000;
    expectHarvest(FarmlandUse::Leased, 114'570'008, 6'030'000,
                  "由于农田是出租状态，您分到了六成粮食，共120600008");
}

TEST_F(Estate, AnEntrustedFarmIsDecidedByTheSteward) {
    farmland() = 40;
    manage("农田");
    EXPECT_EQ(answerTo("托管"), "您没有雇佣管家！");
    employ(1, 0, 0);
    EXPECT_EQ(answerTo("托管"), "农田托管成功！");

    const auto decide = [this](int draw) {
        use() = FarmlandUse::Undecided;
        draws.next(0, 1, {static_cast<double>(draw)});
        run(&JiaZuManager::农田托管系统执行逻辑);
        return use();
    };
    // The 1300 coins pay for one cultivation of 40 mu at 1200. The second 0 asks for another with
    // 100 left and falls back to a lease.
    EXPECT_EQ(decide(1), FarmlandUse::Leased);
    EXPECT_EQ(decide(0), FarmlandUse::Cultivated);
    EXPECT_EQ(decide(0), FarmlandUse::Leased);
    EXPECT_EQ(money(), 100);
    EXPECT_THAT(log(),
                HasSubstr("您的管家决定今年将农田出租！\r\n"
                          "您的管家今年决定耕种农田，从家族资产中支出了耕种成本1200铢！\r\n"
                          "您的管家今年欲耕种农田，但由于家族资产钱财不足支出耕种成本，只能将农田出租！"));

    EXPECT_EQ(answerTo("取消托管"), "农田取消托管成功！");
    use() = FarmlandUse::Undecided;
    run(&JiaZuManager::农田托管系统执行逻辑);
    EXPECT_EQ(use(), FarmlandUse::Undecided);
}

TEST_F(Estate, TheStewardDecidesInTimeEvenOnHarvestDay) {
    employ(1, 0, 0);
    farmland() = 10;
    household().我的家族_农田托管 = 1;
    // The steward must decide before the harvest step of the same morning, because undecided land
    // yields nothing.
    dawn(9, 20);
    EXPECT_THAT(prompts(), Contains(HasSubstr("已存入家族资产！")));
}

} // namespace
