/*
 * Holds a whole saved game as one flat record whose fields, byte order and range checks are all
 * spelled out from the single list `SAVED_FIELDS`. The list is expanded once to declare the fields
 * and once more inside `serialize`, so the two cannot drift apart. Bytes come out of `toBytes` and
 * go back in through `fromBytes`, which hands over a separate record or nothing. A refused file
 * therefore gives its caller no half-read record to copy into the live managers. Inside
 * `serialize`, the third entry of each line picks the `transfer` overload that checks the field or
 * passes it on as it is.
 */
#pragma once

#include "Career/Grades.h"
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
#include "Household/JiaZuManager/Terms.h"
#include "Household/MaoYiManager.h"
#include "Household/ShopManager.h"
#include "Services/ChengJiuManager.h"
#include "Services/QianDaoManager.h"
#include "Services/RewardManager.h"

/// Everything that a save holds, as FIELD(owner, name, legal values). This one list declares the record,
/// fills it, writes it, reads it and copies it back. Its order is the order in the file. The reader refuses a
/// file in which a field holds a value outside its legal ones; `anyValue` is whatever the type holds, but a
/// flag is always 0 or 1, and a record declares the legal values of its own fields.
#define SAVED_FIELDS(FIELD)                                                                                  \
    FIELD(BaiYeManager, 系统钱庄存款列表, anyValue)                                                          \
    FIELD(BaiYeManager, 存款序号基数, isDepositNumber)                                                       \
    FIELD(CityData, 城池列表, anyValue)                                                                      \
    FIELD(JiaZuManager, 我的家族_钱财, platform::from<0>)                                                    \
    FIELD(JiaZuManager, 我的家族_粮食, platform::from<0>)                                                    \
    FIELD(JiaZuManager, 我的家族_铁, platform::from<0>)                                                      \
    FIELD(JiaZuManager, 家族序号基数, platform::from<1>)                                                     \
    FIELD(JiaZuManager, 家族成员列表, anyValue)                                                              \
    FIELD(JueWeiData, 是否加九锡, anyValue)                                                                  \
    FIELD(JueWeiData, 食邑户数, platform::from<0>)                                                           \
    FIELD(LordData, 武将列表, anyValue)                                                                      \
    FIELD(PlayerData, 姓氏, anyValue)                                                                        \
    FIELD(PlayerData, 名称, anyValue)                                                                        \
    FIELD(PlayerData, 字号, anyValue)                                                                        \
    FIELD(PlayerData, 姓名, anyValue)                                                                        \
    FIELD(PlayerData, 年龄, platform::from<0>)                                                               \
    FIELD(PlayerData, 健康值, isHealth)                                                                      \
    FIELD(PlayerData, 生命值, isYearsLeft)                                                                   \
    FIELD(PlayerData, 心情值, isMood)                                                                        \
    FIELD(PlayerData, 身世序号, isBackground)                                                                \
    FIELD(PlayerData, 祖籍序号, isProvince)                                                                  \
    FIELD(PlayerData, 势力序号, isFactionId)                                                                 \
    FIELD(PlayerData, 身份体系, isIdentity)                                                                  \
    FIELD(PlayerData, 官职体系, isTrack)                                                                     \
    FIELD(PlayerData, 官职序号, isGradeOrNone)                                                               \
    FIELD(PlayerData, 爵位序号, isRankOrNone)                                                                \
    FIELD(PlayerData, 钱, platform::from<0>)                                                                 \
    FIELD(PlayerData, 名望值, platform::from<0>)                                                             \
    FIELD(PlayerData, 功勋值, platform::from<0>)                                                             \
    FIELD(PlayerData, 政绩值, platform::from<0>)                                                             \
    FIELD(PlayerData, 战功值, platform::from<0>)                                                             \
    FIELD(PlayerData, 武力值, platform::from<0>)                                                             \
    FIELD(PlayerData, 学识值, platform::from<0>)                                                             \
    FIELD(PlayerData, 体力值, platform::from<0>)                                                             \
    FIELD(PlayerData, 敏捷值, platform::from<0>)                                                             \
    FIELD(PlayerData, 聪慧值, platform::from<0>)                                                             \
    FIELD(PlayerData, 魅力值, platform::from<0>)                                                             \
    FIELD(QianDaoManager, 点卯次数, QianDaoManager::isPlaceInTheCycle)                                       \
    FIELD(QianDaoManager, 上次点卯时间, anyValue)                                                            \
    FIELD(ShiLiData, 势力列表, anyValue)                                                                     \
    FIELD(TimeManager, 年, isYear)                                                                           \
    FIELD(TimeManager, 月, isMonth)                                                                          \
    FIELD(TimeManager, 日, isDayOfAMonth)                                                                    \
    FIELD(CunDangManager, 首次加群, anyValue)                                                                \
    FIELD(ShiShiManager, 死亡状态, anyValue)                                                                 \
    FIELD(XingDongManager, 行动次数, XingDongManager::isActionPoints)                                        \
    FIELD(PlayerData, 我的位置, isCityId)                                                                    \
    FIELD(MaoYiManager, 我的商队列表, anyValue)                                                              \
    FIELD(MaoYiManager, 贸易获批出行次数, platform::from<0>)                                                 \
    FIELD(MaoYiManager, 贸易影响_西域, caravans::isInfluence)                                                \
    FIELD(MaoYiManager, 贸易影响_塞北, caravans::isInfluence)                                                \
    FIELD(MaoYiManager, 贸易影响_南洋, caravans::isInfluence)                                                \
    FIELD(MaoYiManager, 贸易影响_东洋, caravans::isInfluence)                                                \
    FIELD(MaoYiManager, 宝珠, platform::from<0>)                                                             \
    FIELD(MaoYiManager, 商队序号基数, caravans::isCaravanNumber)                                             \
    FIELD(JiaZuManager, 我的家族_农田, platform::from<0>)                                                    \
    FIELD(JiaZuManager, 我的家族_房屋, isHouseLevel)                                                         \
    FIELD(JiaZuManager, 我的家族_管家, isStewardCount)                                                       \
    FIELD(JiaZuManager, 我的家族_护卫, isGuardCount)                                                         \
    FIELD(JiaZuManager, 我的家族_仆役, isServantCount)                                                       \
    FIELD(JiaZuManager, 我的家族_农田状态, isFarmlandUse)                                                    \
    FIELD(JiaZuManager, 我的家族_农田托管, platform::isFlag)                                                 \
    FIELD(PlayerData, 状态, isPlayerStatus)                                                                  \
    FIELD(JiaZuManager, 互动点, isInteractionPoints)                                                         \
    FIELD(JiaZuManager, 培养点, isTrainingPoints)                                                            \
    FIELD(JiaZuManager, 怀孕列表, anyValue)                                                                  \
    FIELD(ChengJiuManager, 成就列表, anyValue)                                                               \
    FIELD(ShopManager, 免费抽奖次数, ShopManager::isFreeDraws)                                               \
    FIELD(GuanZhiManager, 官员待办事务, GuanZhiManager::isOfficialsPile)                                     \
    FIELD(RewardManager, 剩余主动弹出广告次数, RewardManager::isSuppliesLeft)                                \
    FIELD(PlayerData, 统治权, isAuthority)                                                                   \
    FIELD(GuanZhiManager, 领导待办事务, platform::from<0>)                                                   \
    FIELD(ShiLiData, 外交列表, anyValue)                                                                     \
    FIELD(ShiLiData, 势力地方自主募兵权限, anyValue)                                                         \
    FIELD(BaiYeManager, 商业钱庄存款列表, anyValue)                                                          \
    FIELD(TimeManager, 是否拥有倍速, anyValue)                                                               \
    FIELD(ShiLiData, 玩家可征兵次数, isRecruitmentCount)                                                     \
    FIELD(CityData, 已游历地点, anyValue)                                                                    \
    FIELD(LordData, 武将数值增长次数, isYearsOfGrowth)                                                       \
    FIELD(BaiYeManager, 擂台比武次数, isArenaEntries)                                                        \
    FIELD(BaiYeManager, 借款抵押农田数, platform::from<0>)                                                   \
    FIELD(BaiYeManager, 借款剩余还款钱数, platform::from<0>)                                                 \
    FIELD(BaiYeManager, 借款剩余还款天数, isLoanDays)                                                        \
    FIELD(CunDangManager, 是否开启自动存档, anyValue)                                                        \
    FIELD(GuanZhiManager, 俸禄收取渠道, isSalaryChannel)                                                     \
    FIELD(ShiLiManager, 当前皇帝代数, platform::from<0>)                                                     \
    FIELD(ShiLiData, 副本列表, anyValue)                                                                     \
    FIELD(ShiLiData, 国家官职列表, anyValue)                                                                 \
    FIELD(ShiLiData, 精通列表, anyValue)                                                                     \
    FIELD(FactionAi, 是否开启对玩家攻击, anyValue)                                                           \
    FIELD(ShiLiData, 上次登基年份, platform::from<0>)                                                        \
    FIELD(ShiLiData, 上次登基月份, isMonthOrNone)                                                            \
    FIELD(ShiLiData, 皇帝世系列表, anyValue)                                                                 \
    FIELD(CityData, 长江上游控制势力, isFactionId)                                                           \
    FIELD(CityData, 长江中游控制势力, isFactionId)                                                           \
    FIELD(CityData, 长江下游控制势力, isFactionId)

