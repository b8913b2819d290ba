/*
 * Turns the player's noble rank and fief into label texts, and the fief into household income.
 */
#include "Career/JueWeiData.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/Text.h"
#include "Household/JiaZuManager.h"

void JueWeiData::初始化数据() {
    是否加九锡 = false;
    食邑户数 = 0;
}

std::string_view JueWeiData::爵位计算() {
    // Rank 1 is index 0, and rank 0 falls outside the table and reads 无.
    return nameAt(kRankNames, player().爵位序号 - 1, "无");
}

void JueWeiData::食邑产出() const {
    if (食邑户数 <= 0)
        return;
    // Converted first, the product is worked out as an Amount: 1000 households yield 2000.
    const Amount income = Amount{食邑户数} * kIncomePerHousehold;
    gain(household().我的家族_钱财, income);
    GameUIManager::新增日志(join("您获得食邑税收:", income, "铢，已存入家族资产！"));
}

std::string JueWeiData::rankText() {
    return join("爵位:", 爵位计算());
}

std::string JueWeiData::fiefText() const {
    return join("食邑:", 食邑户数, "户");
}

std::string JueWeiData::honourText() const {
    return 是否加九锡 ? "殊遇:九锡" : "殊遇:无";
}
