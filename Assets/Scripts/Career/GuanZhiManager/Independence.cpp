#include "Career/GuanZhiManager.h"

#include "Career/Grades.h"
#include "Career/JueWeiData.h"
#include "Career/ShiShiManager.h"
#include "Career/SuiJiShiJianManager.h"
#include "Core/CityData.h"
#include "Core/GameUIManager.h"
#include "Core/LordData.h"
#include "Core/ShiLiData.h"
#include "Core/TiShiManager.h"
#include "Core/World.h"
#include "Faction/ShiLiManager.h"
#include "platform/Random.h"

namespace {

template <class Record>
void handOver(std::vector<Record>& records, int factionId) {
    for (Record& record : records)
        if (record.归属势力 == factionId)
            record.归属势力 = kOwnFactionId;
}

/// A faction of his own that he no longer serves gives way to the new one, which takes its number: whatever
/// it still holds bears that number already, and passes to the new one.
void retireFormerRealm() {
    const auto isOwn = [](const auto& record) { return record.势力ID == kOwnFactionId; };
    std::erase_if(factions(), isOwn);
    std::erase_if(ShiLiData::Instance->外交列表, isOwn);
}

/// The faction that the player serves becomes his own, renumbered in place and at peace with all.
void seizeFaction() {
    PlayerData& me = player();
    if (me.势力序号 != kOwnFactionId)
        retireFormerRealm();
    if (势力属性* faction = playerFaction()) {
        faction->势力ID = kOwnFactionId;
        faction->领导序号 = kPlayerId;
        faction->势力名称 = me.姓名;
    }
    if (外交属性* row = findBy(ShiLiData::Instance->外交列表, &外交属性::势力ID, me.势力序号))
        *row = {.势力ID = kOwnFactionId, .对玩家关系 = 100};
    handOver(cities(), me.势力序号);
    handOver(generals(), me.势力序号);
    me.势力序号 = kOwnFactionId;
    me.身份体系 = Identity::Lord;
    me.统治权 = PlayerData::kAuthorityOfANewLord;
}

} // namespace

void GuanZhiManager::自立() {
    if (player().isRuler())
        return GameUIManager::弹出提示("您已经是诸侯或皇帝了！");
    TiShiManager::打开提示(
        "您欲自立需满足以下条件，官职达到顶级，爵位达到王，且需花费5万铢！\r\n【自立有几率失败并死亡】",
        &GuanZhiManager::自立逻辑);
}

void GuanZhiManager::自立逻辑() {
    if (player().官职序号 != kTopGrade)
        return GameUIManager::弹出提示("官职尚未达到顶级！");
    if (player().爵位序号 != kTopRank)
        return GameUIManager::弹出提示("爵位尚未达到·王");
    if (player().钱 < kPriceOfIndependence)
        return GameUIManager::弹出提示("您的钱不足！");

    player().钱 -= kPriceOfIndependence;
    const bool denounced = platform::Random::between(0, 10) == 5;
    关闭官职界面();
    ShiLiManager::Instance->控制势力界面显示();
    if (denounced) {
        player().健康值 = 0;
        ShiShiManager::Instance->打开死亡界面();
        GameUIManager::弹出提示("自立失败，你被告发了！");
    } else {
        seizeFaction();
        GameUIManager::弹出提示("自立成功！");
        SuiJiShiJianManager::事件13_补充统治权();
    }
}