/// The save record: each field is named and typed like the one that it copies.
struct SaveManager {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name being declared, not an expression.
#define DECLARE(Owner, name, legal) decltype(Owner::name) name{};
    // Becomes one member for each entry, such as `decltype(PlayerData::年龄) 年龄{};`. The type is
    // taken from the owner, so a change of type there changes the save layout too. The owner does
    // not become part of the member's name: two owners cannot both save a field of the same name,
    // because the second would redeclare the first and fail to compile. The braces start numbers
    // at 0, flags at false and lists empty. Such a blank record is not yet a legal save, since
    // 家族序号基数 must be at least 1, so it has to be filled from the game first.
    SAVED_FIELDS(DECLARE)
#undef DECLARE

    /// Tells apart the layouts of the record. It follows the list above and the fields of the records by
    /// itself; raise `kRevision` where a field keeps its type and place but changes what it means.
    static std::uint32_t version();
    // A stored count of days that came to mean months would be such a case: the list and the types
    // would read exactly as before, so nothing but this number could tell the old saves from the
    // new. Adding, removing or moving an entry needs no change here. Never go back to a number
    // already used, or saves with the earlier meaning could pass for current ones.
    static constexpr std::uint32_t kRevision = 1;

    // This is const, while `serialize` is not, because the same body must also be able to store
    // into the fields when reading. The writer therefore cannot call `serialize` directly on this
    // object and needs a non-const way to the fields, such as a copy. Whatever it does must leave
    // the record unchanged.
    std::string toBytes() const;
    /// Nothing when the bytes are not a whole, sound save of this version.
    static std::optional<SaveManager> fromBytes(std::string_view bytes);
    /// Whether the bytes are a save of ours, but of another version of the game.
    static bool isOtherVersion(std::string_view bytes);

