/*
 * Lists the generals of one faction or of all, shows the details of the one picked, and raises the
 * generals' stats at the new year. A picked row stores its ID in 预操作武将号, and the detail panel
 * looks the general up again from that ID, so the ID must be stored before the panel opens. The
 * list is built from the live data each time it is shown.
 */
#include "City/LordManager.h"

#include "Core/LordData.h"
#include "Core/SoundManager.h"
#include "Core/TimeManager.h"
#include "Core/World.h"
#include "platform/Random.h"

namespace {

struct Condition {
    int leastLife;
    std::string_view name;
};

// Ordered from the highest threshold down, because the first match wins: a life of 85 misses 100
// and gives 小伤, while 0 matches no row and falls through to 逝世.
constexpr std::array<Condition, 4> kConditions{{{100, "良好"}, {70, "小伤"}, {30, "轻伤"}, {1, "重伤"}}};

std::string_view 状态判断(int life) {
    for (const Condition& condition : kConditions)
        if (life >= condition.leastLife)
            return condition.name;
    return "逝世";
}

} // namespace

void LordItem::预操作() const {
    LordManager::Instance->预操作武将号 = 序号;
}

void LordItem::调用打开武将详情界面() {
    LordManager::Instance->打开武将详情界面();
}

武将属性* LordManager::selected() const {
    return findGeneral(预操作武将号);
}

void LordManager::控制武将界面显示() {
    武将界面.toggle();
    if (!武将界面.isShown()) {
        // Closing drops the rows; the next opening builds new ones from the current data.
        武将列表父物体.destroyChildren();
        return SoundManager::播放主界面音乐();
    }
    刷新武将列表();
    SoundManager::播放武将城池音乐();
}

void LordManager::刷新武将列表() {
    武将列表父物体.destroyChildren();
    const int filter = 势力显示选择框.value();
    for (const 武将属性& general : generals())
        if (filter == kAllFactions || general.归属势力 == filter)
            武将列表信息条.copyInto(武将列表父物体, general.武将序号,
                                    cells(general.武将名称, general.武力值, general.智谋值,
                                          lordName(general.归属势力), 状态判断(general.生命值)));
}

void LordManager::打开武将详情界面() {
    if (!selected())
        return;
    刷新武将详情UI();
    武将详情界面.show();
}

void LordManager::刷新武将详情UI() {
    const 武将属性* general = selected();
    if (!general)
        return;
    武将详情_武将名称.setText(general->武将名称);
    武将详情_武将智谋.setText(join("智谋值:", general->智谋值));
    武将详情_武将武力.setText(join("武力值:", general->武力值));
    武将详情_武将关系.setText(join("关系值:", general->与玩家关系));
    武将详情_武将势力.setText(join("势力:", lordName(general->归属势力)));
}

void LordManager::武将自动增长数值() {
    int& yearsLeft = LordData::Instance->武将数值增长次数;
    // Both tests come before the decrement, so a call outside the new year uses up none of the
    // years left.
    if (!TimeManager::isNewYear() || yearsLeft <= 0)
        return;
    --yearsLeft;
    // Twenty years of the most growth take the strongest of the seed to the top, and nobody past it.
    for (武将属性& general : generals())
        for (int* stat : {&general.武力值, &general.智谋值})
            gain(*stat, platform::Random::between(kLeastYearlyGrowth, kMostYearlyGrowth), isGeneralStat);
}
