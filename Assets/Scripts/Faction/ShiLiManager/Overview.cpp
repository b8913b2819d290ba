/*
 * Opens and fills the faction screen. One refresh passes the player's faction number to a helper
 * for each group of labels: head counts are summed over the faction's cities on the spot, while
 * stores, arms and morale are read from the faction's own record. Two further toggles guard other
 * panels by the player's rank.
 */
#include "Faction/ShiLiManager.h"

#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/SoundManager.h"
#include "Core/Taxes.h"
#include "Core/Text.h"
#include "Faction/Totals.h"

void ShiLiManager::控制势力界面显示() {
    势力界面.toggle();
    // The panel has already been toggled, so this tests its new state; closing it changes the
    // music and skips the refresh.
    if (!势力界面.isShown())
        return SoundManager::播放主界面音乐();
    更新UI();
    SoundManager::播放势力界面音乐();
}

// An open panel can be closed whatever the player's rank; the refusal appears only when a closed
// one would have to open. The result is the state after the call.
bool ShiLiManager::toggleIf(bool entitled, ui::Panel& panel, std::string_view refusal) {
    if (entitled || panel.isShown())
        panel.toggle();
    else
        GameUIManager::弹出提示(refusal);
    return panel.isShown();
}

bool ShiLiManager::toggleForRuler(ui::Panel& panel) {
    return toggleIf(player().isRuler(), panel, "您的身份不是诸侯或皇帝！");
}

bool ShiLiManager::toggleForEmperor(ui::Panel& panel) {
    return toggleIf(player().isEmperor(), panel, "您不是皇帝！");
}

void ShiLiManager::更新UI() {
    const int factionId = player().势力序号;
    计算势力名称();
    计算总人口(factionId);
    计算兵力(factionId);
    计算首府(factionId);
    计算府库及武库(factionId);
    计算基础值及赋税等级(factionId);
    // Only an emperor sees this label, though the number's text is set for everyone.
    势力内政皇帝代数文本.setShown(player().isEmperor());
    势力内政皇帝代数显示.setText(join("当前皇帝代数:第", 当前皇帝代数, "代"));
}

void ShiLiManager::计算势力名称() {
    势力界面_势力名.setText(返回势力名称());
}

void ShiLiManager::计算总人口(int factionId) {
    势力界面_总人口.setText(join("总人口\r\n", 返回总人口(factionId), "人"));
}

void ShiLiManager::计算兵力(int factionId) {
    势力界面_总兵力.setText(join("总兵力\r\n", 计算总兵力(factionId), "人"));
    std::string byType = "各兵种兵力";
    for (const TroopType& type : kTroopTypes)
        byType += join("\r\n", type.name, ":", sumOverCities(factionId, type.soldiers), "人");
    势力界面_各兵种兵力.setText(byType);
}

void ShiLiManager::计算首府(int factionId) {
    // If no city is found, the label keeps its former text.
    if (const 城池属性* capital = findCity(返回势力首府城池(factionId)))
        势力界面_首府.setText(join("首府\r\n", capital->城池名称));
}

void ShiLiManager::计算府库及武库(int factionId) {
    const 势力属性* faction = findFaction(factionId);
    if (!faction)
        return;
    势力界面_府库.setText(
        join("府库\r\n钱:", faction->钱, "铢\r\n粮:", faction->粮, "斤\r\n铁:", faction->铁, "斤"));
    势力界面_武库武备.setText(join("战刀:", faction->战刀, "把\r\n战弓:", faction->战弓, "张\r\n盔甲:",
                                   faction->盔甲, "副\r\n战马:", faction->战马, "匹\r\n战船:", faction->战船,
                                   "艘\r\n攻城车:", faction->攻城车, "辆\r\n抛石机:", faction->抛石机, "架"));
}

void ShiLiManager::计算基础值及赋税等级(int factionId) {
    const 势力属性* faction = findFaction(factionId);
    if (!faction)
        return;
    势力界面_军心.setText(join("军心\r\n", faction->势力军心));
    势力界面_民心.setText(join("民心\r\n", faction->势力民心));
    势力界面_繁荣.setText(join("繁荣\r\n", faction->势力繁荣));
    势力界面_稳定.setText(join("稳定\r\n", faction->势力稳定));
    // A level without a row in the table likewise leaves the label as it was.
    if (const TaxLevel* tax = rowOf(kTaxLevels, faction->赋税等级))
        势力界面_赋税.setText(join("赋税\r\n", tax->name));
}
