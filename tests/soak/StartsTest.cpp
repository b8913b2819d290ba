#include "soak/Starts.h"

#include "Services/StoreLoginManager.h"
#include "support/GameTest.h"

namespace {

// Two quick taps on 授权登录 make two logins: the first is answered at the start screen, and the store's age
// check of the second comes up over the game as soon as the start lets time pass, here when the interstitial
// that follows an emperor's proclamation is closed.
TEST(ScriptedStart, AnswersTheAgeCheckOfALoginMadeJustBeforeTheGameBegan) {
    const std::uint64_t seed = 54;
    const Start start(seed);
    ASSERT_EQ(start.identity, Identity::Emperor);
    TestPlayer fingers(seed);
    fingers.relaunch([](Phone&) { StoreLoginManager::Instance->商店登录状态 = true; });
    fingers.tap("登录");
    fingers.tap("授权登录");
    fingers.tap("登录");
    fingers.wait(0s);
    fingers.tap("已满十八");
    fingers.tap("授权登录");

    Dice dice(seed);
    start.begin(fingers, dice);

    // The check was answered during the start, and does not come up only now.
    fingers.wait(0s);
    EXPECT_FALSE(fingers.canTap("已满十八"));
    EXPECT_TRUE(fingers.canTap("设置"));
}

} // namespace
