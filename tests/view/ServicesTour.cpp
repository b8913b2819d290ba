#include "view/Tour.h"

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
    EXPECT_THAT(toasts(), ElementsAre(StartsWith("观看完毕，家族粮食+")));
    tap("关闭横幅");
    tap("设置");
    tapAndConfirm("返回主界面");
    wait(2s);
    shot("ads-interstitial");
}

} // namespace
