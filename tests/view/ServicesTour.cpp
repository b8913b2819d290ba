/*
 * Walks the real window through the adverts, the roll call and the consent and login screens, with
 * a picture at each stop; taking one also checks the layout there. The tests share no state of
 * their own and drive the game through Tour.
 */
#include "view/Tour.h"

#include "Core/GameUIManager.h"
#include "Services/QianDaoManager.h"
#include "Services/StoreLoginManager.h"

namespace {

using ServicesTour = Tour;

TEST_F(ServicesTour, Ads) {
    startGame();
    shot("ads-banner");
    dawn(9, 15);
    shot("ads-supplies");
    tap("观看领取");
    shot("ads-video");
    wait(1s);
    shot("ads-video-later");
    watchVideo();
    // Exactly one toast may show, and only its start is fixed, so the amount of grain is free to
    // vary.
    EXPECT_THAT(toasts(), ElementsAre(StartsWith("观看完毕，家族粮食+")));
    tap("关闭横幅");
    tap("设置");
    tapAndConfirm("返回主界面");
    wait(2s);
    shot("ads-interstitial");
}

TEST_F(ServicesTour, RollCall) {
    startGame();
    QianDaoManager::Instance->点卯次数 = 3;
    tap("点卯");
    shot("rollcall");
    tap("点卯");
    shot("rollcall-card");
    tap("普通点卯");
    shot("rollcall-answered");
}

TEST_F(ServicesTour, ConsentAndLogin) {
    run([this] { phone().mediation.showConsentDialog(); });
    shot("ads-consent");
    tap("同意");

    // This test never calls startGame, so it sets the login state and starts the login by hand.
    StoreLoginManager::Instance->商店登录状态 = true;
    run([] {
        GameUIManager::Instance->开始界面_登录按钮显示.show();
        StoreLoginManager::Instance->start();
    });
    shot("login-guard");
    wait(0s);
    shot("login");
    tap("登录");
    type("长生不老万寿无疆的夏侯家第十八代传人");
    shot("login-store");
    tap("授权登录");
    wait(0s);
    shot("login-age");
    tap("已满十八");
    shot("login-passed");
    tap("账号");
    wait(0s);
    shot("login-account");
}

} // namespace
