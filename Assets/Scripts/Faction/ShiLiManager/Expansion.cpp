/*
 * Lets an emperor send the capital's troops against the foreign states in 副本列表. Choosing a state
 * sets 预操作扩张号, which chosenForeignState resolves on each use; 进攻副本 then fights one round, and a
 * state whose force reaches 0 is marked conquered.
 */
#include "Faction/ShiLiManager.h"

#include "Core/CityData.h"
#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Faction/Government.h"
#include "Faction/GovernmentItems.h"
#include "platform/Random.h"

using platform::Random;

namespace {

void fight(城池属性& capital, 扩张属性& state) {
    state.副本兵力 = std::max(state.副本兵力 - Random::between(8000, 8999), 0);
    // Drawn once and applied to each troop type alike. With a draw of 6000, a type with 10000
    // soldiers keeps 4000, and one with 3000 drops to 0, not below.
    const int fallenOfEachType = Random::between(5000, 6999);
    for (const TroopType& type : kTroopTypes) {
        Amount& soldiers = capital.*type.soldiers;
        soldiers = soldiers > fallenOfEachType ? soldiers - fallenOfEachType : 0;
    }
}

} // namespace

void ShiLiManager::控制扩张界面显示() {
    if (toggleForEmperor(扩张界面))
        刷新扩张界面列表();
    else
        更新UI();
}

void ShiLiManager::刷新扩张界面列表() {
    扩张列表父物体.destroyChildren();
    for (const 扩张属性& state : ShiLiData::Instance->副本列表)
        扩张列表信息条
            .copyInto(扩张列表父物体, state.副本id,
                      cells(state.副本名称, join(state.副本兵力, "人"), state.副本状态 ? "已征服" : "未征服"))
            .setTone(state.副本状态 ? ui::Tone::Jade : ui::Tone::Ink);
}

扩张属性* ShiLiManager::chosenForeignState() const {
    return findBy(ShiLiData::Instance->副本列表, &扩张属性::副本id, 预操作扩张号);
}

void ShiLiManager::打开征服详情界面() {
    征服详情界面.show();
    更新副本UI();
}

void ShiLiManager::更新副本UI() {
    if (const 扩张属性* state = chosenForeignState())
        副本_兵力详情.setText(join("对方兵力:", state->副本兵力, "人"));
}

Amount ShiLiManager::返回首府兵力() {
    const 城池属性* capital = playerCapital();
    return capital ? capital->troops() : 0;
}

void ShiLiManager::进攻副本() {
    扩张属性* state = chosenForeignState();
    if (!state)
        return;
    if (state->副本状态)
        return GameUIManager::弹出提示(join(state->副本名称, "已被征服！"));
    // With no capital the count is 0, so a positive minimum also keeps the dereference below from
    // meeting a null pointer.
    if (返回首府兵力() < government::kSmallestExpedition)
        return GameUIManager::弹出提示("首府城池兵力不足1万人！");
    fight(*playerCapital(), *state);
    GameUIManager::弹出提示("双方交战皆死伤惨重，由于我军异域作战，伤亡极多！");
    // An exact test is enough because fight stops the force at 0.
    if (state->副本兵力 == 0) {
        state->副本状态 = true;
        GameUIManager::系统提示(
            join("陛下！您征服了", state->副本名称, "！从此", state->副本名称, "每年将向吾国朝贡！"));
        关闭征服详情界面();
    }
    刷新扩张界面列表();
    更新副本UI();
}
