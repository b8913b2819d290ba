// The numbers of the banks, the loan office, the arena and the caravans in a save, written with the right
// version and checksum: those that play cannot make are refused whole, and those at the ends of what it can
// make load, play and save again.

#include "support/EditedSaves.h"
#include "support/GameTest.h"

#include "Core/RestRictManager.h"
#include "Core/SaveManager.h"
#include "Household/BaiYeManager.h"
#include "Household/BaiYeManager/Banks.h"
#include "Household/MaoYiManager/Caravans.h"
#include "Services/ChengJiuManager.h"
#include "Services/RewardManager.h"
#include "platform/Storage.h"

namespace {

namespace storage = platform::storage;
using enum CaravanStatus;
using enum TradeRoute;
using caravans::kDaysOfCaptivity;
using caravans::kFullCrew;
using caravans::kMostCargo;
using caravans::kMostInfluence;
using testing::Field;

// The largest values the fields can hold, used where a single further addition would overflow.
constexpr int kMostInt = std::numeric_limits<int>::max();
constexpr Amount kMostAmount = std::numeric_limits<Amount>::max();

// SetUp builds the extreme state once and keeps it as a record. The tests write edited copies of
// that record to slot 1 and load them through the game's own screens, so the loader's checks and
// the rules of play both meet these numbers.
class TradeSaves : public GameTest {
protected:
    /// A founder with a deposit in each bank, a loan, and a caravan at home, one on the road and one held,
    /// each number at an end of what play makes of it.
    void SetUp() override {
        startGame(kFounder);
        BaiYeManager& bank = *BaiYeManager::Instance;
        // The number comes first, then the amount, the year, month and day it was paid in, the
        // year it falls due, and whether it has matured. Of the two in the commercial bank below,
        // only number 2 has matured.
        bank.系统钱庄存款列表 = {{1, kLeastDeposit, 201, 9, 1, 202, false}};
        bank.商业钱庄存款列表 = {{2, kMostAmount, 201, 9, 1, 202, true},
                                 {3, kMostAmount, 201, 9, 1, 202, false}};
        // One counter serves both banks and holds the next number to give out, so it must lie
        // above 1, 2 and 3. A deposit whose number equals the counter is refused.
        bank.存款序号基数 = 4;
        bank.借款抵押农田数 = 1;
        bank.借款剩余还款钱数 = kMostAmount;
        bank.借款剩余还款天数 = kLoanDays;
        bank.擂台比武次数 = kArenaEntries;
        MaoYiManager& trade = *MaoYiManager::Instance;
        // After number and cargo come members, then guards, destination, days left, status and the
        // date of departure. The caravan at home names only two fields and takes the defaults for
        // the rest. 185 days is the longest a western one may have left: 186 is refused below.
        trade.我的商队列表 = {
            {.序号 = 1, .成员 = kFullCrew},
            {2, kMostCargo, 0, kFullCrew, West, 185, Travelling, 201, 8, 31},
            {3, 0, 25, 25, None, kDaysOfCaptivity, Held, 201, 1, 1},
        };
        trade.商队序号基数 = 4;
        trade.贸易影响_西域 = kMostInfluence;
        trade.宝珠 = trade.贸易获批出行次数 = kMostInt;
        // Taken last, so that the record holds everything set above.
        sound_ = CunDangManager::创建存档();
    }

    /// Writes the changed record into slot 1 of a fresh launch. Returns its bytes.
    std::string writeChanged(const SaveEdit& change) {
        // Works on a copy, so an edit made for one case never reaches the next.
        SaveManager record = sound_;
        change(record);
        // Turned into bytes only after the change, so the file is well formed around the edited
        // number and a refusal is due to the number itself.
        std::string bytes = record.toBytes();
        EXPECT_TRUE(storage::replace(CunDangManager::pathOf(1), bytes));
        return bytes;
    }

    // A slot without a readable file gives an empty string.
    static std::string fileOf(int slot) { return storage::read(CunDangManager::pathOf(slot)).value_or(""); }

    static BaiYeManager& bank() { return *BaiYeManager::Instance; }
    static MaoYiManager& trade() { return *MaoYiManager::Instance; }