    // One body serves every kind of archive: the archive that is passed in decides whether a field
    // is written out or filled in. Keep it free of steps that make sense in one direction only,
    // since they would run in the other as well. Reading overwrites the fields one after another,
    // so a read that is refused halfway leaves the record part old and part new; such a record
    // must be dropped, not used.
    template <class Archive>
    void serialize(Archive& archive) {
// The owner is not needed here, as the record has its own copy under the same name. The third
// argument is looked up from inside this class, so it may be the private `anyValue`, a constant
// such as `isHealth`, or one qualified by its class. It must not contain a bare comma: the
// preprocessor would cut `platform::within<0, 5>` into two arguments and the entry would no longer
// fit the macro. A range with two bounds therefore needs a name of its own before it can stand in
// the list, while `platform::from<0>` can be written in place.
#define TRANSFER(Owner, name, legal) transfer(archive, name, legal);
        // Expands to one statement for each entry, beginning with `transfer(archive, 系统钱庄存款列表,
        // anyValue);`. Separate statements run strictly in the order of the list, which is what
        // makes the position of an entry its position in the file. Swapping two entries of the
        // same type would still compile, but bytes written under the old order would land in the
        // wrong fields, so such bytes have to count as another version.
        SAVED_FIELDS(TRANSFER)
#undef TRANSFER
    }

private:
    /// Stands for any value of the field's type.
    struct AnyValue {};
    // The list names this object, and its type alone selects the overload below that has no range
    // to check; it carries no data. It may be declared after `serialize` because the body of a
    // member function is compiled as if the class were already complete.
    static constexpr AnyValue anyValue{};

    // Chosen at compile time, since `AnyValue` and `platform::Range` are unrelated types and an
    // entry supplies one or the other. For a list of records, having no range here does not mean
    // that its contents go unchecked. 势力列表 is listed with `anyValue`, yet each 势力属性 in it still
    // limits its own 势力军心 to at most 100.
    template <class Archive, class Value>
    static void transfer(Archive& archive, Value& value, AnyValue /*legal*/) {
        // The field is passed by reference and not as a copy, because a reading archive has to
        // store into the record itself.
        archive(value);
    }

    // Takes the entries that name a range. A range judges one number by itself, so it cannot
    // express a rule between two fields, for instance that 势力序号 has a matching record in 势力列表. It
    // also has to admit every value that play can produce: if a rule of the game comes to allow a
    // higher value, widen the range along with it, or a save made in ordinary play will be refused
    // when it is loaded.
    template <class Archive, class Value>
    static void transfer(Archive& archive, Value& value, platform::Range legal) {
        // Pairs the field with its legal values, in the same form that the records use in their
        // own `serialize`. With `platform::from<0>`, as for 当前皇帝代数, a stored 0 is accepted and a
        // stored -1 makes the reader refuse the file. The value is not pulled back into its range.
        archive(platform::checked(value, legal));
    }
};
