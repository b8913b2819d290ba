/*
 * Tours the trades and the caravans, setting up money, goods and caravans directly in the game's
 * managers before it opens each screen. Most stops go through visit(), which types a quantity,
 * takes the picture and backs out without confirming. The last test also checks behaviour:
 * holdNextUntil() stores a condition, the next tap reaches press(), and that holds the real mouse
 * button down until the condition is met.
 */
#include "view/Tour.h"

#include "Household/BaiYeManager.h"
#include "Household/JiaZuManager.h"
#include "Household/MaoYiManager.h"
#include "platform/qt/SceneWindow.h"

#include <QQuickItem>
#include <QTest>

namespace {

constexpr Amount kGreatSum = 9'999'999'999'999'999;

class CommerceTour : public Tour {
protected:
    /// Holds the mouse button down on the next button that is tapped, until a condition holds.
    void holdNextUntil(std::function<bool()> done) { release_ = std::move(done); }

    // Without a stored condition this is an ordinary press. With one, the button stays down while
    // qWaitFor() runs the event loop and polls the condition, for a minute at most. The exchange
    // empties release_, so only one tap is held. A wait that runs out fails the test but still
    // releases the button.
    void press(ui::Button& button) override {
        if (!release_)
            return Tour::press(button);
        settle();
        const QQuickItem* item = window().itemOf(button);
        const QPoint centre = item->mapToScene(item->boundingRect().center()).toPoint();
        QTest::mousePress(&window(), Qt::LeftButton, {}, centre);
        EXPECT_TRUE(QTest::qWaitFor(std::exchange(release_, nullptr), 60'000));
        // Read before the release, so that a test can tell whether letting go counted as one more
        // tap.
        tapsWhileHeld = phone().audio.taps;
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, centre);
    }

    void visit(std::string_view place, const std::string& quantity, const std::string& picture) {
        tap(place);
        type(quantity);
        shot(picture);
        back();
    }

    static MaoYiManager& trade() { return *MaoYiManager::Instance; }

    int tapsWhileHeld = 0;

private:
    std::function<bool()> release_;
};

TEST_F(CommerceTour, HospitalBanksAndLoans) {
    startGame();
    player().钱 = 120'000;
    player().健康值 = 45;
    household().我的家族_农田 = 25;
    tap("百业");
    shot("trades");
    tap("医馆");
    shot("trades-hospital");
    back();

    tap("钱庄");
    shot("trades-banks");
    tap("系统钱庄");
    shot("trades-bank-empty");
    tap("存款");
    type("20000");
    shot("trades-bank-deposit");
    back();
    back();
    tap("商业钱庄");
    visit("存款", "80000", "trades-bank-commercial-deposit");
    // The visit above only looked at the form and stored nothing; these two deposits are
    // confirmed. Together they come to 83,000 of the 120,000 given at the start.
    for (const char* amount : {"80000", "3000"}) {
        tap("存款");
        type(amount);
        tapAndConfirm("存入");
    }
    shot("trades-bank");
    tap("80000");
    shot("trades-bank-detail");
    backOut();

    tap("百业");
    tap("借款");
    tap("抵押借款");
    type("10");
    shot("trades-loan-borrow");
    tapAndConfirm("借款");
    back();
    shot("trades-loan");
    tap("偿还欠款");
    shot("trades-loan-repay");
}

TEST_F(CommerceTour, Arena) {
    startGame();
    player().钱 = 500;
    player().武力值 = 42;
    TimeManager::Instance->月 = 6;
    BaiYeManager::Instance->擂台比武次数 = 1;
    tap("百业");
    tap("擂台");
    shot("trades-arena");
    // The bounds follow from the 武力值 set above and must change with it: 50 would need 45 to 52.
    draws.next(37, 44, {40, 43}); // 42 - 5 to 42 + 2.
    tapAndConfirm("参赛");
    tap("比武");
    tap("知道了");
    shot("trades-arena-offer");
    tap("取消");
    shot("trades-arena-bout");
}

TEST_F(CommerceTour, Markets) {
    startGame(kFounder);
    tap("百业");
    visit("农庄", "100", "trades-farm");
    visit("马场", "20", "trades-horses");
    visit("铁匠铺", "", "trades-smithy");
    visit("船屯", "2", "trades-shipyard");
    // The player founded a faction for the earlier markets and becomes a commoner only for the
    // mine, so this has to stay behind them.
    player().身份体系 = Identity::Commoner;
    visit("矿场", "", "trades-mine");
}

TEST_F(CommerceTour, GreatSums) {
    startGame(kFounder);
    势力属性& realm = *playerFaction();
    player().钱 = household().我的家族_钱财 = household().我的家族_粮食 = household().我的家族_农田 =
        kGreatSum;
    realm.钱 = realm.粮 = realm.铁 = realm.战刀 = realm.抛石机 = kGreatSum;
    tap("百业");
    visit("农庄", join(kGreatSum), "trades-farm-extreme");
    visit("铁匠铺", "999999999999999", "trades-smithy-extreme");
    tap("借款");
    visit("抵押借款", "999999999999999", "trades-loan-extreme");
    back();
    tap("钱庄");
    tap("商业钱庄");
    tap("存款");
    type(join(kGreatSum));
    tapAndConfirm("存入");
    shot("trades-bank-extreme");
    tap("未到期");
    shot("trades-bank-detail-extreme");
}

TEST_F(CommerceTour, Caravans) {
    startGame();
    player().钱 = 260'000;
    trade().贸易影响_塞北 = 37;
    trade().贸易影响_东洋 = 8;
    trade().宝珠 = 3;
    // Replaces the whole list. The second caravan names no status, value or arrival, so those keep
    // the defaults of their type.
    trade().我的商队列表 = {
        {.序号 = 1, .携带总值 = 500'000, .成员 = 30, .护卫 = 20, .到达时间 = 9, .状态 = CaravanStatus::Held},
        {.序号 = 2, .成员 = 20, .护卫 = 30},
    };
    tap("贸易");
    shot("caravans");
    tap("宝珠商铺");
    shot("caravans-pearls");
    back();
    tap("我的商队");
    tap("待命");
    type("200000");
    tap("装货");
    shot("caravans-standby");
    tap("出行");
    shot("caravans-routes");
    tapAndConfirm("塞北");
    shot("caravans-list");
    tap("出行");
    shot("caravans-travelling");
    back();
    player().钱 = kGreatSum;
    tap("被扣");
    shot("caravans-held");
}

TEST_F(CommerceTour, AHeldButtonRepeatsUntilItIsLetGoOrEveryoneIsAssigned) {
    startGame();
    tap("贸易");
    tap("我的商队");
    shot("caravans-none");
    tap("组建商队");

    holdNextUntil([] { return trade().临时缓存_商队护卫人数 >= 5; });
    tapBeside("商队护卫:0人", "＋");
    EXPECT_EQ(phone().audio.taps, tapsWhileHeld) << "letting go added one more";
    shot("caravans-forming");

    // Still held well after the last one: a refusal at every repeat would bury the screen in toasts.
    holdNextUntil([waits = 0]() mutable { return trade().临时缓存_待分配人数 == 0 && ++waits > 30; });
    // The counter in the condition rises only while nobody is left to assign, so the button stays
    // down for 30 more polls and is let go at the 31st.
    tapBeside("商队成员:0人", "＋");
    EXPECT_THAT(toasts(), IsEmpty());

    const int members = trade().临时缓存_商队成员人数;
    tapBeside(join("商队成员:", members, "人"), "－");
    EXPECT_EQ(trade().临时缓存_商队成员人数, members - 1) << "a short tap is one step";

    holdNextUntil([] { return trade().临时缓存_商队护卫人数 == 0; });
    // Guards and members made up 50 before the short tap freed one member. With 45 members the
    // label reads 5 guards; letting those 5 go as well leaves 6 unassigned, which is 51 - 45.
    tapBeside(join("商队护卫:", 50 - members, "人"), "－");
    EXPECT_EQ(trade().临时缓存_待分配人数, 51 - members);
}

} // namespace
