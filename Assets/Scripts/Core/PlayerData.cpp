/*
 * Sets up the player's character together with the rest of a new game, and turns his numbers into
 * the words that the screens show. 初始化全部数据 takes the player from the creation form first and then
 * resets the other managers in a fixed order. The label methods only read his fields, while the
 * two calendar hooks at the end change them, for better or for worse.
 */
#include "Core/PlayerData.h"

#include "Career/GuanZhiManager.h"
#include "Career/JueWeiData.h"
#include "Career/ShiShiManager.h"
#include "City/CityManager.h"
#include "City/XingDongManager.h"
#include "Core/CityData.h"
#include "Core/CunDangManager.h"
#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/LordData.h"
#include "Core/ShiLiData.h"
#include "Core/Text.h"
#include "Core/TimeManager.h"
#include "Core/World.h"
#include "Faction/FactionAi.h"
#include "Faction/ShiLiManager.h"
#include "Household/BaiYeManager.h"
#include "Household/JiaZuManager.h"
#include "Household/MaoYiManager.h"
#include "Household/ShopManager.h"
#include "Services/ChengJiuManager.h"
#include "Services/QianDaoManager.h"
#include "Services/RewardManager.h"
#include "platform/Markup.h"
#include "platform/Random.h"

using platform::Random;

namespace {

constexpr std::array<std::string_view, 4> kIdentityNames{"百姓", "诸侯", "皇帝", "官员"};
constexpr std::array<std::string_view, 2> kStatusNames{"自由", "监禁"};

// Pairs a talent's label with a pointer to its field, so that 身世加成 and describeBackground work
// from one table and the text cannot drift from what is granted.
struct Talent {
    std::string_view name;
    int PlayerData::*value;
};

constexpr Talent kFame{"名望", &PlayerData::名望值};
constexpr Talent kLearning{"学识", &PlayerData::学识值};
constexpr Talent kStamina{"体力", &PlayerData::体力值};
constexpr Talent kAgility{"敏捷", &PlayerData::敏捷值};
constexpr Talent kCleverness{"聪慧", &PlayerData::聪慧值};
constexpr Talent kCharm{"魅力", &PlayerData::魅力值};

struct BackgroundBonus {
    int money;
    int points; ///< For each of its talents.
    // A background with a single talent leaves the second place null, so both loops test the
    // pointer before following it.
    std::array<const Talent*, 2> talents;
};

// The rows follow the order of kBackgroundNames, because 身世序号 indexes both. Index 4, for example,
// gives 500 money and 5 points of 聪慧.
constexpr std::array<BackgroundBonus, kBackgroundNames.size()> kBackgroundBonuses{{
    {0, 5, {&kFame, &kCharm}},
    {0, 5, {&kLearning, &kFame}},
    {0, 10, {&kStamina}},
    {0, 10, {&kStamina}},
    {500, 5, {&kCleverness}},
    {0, 5, {&kStamina, &kAgility}},
}};

} // namespace

void PlayerData::初始化全部数据() {
    初始化数据();
    RewardManager::Instance->初始化数据();
    ShopManager::Instance->初始化数据();
    ChengJiuManager::Instance->初始化数据();
    MaoYiManager::Instance->初始化数据();
    CityData::Instance->初始化数据();
    ShiLiData::Instance->初始化数据();
    TimeManager::Instance->初始化数据();
    QianDaoManager::Instance->初始化数据();
    JueWeiData::Instance->初始化数据();
    LordData::Instance->初始化数据();
    BaiYeManager::Instance->初始化数据();
    JiaZuManager::Instance->初始化数据();
    ShiShiManager::Instance->初始化数据();
    XingDongManager::Instance->初始化数据();
    GuanZhiManager::Instance->初始化数据();
    // A second step for cities and factions, run once the lists of cities, factions and generals
    // have all been reset above.
    初始化执行逻辑();
    CunDangManager::Instance->初始化数据();
    ShiLiManager::Instance->初始化数据();
    FactionAi::Instance->初始化数据();
}

