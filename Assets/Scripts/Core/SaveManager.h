#pragma once

#include "Career/GuanZhiManager.h"
#include "Career/JueWeiData.h"
#include "Career/ShiShiManager.h"
#include "City/XingDongManager.h"
#include "Core/CityData.h"
#include "Core/CunDangManager.h"
#include "Core/LordData.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/TimeManager.h"
#include "Faction/FactionAi.h"
#include "Faction/ShiLiManager.h"
#include "Household/BaiYeManager.h"
#include "Household/JiaZuManager.h"
#include "Household/MaoYiManager.h"
#include "Household/ShopManager.h"
#include "Services/ChengJiuManager.h"
#include "Services/QianDaoManager.h"
#include "Services/RewardManager.h"

/// Everything that a save holds, as FIELD(owner, name). This one list declares the record, fills it,
/// writes it, reads it and copies it back. Its order is the order in the file.
#define SAVED_FIELDS(FIELD)                                                                                  \
    FIELD(BaiYeManager, 系统钱庄存款列表)                                                                    \
    FIELD(BaiYeManager, 存款序号基数)                                                                        \
    FIELD(CityData, 城池列表)                                                                                \
    FIELD(JiaZuManager, 我的家族_钱财)                                                                       \
    FIELD(JiaZuManager, 我的家族_粮食)                                                                       \
    FIELD(JiaZuManager, 我的家族_铁)                                                                         \
    FIELD(JiaZuManager, 家族序号基数)                                                                        \
    FIELD(JiaZuManager, 家族成员列表)                                                                        \
    FIELD(JueWeiData, 是否加九锡)                                                                            \
    FIELD(JueWeiData, 食邑户数)                                                                              \
    FIELD(LordData, 武将列表)                                                                                \
    FIELD(PlayerData, 姓氏)                                                                                  \
    FIELD(PlayerData, 名称)                                                                                  \
    FIELD(PlayerData, 字号)                                                                                  \
    FIELD(PlayerData, 姓名)                                                                                  \
    FIELD(PlayerData, 年龄)                                                                                  \
    FIELD(PlayerData, 健康值)                                                                                \
    FIELD(PlayerData, 生命值)                                                                                \
    FIELD(PlayerData, 心情值)                                                                                \
    FIELD(PlayerData, 身世序号)                                                                              \
    FIELD(PlayerData, 祖籍序号)                                                                              \
    FIELD(PlayerData, 势力序号)                                                                              \
    FIELD(PlayerData, 身份体系)                                                                              \
    FIELD(PlayerData, 官职体系)                                                                              \
    FIELD(PlayerData, 官职序号)                                                                              \
    FIELD(PlayerData, 爵位序号)                                                                              \
    FIELD(PlayerData, 钱)                                                                                    \
    FIELD(PlayerData, 名望值)                                                                                \
    FIELD(PlayerData, 功勋值)                                                                                \
    FIELD(PlayerData, 政绩值)                                                                                \
    FIELD(PlayerData, 战功值)                                                                                \
    FIELD(PlayerData, 武力值)                                                                                \
    FIELD(PlayerData, 学识值)                                                                                \
    FIELD(PlayerData, 体力值)                                                                                \
    FIELD(PlayerData, 敏捷值)                                                                                \
    FIELD(PlayerData, 聪慧值)                                                                                \
    FIELD(PlayerData, 魅力值)                                                                                \
    FIELD(QianDaoManager, 点卯次数)                                                                          \
    FIELD(QianDaoManager, 上次点卯时间)                                                                      \
    FIELD(ShiLiData, 势力列表)                                                                               \
    FIELD(TimeManager, 年)                                                                                   \
    FIELD(TimeManager, 月)                                                                                   \
    FIELD(TimeManager, 日)                                                                                   \
    FIELD(CunDangManager, 首次加群)                                                                          \
    FIELD(ShiShiManager, 死亡状态)                                                                           \
    FIELD(XingDongManager, 行动次数)                                                                         \
    FIELD(PlayerData, 我的位置)                                                                              \
    FIELD(MaoYiManager, 我的商队列表)                                                                        \
    FIELD(MaoYiManager, 贸易获批出行次数)                                                                    \
    FIELD(MaoYiManager, 贸易影响_西域)                                                                       \
    FIELD(MaoYiManager, 贸易影响_塞北)                                                                       \
    FIELD(MaoYiManager, 贸易影响_南洋)                                                                       \
    FIELD(MaoYiManager, 贸易影响_东洋)                                                                       \
    FIELD(MaoYiManager, 宝珠)                                                                                \
    FIELD(MaoYiManager, 商队序号基数)                                                                        \
    FIELD(JiaZuManager, 我的家族_农田)                                                                       \
    FIELD(JiaZuManager, 我的家族_房屋)                                                                       \
    FIELD(JiaZuManager, 我的家族_管家)                                                                       \
    FIELD(JiaZuManager, 我的家族_护卫)                                                                       \
    FIELD(JiaZuManager, 我的家族_仆役)                                                                       \
    FIELD(JiaZuManager, 我的家族_农田状态)                                                                   \
    FIELD(JiaZuManager, 我的家族_农田托管)                                                                   \
    FIELD(PlayerData, 状态)                                                                                  \
    FIELD(JiaZuManager, 互动点)                                                                              \
    FIELD(JiaZuManager, 培养点)                                                                              \
    FIELD(JiaZuManager, 怀孕列表)                                                                            \
    FIELD(ChengJiuManager, 成就列表)                                                                         \
    FIELD(ShopManager, 免费抽奖次数)                                                                         \
    FIELD(GuanZhiManager, 官员待办事务)                                                                      \
    FIELD(RewardManager, 剩余主动弹出广告次数)                                                               \
    FIELD(PlayerData, 统治权)                                                                                \
    FIELD(GuanZhiManager, 领导待办事务)                                                                      \
    FIELD(ShiLiData, 外交列表)                                                                               \
    FIELD(ShiLiData, 势力地方自主募兵权限)                                                                   \
    FIELD(BaiYeManager, 商业钱庄存款列表)                                                                    \
    FIELD(TimeManager, 是否拥有倍速)                                                                         \
    FIELD(ShiLiData, 玩家可征兵次数)                                                                         \
    FIELD(CityData, 已游历地点)                                                                              \
    FIELD(LordData, 武将数值增长次数)                                                                        \
    FIELD(BaiYeManager, 擂台比武次数)                                                                        \
    FIELD(BaiYeManager, 借款抵押农田数)                                                                      \
    FIELD(BaiYeManager, 借款剩余还款钱数)                                                                    \
    FIELD(BaiYeManager, 借款剩余还款天数)                                                                    \
    FIELD(CunDangManager, 是否开启自动存档)                                                                  \
    FIELD(GuanZhiManager, 俸禄收取渠道)                                                                      \
    FIELD(ShiLiManager, 当前皇帝代数)                                                                        \
    FIELD(ShiLiData, 副本列表)                                                                               \
    FIELD(ShiLiData, 国家官职列表)                                                                           \
    FIELD(ShiLiData, 精通列表)                                                                               \
    FIELD(FactionAi, 是否开启对玩家攻击)                                                                     \
    FIELD(ShiLiData, 上次登基年份)                                                                           \
    FIELD(ShiLiData, 上次登基月份)                                                                           \
    FIELD(ShiLiData, 皇帝世系列表)                                                                           \
    FIELD(CityData, 长江上游控制势力)                                                                        \
    FIELD(CityData, 长江中游控制势力)                                                                        \
    FIELD(CityData, 长江下游控制势力)

/// The save record: each field is named and typed like the one that it copies.
struct SaveManager {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name being declared, not an expression.
#define DECLARE(Owner, name) decltype(Owner::name) name{};
    SAVED_FIELDS(DECLARE)
#undef DECLARE

    std::string toBytes() const;
    /// Nothing when the bytes are not a whole, sound save.
    static std::optional<SaveManager> fromBytes(std::string_view bytes);

    template <class Archive>
    void serialize(Archive& archive) {
#define TRANSFER(Owner, name) archive(name);
        SAVED_FIELDS(TRANSFER)
#undef TRANSFER
    }
};