    SaveManager sound_;
};

TEST_F(TradeSaves, TheEndsOfWhatPlayMakesLoadPlayAndSaveAgain) {
    // Nothing is changed here: the extremes from SetUp have to load as they are.
    writeChanged([](SaveManager&) {});
    relaunch();
    load();
    dismissNotices();
    // With an empty purse, what it holds afterwards comes from the payout alone. The toast names
    // the payout, while the purse is held to its own limit.
    player().钱 = 0;
    tap("百业");
    tap("钱庄");
    tap("商业钱庄");
    tap("已到期");
    tap("取出");
    // The interest does not fit beside the principal: the payout stops at the end of the range.
    EXPECT_THAT(toasts(), ElementsAre(join("您成功取出存款，本钱及利息一共获得钱*", kMostAmount, "铢！")));
    EXPECT_EQ(player().钱, RestRictManager::kMostWealth);
    backOut();

    // In sixty days the held caravan runs out of captivity and leaves the list. The one at home
    // keeps 0 days, and the western one has 185 − 60 = 125 left.
    passDays(60);
    EXPECT_EQ(bank().借款剩余还款天数, kLoanDays - 60);
    EXPECT_THAT(trade().我的商队列表,
                ElementsAre(Field(&贸易商队属性::到达时间, 0), Field(&贸易商队属性::到达时间, 185 - 60)));

    save();
    const std::string saved = fileOf(1);
    relaunch();
    load();
    // A record made from the reloaded game must match the file byte for byte, so a field lost or
    // altered on the way in or out shows here.
    EXPECT_EQ(CunDangManager::创建存档().toBytes(), saved);
}

// Every case takes the same path: write the edited record, relaunch, load, play, check, save,
// relaunch, load and check again. The second check catches a number that play leaves in a state
// the loader would change or refuse.
TEST_F(TradeSaves, EachNumberAtItsEndStaysThereThroughTheRulesThatMoveIt) {
    struct Case {
        std::string_view what;
        SaveEdit change;
        std::function<void()> play;
        /// Checked after the play, and again once its save has been read back.
        std::function<void()> expect;
    };
    const std::vector<Case> cases{
        {"the first of June: a loan falls due, a deposit at risk loses, and the arena opens",
         [](SaveManager& record) {
             // One day after the thirty-first of May is the first of June, when the arena opens,
             // and the loan has no days left to wait.
             record.月 = 5;
             record.日 = 31;
             record.借款剩余还款天数 = 0;
             record.商业钱庄存款列表 = {{2, kLeastDepositAtRisk, 201, 9, 1, 202, false},
                                        {3, kLeastDeposit, 201, 9, 1, 202, false}};
         },
         [this] {
             // Zero is the draw that brings a loss. Both deposits meet it, but only the one at
             // kLeastDepositAtRisk loses, 1,600 of 80,000 or two in a hundred; the smaller one
             // stays whole.
             draws.always(0, kBankLossOdds - 1, 0);
             passDays(1);
             EXPECT_THAT(prompts(), AllOf(Contains("由于您到期未还清欠款，您的抵押农田已被没收！"),
                                          Contains("您在商业钱庄中的2号存款因风险损失了1600铢！")));
         },
         [] {
             // The managers are looked up again on each call, because the same check runs once
             // more after a relaunch and a load. Seizing the land clears the whole loan, days and
             // debt included.
             EXPECT_EQ(std::tuple(bank().借款抵押农田数, bank().借款剩余还款钱数, bank().借款剩余还款天数),
                       std::tuple(0, 0, 0));
             EXPECT_THAT(bank().商业钱庄存款列表, ElementsAre(Field(&钱庄属性::存款额, 78'400),
                                                              Field(&钱庄属性::存款额, kLeastDeposit)));
             // The record already held a full set of entries when June began, so renewal must set
             // the count rather than add to it.
             EXPECT_EQ(bank().擂台比武次数, kArenaEntries);
         }},
        {"a day in March: a northern caravan arrives with the most goods, one meets a blizzard, robbers take "
         "one of the west, and a held one is lost",
         [](SaveManager& record) {
             record.月 = 3;
             record.日 = 10;
             record.钱 = 0;
             // Caravan 2 travels without a single guard, so the robbers win. Caravan 3 is on its
             // last day of captivity, 5 arrives after this day, and 4 stays on the road.
             record.我的商队列表 = {
                 {.序号 = 1, .成员 = kFullCrew},
                 {2, 1000, kFullCrew, 0, West, 16, Travelling, 201, 1, 1},
                 {3, 0, 25, 25, None, 1, Held, 201, 1, 1},
                 {4, kMostCargo, 25, 25, North, 16, Travelling, 201, 1, 1},
                 {5, kMostCargo, 25, 25, North, 1, Travelling, 201, 1, 1},
             };
             record.商队序号基数 = 6;
             record.贸易影响_西域 = 0;
             // Influence, pearls and successful trades all start at their upper ends, so the
             // arrival of caravan 5 tries to push each of them past it.
             record.贸易影响_塞北 = kMostInfluence;
             record.宝珠 = kMostInt;
             record.成就列表.front().贸易成功次数 = kMostInt;
         },
         [this] {
             draws.always(0, 20, 0);
             // The weather and the robbers for the western caravan, then for the northern one on its way:
             // above the western weather's risk and within the robbers', then within the northern weather's.
             draws.next(0, 100, {12, 0, 12, 50});
             draws.always(3, 37, 3);
             draws.always(8, 15, 8);
             // This draw and the next are pinned at the low end of their ranges; they enter the
             // sum below as 3,486 and as 214 for each thousand of cargo.
             draws.always(3486, 5355, 3486);
             draws.always(214, 305, 214);
             passDays(1);
             // The prize is still announced, although the count is full and must not move.
             EXPECT_THAT(toasts(), Contains("恭喜主公获得宝珠*1！"));
             EXPECT_THAT(prompts(), Contains("启禀主公，您被扣的一支商队已全部遇害！...."));
         },
         [] {
             using testing::FieldsAre;
             // Caravan 3 is gone. The blizzard leaves 4 with 450,000 of its 500,000. Number 2 was
             // taken today and has already served one day of captivity. Number 5 is back on
             // standby with its crew, its cargo sold and its route cleared.
             EXPECT_THAT(
                 trade().我的商队列表,
                 ElementsAre(FieldsAre(1, 0, kFullCrew, 0, None, 0, Standby, 0, 0, 0),
                             FieldsAre(2, 1000, kFullCrew, 0, None, kDaysOfCaptivity - 1, Held, 201, 1, 1),
                             FieldsAre(4, 450'000, 25, 25, North, 15, Travelling, 201, 1, 1),
                             FieldsAre(5, 0, 25, 25, None, 0, Standby, 201, 1, 1)));
             // 500,000 × 0.92 + 25 members × 8 + 3,486 + 500 thousands × 214 + 100 influence × 5 = 571,186,
             // less 3 % of tax, 17,135.
             EXPECT_EQ(player().钱, 554'051);
             EXPECT_EQ(std::tuple(trade().贸易影响_西域, trade().贸易影响_塞北, trade().宝珠),
                       std::tuple(0, kMostInfluence, kMostInt));
             EXPECT_EQ(ChengJiuManager::record().贸易成功次数, kMostInt);
         }},
    };

    // The draws pinned by a case stay pinned for those after it.
    for (const Case& edited : cases) {
        SCOPED_TRACE(std::string(edited.what));
        writeChanged(edited.change);
        // After a relaunch the case can only get its state from the file, not from what the
        // previous case left in memory.
        relaunch();
        load();
        EXPECT_THAT(toasts(), ElementsAre("存档读取成功！"));
        dismissNotices();
        edited.play();
        dismissNotices();
        edited.expect();
        save();
        relaunch();
        load();
        EXPECT_THAT(toasts(), ElementsAre("存档读取成功！"));
        edited.expect();
    }
}

// Every entry spoils one number in an otherwise sound record, so each rule of the loader has to
// catch its case alone.
TEST_F(TradeSaves, ANumberThatPlayCannotMakeIsRefusedWhole) {
    const auto deposit = [](SaveManager& record) -> 钱庄属性& { return record.系统钱庄存款列表.front(); };
    // Index 0 is the caravan at home, 1 the one on the road and 2 the one held. at() throws on a
    // bad index instead of editing past the end.
    const auto caravan = [](SaveManager& record, std::size_t at) -> 贸易商队属性& {
        return record.我的商队列表.at(at);
    };
    // Many entries go one step past a limit that SetUp sits on, and others break a rule between
    // fields. Land pledged without a debt, or a debt without land, is no loan. A caravan at home
    // has no days left, one on the road needs a destination and days, and a held one has no
    // destination. One guard more overfills a full crew, and 185 days are possible to the west but
    // not to the east.
    expectEachRefused(
        *this, sound_,
        {
            // Deposits
            [&](SaveManager& record) { deposit(record).序号 = 0; },
            [&](SaveManager& record) { deposit(record).序号 = record.存款序号基数; },
            [&](SaveManager& record) { deposit(record).序号 = record.商业钱庄存款列表.front().序号; },
            [](SaveManager& record) { record.存款序号基数 = 0; },
            [&](SaveManager& record) { deposit(record).存款额 = kLeastDeposit - 1; },
            [&](SaveManager& record) { deposit(record).存入月份 = 13; },
            [&](SaveManager& record) { deposit(record).存入日份 = 0; },
            [&](SaveManager& record) { deposit(record).到期年份 = deposit(record).存入年份 + 2; },
            // The loan
            [](SaveManager& record) { record.借款剩余还款天数 = kLoanDays + 1; },
            [](SaveManager& record) { record.借款剩余还款天数 = -1; },
            [](SaveManager& record) { record.借款剩余还款钱数 = -1; },
            [](SaveManager& record) { record.借款抵押农田数 = 0; },
            [](SaveManager& record) { record.借款剩余还款钱数 = 0; },
            [](SaveManager& record) { record.擂台比武次数 = kArenaEntries + 1; },
            [](SaveManager& record) { record.擂台比武次数 = -1; },
            // Caravans
            [&](SaveManager& record) { caravan(record, 0).序号 = record.商队序号基数; },
            [&](SaveManager& record) { caravan(record, 0).序号 = caravan(record, 1).序号; },
            [](SaveManager& record) { record.商队序号基数 = 0; },
            [&](SaveManager& record) { caravan(record, 1).携带总值 = kMostCargo + 1; },
            [&](SaveManager& record) { caravan(record, 1).携带总值 = -1; },
            [&](SaveManager& record) { caravan(record, 0).护卫 = 1; },
            [&](SaveManager& record) { caravan(record, 0).成员 = -1; },
            [&](SaveManager& record) { caravan(record, 1).到达时间 = std::numeric_limits<int>::min(); },
            [&](SaveManager& record) { caravan(record, 1).到达时间 = 186; },
            [&](SaveManager& record) { caravan(record, 1).目的地 = East; },
            [&](SaveManager& record) { caravan(record, 1).目的地 = None; },
            [&](SaveManager& record) { caravan(record, 1).到达时间 = 0; },
            [&](SaveManager& record) { caravan(record, 2).到达时间 = kDaysOfCaptivity + 1; },
            [&](SaveManager& record) { caravan(record, 2).目的地 = West; },
            [&](SaveManager& record) { caravan(record, 0).到达时间 = 1; },
            [&](SaveManager& record) { caravan(record, 1).出发月 = 13; },
            [&](SaveManager& record) { caravan(record, 1).出发日 = 32; },
            [](SaveManager& record) { record.贸易影响_西域 = kMostInfluence + 1; },
            [](SaveManager& record) { record.贸易影响_东洋 = -1; },
            [](SaveManager& record) { record.宝珠 = -1; },
            [](SaveManager& record) { record.贸易获批出行次数 = -1; },
        });
}

// Both counters hold kMostInt, so giving out one more number would overflow them. The actions are
// refused instead.
TEST_F(TradeSaves, ACounterAtItsLastNumberOpensNoDepositAndFormsNoCaravan) {
    writeChanged([](SaveManager& record) { record.存款序号基数 = record.商队序号基数 = kMostInt; });
    relaunch();
    load();
    dismissNotices();
    // Enough for the deposit and the crew, so neither refusal can come from a lack of money.
    player().钱 = 10'000;

    tap("百业");
    tap("钱庄");
    tap("商业钱庄");
    tap("存款");
    type("1000");
    tapAndConfirm("存入");
    EXPECT_THAT(toasts(), ElementsAre("钱庄已无法再受理新的存款！"));
    backOut();
    tap("贸易");
    tap("我的商队");
    tap("组建商队");
    for (int person = 0; person < kFullCrew; ++person)
        tap("10铢");
    tapAndConfirm("组建");
    EXPECT_THAT(toasts(), ElementsAre("已无法再组建新的商队！"));
    // Both refusals come before payment, and neither list has grown from its two deposits and
    // three caravans.
    EXPECT_EQ(player().钱, 10'000);
    EXPECT_EQ(bank().商业钱庄存款列表.size(), 2U);
    EXPECT_EQ(trade().我的商队列表.size(), 3U);

    backOut();
    save();
    relaunch();
    load();
    // A counter at its end is a state play can reach, so the game must also save it and load it
    // back.
    EXPECT_EQ(bank().存款序号基数, kMostInt);
}

TEST_F(TradeSaves, ALateVideoAfterALoadAddsNoTripPastTheEnd) {
    writeChanged([](SaveManager& record) { record.贸易获批出行次数 = kMostInt; });
    // The running game has no trips left while the file holds kMostInt, so the load replaces an
    // empty count with a full one.
    trade().贸易获批出行次数 = 0;
    tap("贸易");
    tap("我的商队");
    tapAndConfirm("增加次数");
    skipVideo();
    backOut();
    tap("设置");
    // Goes through the main menu rather than a relaunch, so the save is loaded in the same run
    // that asked for the video.
    tapAndConfirm("返回主界面");
    dismissNotices();
    load();
    dismissNotices();

    // Delivers the reward by hand after the load, as a video ending late would. Adding a trip to
    // the loaded count would overflow it.
    run(&RewardManager::SendReward);
    EXPECT_EQ(trade().贸易获批出行次数, kMostInt);
}

} // namespace
