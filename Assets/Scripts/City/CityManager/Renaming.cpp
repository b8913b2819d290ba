#include "City/CityManager.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/Text.h"
#include "Core/TiShiManager.h"
#include "Faction/ShiLiManager.h"
#include "Services/RewardManager.h"
#include "platform/Markup.h"

void CityManager::更改城池名称() const {
    proposeName("您确定从势力府库支出200万铢更改城池名称吗？", &CityManager::修改城池名称逻辑);
}

void CityManager::免费修改城池名称() const {
    proposeName("您确定通过观看广告免费更改城池名称吗？", &CityManager::免费修改城池名称逻辑);
}

const 城池属性* CityManager::renamableCity() const {
    const 城池属性* city = selectedCity();
    if (!city || !governs(*city))
        return nullptr;
    if (城池更名_名称输入框.text().empty()) {
        GameUIManager::弹出提示("请您输入城池名称！");
        return nullptr;
    }
    return city;
}

void CityManager::proposeName(std::string question, ui::Action rename) const {
    if (renamableCity())
        TiShiManager::打开提示(std::move(question), std::move(rename));
}

void CityManager::修改城池名称逻辑() {
    if (ShiLiManager::返回府库钱财(player().势力序号) < kRenamingCost)
        return GameUIManager::弹出提示("势力府库钱财不足！");
    ShiLiManager::扣除势力钱财(player().势力序号, kRenamingCost);
    确定修改城池名称逻辑();
}

void CityManager::免费修改城池名称逻辑() {
    if (Instance->renamableCity())
        RewardManager::SetID(Reward::CityName);
}

void CityManager::renameForFree() {
    if (renamableCity())
        确定修改城池名称逻辑();
}

void CityManager::确定修改城池名称逻辑() {
    城池属性* city = selectedCity();
    if (!city)
        return;
    const std::string newName = ui::literally(城池更名_名称输入框.text());
    GameUIManager::弹出提示(join("您成功将", city->城池名称, "更名为", newName, "！"));
    city->城池名称 = newName;
    打开城池详情界面();
    刷新城池列表();
}