void PlayerData::初始化数据() {
    const GameUIManager& form = *GameUIManager::Instance;
    姓氏 = ui::literally(form.角色创建_姓氏输入框.text());
    名称 = ui::literally(form.角色创建_名称输入框.text());
    字号 = ui::literally(form.角色创建_字号输入框.text());
    姓名 = 姓氏 + 名称;
    年龄 = 18;
    健康值 = 100;
    心情值 = 100;
    生命值 = Random::between(50, 90);
    身世序号 = form.角色创建_身世选择框.value();
    祖籍序号 = form.角色创建_祖籍选择框.value();
    势力序号 = form.角色创建_势力选择框.value();
    官职体系 = static_cast<Track>(form.角色创建_官职选择框.value());
    钱 = 1500;
    官职序号 = 爵位序号 = 统治权 = 状态 = 0;
    名望值 = 功勋值 = 政绩值 = 战功值 = 0;
    武力值 = 学识值 = 体力值 = 敏捷值 = 聪慧值 = 魅力值 = 0;
    // Adds to money and talents, so it must follow their resets: background 4 ends with 1500 + 500
    // = 2000 money. The founder's extras below add to the result in turn, so his 聪慧 becomes 5 plus
    // 10 to 15.
    身世加成();

    // Tested before the track, so a founder is a lord whichever track he chose. He starts at rank
    // 4, an official at rank 1.
    if (势力序号 == kOwnFactionId) {
        身份体系 = Identity::Lord;
        官职序号 = 4;
        统治权 = kAuthorityOfANewLord;
        聪慧值 += Random::between(10, 15);
        武力值 += Random::between(10, 15);
        学识值 += Random::between(3, 5);
        敏捷值 += Random::between(3, 5);
        体力值 += Random::between(3, 5);
        魅力值 += 5;
    } else if (官职体系 != Track::None) {
        身份体系 = Identity::Official;
        官职序号 = 1;
    } else {
        身份体系 = Identity::Commoner;
    }
}

void PlayerData::身世加成() {
    const BackgroundBonus* bonus = rowOf(kBackgroundBonuses, 身世序号);
    // A number outside the table grants nothing and is no error; describeBackground likewise
    // answers with an empty text.
    if (!bonus)
        return;
    钱 += bonus->money;
    for (const Talent* talent : bonus->talents)
        if (talent)
            this->*talent->value += bonus->points;
}

std::string PlayerData::describeBackground(int background) {
    const BackgroundBonus* bonus = rowOf(kBackgroundBonuses, background);
    if (!bonus)
        return {};
    std::string words = bonus->money > 0 ? join("身世加成： 钱+", bonus->money) : "身世加成：";
    for (const Talent* talent : bonus->talents)
        if (talent)
            words += join(" ", talent->name, "+", bonus->points);
    return words;
}

void PlayerData::初始化执行逻辑() {
    CityData::Instance->初始化执行逻辑();
    ShiLiData::Instance->初始化执行逻辑();
}

// Asks for the first city of the player's faction, so 势力序号 must be set beforehand.
int PlayerData::随机出生城池() const {
    return firstCityOf(势力序号);
}

void PlayerData::刷新当前位置() const {
    // When no city has that ID, the label keeps its former text.
    if (const 城池属性* city = findCity(我的位置))
        GameUIManager::Instance->游戏主界面_位置显示.setText("位置:" + city->城池名称);
}

std::string PlayerData::我的位置返回() const {
    return CityManager::获取城池名称(我的位置);
}

std::string_view PlayerData::身世判断() const {
    return nameAt(kBackgroundNames, 身世序号);
}

std::string_view PlayerData::祖籍判断() const {
    return CityManager::归属州判断(祖籍序号);
}

std::string PlayerData::势力判断() const {
    return lordName(势力序号);
}

std::string_view PlayerData::身份判断() const {
    return nameAt(kIdentityNames, static_cast<int>(身份体系));
}

std::string_view PlayerData::状态判断() const {
    return nameAt(kStatusNames, 状态);
}

std::string PlayerData::allegiance() const {
    return isEmperor() ? "国家:" + ShiLiManager::返回势力名称() : "势力:" + 势力判断();
}

void PlayerData::每年功勋增长() {
    // Does nothing except at a new year, and nothing for a player without an office, whose rank is
    // 0.
    if (!TimeManager::isNewYear() || 官职序号 < 1)
        return;
    // Drawn once and kept, so the log names the same 4 to 6 points that are passed to gain.
    const int merit = Random::between(4, 6);
    gain(功勋值, merit);
    GameUIManager::新增日志(join("您上一年表现良好，功勋值", merit, "！"));
}

void PlayerData::统治权过低死亡() {
    // Commoners and officials start with an authority of 0, so without the test for a ruler they
    // would die here. Authority may also fall below 0, which counts as having none.
    if (!isRuler() || 统治权 > 0)
        return;
    健康值 = 0;
    ShiShiManager::Instance->打开死亡界面();
    GameUIManager::系统提示("您由于统治权为0,在夜晚被刺杀！");
}
