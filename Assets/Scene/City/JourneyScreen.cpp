/*
 * Shows a journey under way, with its progress, both ends of the road and the time left. It has no
 * close button; the player may turn back or arrive at once, and otherwise the countdown in
 * XingDongManager runs on.
 */
#include "Scene/Screens.h"

#include "City/CityManager.h"
#include "City/XingDongManager.h"
#include "Core/PlayerData.h"
#include "Scene/Common.h"

namespace scene {

Element journeyScreen() {
    XingDongManager& plans = *XingDongManager::Instance;
    const auto shareTravelled = [&plans] {
        // The countdown holds what is left, so its share is taken from 1. With 3 of 10 ticks to
        // go, the bar stands at 0.7.
        return 1 - shareOf(plans.到达时间倒计时, XingDongManager::kJourneyTicks);
    };
    return sheet(plans.行动途中界面, "行路途中", kNoWayOut, {
        spacer(),
        image("road"),
        card({
            row({
                tile([] { return join("启程\r\n", player().我的位置返回()); }),
                meter(shareTravelled).place(Align::Center).weight(1.5F),
                tile([&plans] { return join("前往\r\n", CityManager::获取城池名称(plans.destination())); })
                    .tone(Tone::Cinnabar),
            }),
            rule(),
            heading(plans.途中秒数显示).centered(),
        }),
        note("途中日期不变，到达后消耗一次行动。").centered(),
        spacer(),
        actions({
            button("原路返回\r\n不耗行动次数", &XingDongManager::原路返回),
            primary("立刻到达\r\n观看广告", &XingDongManager::广告快速到达),
        }),
    });
}

} // namespace scene
