/*
 * Turns the player from a lord into an emperor. After confirmation, 内政_称帝逻辑 goes through the
 * conditions one by one and stops at the first that fails; only when all hold does it take the
 * price, change the titles, spread war, record the date of accession and celebrate.
 */
#include "Faction/ShiLiManager.h"

#include "AdsScrpit/ChapingAd.h"
#include "Career/Grades.h"
#include "Career/JueWeiData.h"
#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/SoundManager.h"
#include "Core/TiShiManager.h"
#include "Core/TimeManager.h"
#include "Core/World.h"
#include "Faction/Government.h"

using namespace government;

namespace {

// Names the office required by the player's own track; on neither track, it shows nothing.
void demandTopOffice() {
    if (player().官职体系 == Track::Civil)
        GameUIManager::弹出提示("官职需达到【丞相】！");
    else if (player().官职体系 == Track::Military)
        GameUIManager::弹出提示("官职需达到【大将军】！");
}

/// An emperor stands above offices and noble ranks, and gives up his own.
void takeImperialTitle() {
    player().身份体系 = Identity::Emperor;
    player().官职体系 = Track::None;
    player().官职序号 = player().爵位序号 = 0;
    JueWeiData::Instance->是否加九锡 = false;
    JueWeiData::Instance->食邑户数 = 0;
}

// The first loop sets how the living factions regard the player's and announces each one; the
// second sets how the empire regards lords 1 to kLordCount, without announcements.
void 玩家称帝被宣战() {
    const int empireId = player().势力序号;
    for (const 势力属性& faction : factions()) {
        if (faction.势力ID == empireId || !faction.势力存在)
            continue;
        ShiLiData::setRelation(faction.势力ID, kOwnFactionId, ShiLiData::kWarRelation);
        const std::string news = join("【", faction.势力名称, "】向您的势力宣战！");
        GameUIManager::新增日志(news);
        GameUIManager::系统提示(news);
    }
    for (int lordId = 1; lordId <= kLordCount; ++lordId)
        ShiLiData::setRelation(empireId, lordId, ShiLiData::kWarRelation);
}

void celebrate() {
    GameUIManager::弹出提示("恭喜主公称帝，吾皇万岁，万岁，万万岁！");
    GameUIManager::系统提示("臣叩见陛下，陛下虽已称帝，但游戏内目前还没有区分的很细致，"
                            "后续版本更新会逐渐进行区分，您可于内政界面拟定国号！");
    GameUIManager::系统提示(join(player().姓名, "于", TimeManager::Instance->dateText(),
                                 "称帝！\r\n普天之下，莫非王土。\r\n率土之滨，莫非王臣！"));
    SoundManager::播放称帝音乐();
    ChapingAd::Instance->showchaping();
}

} // namespace

void ShiLiManager::内政_称帝() {
    TiShiManager::打开提示(join("您确定要称帝吗？这需从府库支出", inTenThousands(kProclamationPrice),
                                "，官职及爵位达到顶级，势力占领城池达到", kCitiesOfAnEmpire,
                                "座！【称帝后将与全部势力为敌】"),
                           &ShiLiManager::内政_称帝逻辑);
}

void ShiLiManager::内政_称帝逻辑() {
    势力属性* faction = playerFaction();
    if (!faction)
        return;
    // Has to precede the office test: takeImperialTitle clears both grade and track, so a reigning
    // emperor would fail there and demandTopOffice would have no message for him.
    if (player().isEmperor())
        return GameUIManager::弹出提示("您已经是皇帝了！");
    if (faction->钱 < kProclamationPrice)
        return GameUIManager::弹出提示("府库钱财不足！");
    if (player().官职序号 != kTopGrade)
        return demandTopOffice();
    if (player().爵位序号 != kTopRank)
        return GameUIManager::弹出提示("爵位需达到【王】！");
    if (返回占领城池数量(faction->势力ID) < kCitiesOfAnEmpire)
        return GameUIManager::弹出提示(join("您的势力占领城池未达到", kCitiesOfAnEmpire, "座！"));

    // Every refusal lies above this line, so the price is never taken for a proclamation that then
    // fails.
    lose(faction->钱, kProclamationPrice);
    takeImperialTitle();
    玩家称帝被宣战();
    // The player founds the line, so the count of generations starts at 1.
    当前皇帝代数 = 1;
    ShiLiData::Instance->上次登基年份 = TimeManager::Instance->年;
    ShiLiData::Instance->上次登基月份 = TimeManager::Instance->月;
    celebrate();
}
