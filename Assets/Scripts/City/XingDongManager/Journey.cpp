/*
 * Carries the player from city to city. Picking a city checks the points and the present location,
 * and a confirmed prompt then opens the travel overlay and starts a countdown of 60 ticks. While
 * that overlay is shown the journey counts as under way, which is what skipping and turning back
 * test. The action point is taken on arrival, not on departure. Arrival at a hostile city can end
 * in the player's death.
 */
#include "City/XingDongManager.h"

#include "Career/ShiShiManager.h"
#include "City/CityManager.h"
#include "Core/CityData.h"
#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/TiShiManager.h"
#include "Core/TimeManager.h"
#include "Core/World.h"
#include "Services/RewardManager.h"
#include "platform/Random.h"

namespace {

// The bound itself is hostile: a relation of -20 counts, -19 does not.
constexpr int kHostileRelation = -20;

/// What counts is how the city's owner regards the player's faction, not the reverse.
bool isHostile(int ownerId) {
    return ShiLiData::获取势力关系(ownerId, player().势力序号) <= kHostileRelation;
}

ui::Tone toneOf(const 城池属性& city) {
    // Tested before hostility, so the city where the player stands is Jade even if its owner is
    // hostile.
    if (city.城池序号 == player().我的位置)
        return ui::Tone::Jade;
    return isHostile(city.归属势力) ? ui::Tone::Cinnabar : ui::Tone::Ink;
}

} // namespace

void MubiaoCityItem::预操作() const {
    XingDongManager::Instance->预操作目标城池号 = 序号;
}

void MubiaoCityItem::act() const {
    XingDongManager::Instance->前往目的地();
}

void XingDongManager::打开行动目标城池列表界面(int province) {
    目标城池列表父物体.destroyChildren();
    for (const 城池属性& city : cities())
        if (city.归属州 == province)
            目标城池信息条
                .copyInto(目标城池列表父物体, city.城池序号, cells(city.城池名称, lordName(city.归属势力)))
                .setTone(toneOf(city));
    目标城池列表父物体.setValue(ui::Scroll::kTop);
    行动界面_目标城池界面.show();
}

void XingDongManager::关闭行动目标城池列表界面() {
    目标城池列表父物体.destroyChildren();
    行动界面_目标城池界面.hide();
}

void XingDongManager::前往目的地() const {
    if (行动次数 <= 0)
        return GameUIManager::弹出提示("行动次数不足！");
    if (player().我的位置 == 预操作目标城池号)
        return GameUIManager::弹出提示("您已经在这里了！");
    askToSetOut();
}

void XingDongManager::askToSetOut() {
    TiShiManager::打开提示("您确定前往此城池吗？前往此城池需等待60秒，亦可通过观看广告立刻到达，"
                           "若成功前往此城池将消耗行动次数*1\r\n【若前往敌对势力城池则有可能被捕】",
                           &XingDongManager::前往目的地逻辑);
}

void XingDongManager::前往目的地逻辑() {
    // Afresh, so that the first tick is a whole one and a paused clock does not strand the traveller.
    TimeManager::Instance->开启时间流逝();
    TimeManager::Instance->是否流逝 = false;
    setCountdown(kJourneyTicks);
    行动途中界面.show();
}

int XingDongManager::destination() const {
    // Journeys from the two panels keep their target in different fields, so the visible panel
    // decides which one is read.
    return 行动界面.isShown() ? 预操作目标城池号 : CityManager::Instance->预操作城池序号;
}

void XingDongManager::setCountdown(int ticks) {
    到达时间倒计时 = ticks;
    途中秒数显示.setText(join("还有", ticks, "秒到达目的地..."));
}

void XingDongManager::广告快速到达() {
    TiShiManager::打开提示("您观看广告后即可立刻到达！", &XingDongManager::广告快速到达逻辑);
}

bool XingDongManager::isUnderWay() const {
    // The last tick of a journey does not wait for an answer.
    return GameUIManager::allows(行动途中界面.isShown(), "您已经在这里了！");
}

void XingDongManager::广告快速到达逻辑() const {
    // Tested here and again in skipJourney, since the journey may end between the request and the
    // reward.
    if (isUnderWay())
        RewardManager::SetID(Reward::SkipJourney);
}

void XingDongManager::skipJourney() {
    // Only the countdown drops to 0. The overlay stays up and the arrival is not run from here.
    if (isUnderWay())
        setCountdown(0);
}

void XingDongManager::原路返回() {
    TiShiManager::打开提示("您确定要原路返回吗？", &XingDongManager::原路返回逻辑);
}

void XingDongManager::原路返回逻辑() {
    if (!isUnderWay())
        return;
    // Hiding the overlay is what ends the journey, as isUnderWay looks at nothing else.
    行动途中界面.hide();
    setCountdown(0);
    GameUIManager::弹出提示("您选择了原路返回！未消耗行动次数！");
}

void XingDongManager::到达目的地逻辑() {
    arriveAt(预操作目标城池号);
    关闭行动目标城池列表界面();
    行动界面_目标州界面.hide();
    GameUIManager::弹出提示(join("您已到达目的地·", CityManager::获取城池名称(预操作目标城池号), "！"));
    // Comes last, after the arrival is recorded and announced, because capture opens the death
    // screen and closes the panel.
    检测是否为敌方城池(预操作目标城池号);
}

void XingDongManager::arriveAt(int cityId) {
    行动途中界面.hide();
    // Assumes that a point is left; the check was made in 前往目的地, before the player set out from
    // the action panel.
    --行动次数;
    showPoints();
    player().我的位置 = cityId;
    CityData::Instance->游历城池(cityId);
    player().刷新当前位置();
}

void XingDongManager::检测是否为敌方城池(int cityId) {
    if (const 城池属性* city = findCity(cityId))
        检测敌我关系(city->归属势力);
}

void XingDongManager::检测敌我关系(int ownerId) {
    if (!isHostile(ownerId))
        return;
    if (platform::Random::between(0, 1) == 0)
        return GameUIManager::弹出提示("你乔装打扮了一番，成功混入城内！");

    // The player is already recorded as being in the city when caught, and the point stays spent.
    player().健康值 = 0;
    ShiShiManager::Instance->打开死亡界面();
    GameUIManager::弹出提示("你入城时被守卫城门的军士抓捕了，最终被斩而死！");
    // The call below toggles, so it closes the panel only because the panel is known to be open.
    // It also switches the music back.
    if (行动界面.isShown()) {
        控制行动界面显示();
    } else if (CityManager& towns = *CityManager::Instance; towns.城池界面.isShown()) {
        towns.关闭城池详情界面();
        towns.控制城池界面显示();
    }
}
