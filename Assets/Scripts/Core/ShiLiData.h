#pragma once

#include "Core/Arithmetic.h"
#include "Core/Taxes.h"
#include "Core/TimeManager.h"
#include "Core/World.h"
#include "platform/Component.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// Neither time nor money raises a faction's morale, support, prosperity or stability past this. Nothing
/// holds them up from below: a fallen faction that keeps its cities goes on losing morale while they go
/// unpaid or hungry.
constexpr int kFullStat = 100;
constexpr auto isFactionStat = platform::within<std::numeric_limits<int>::min(), kFullStat>;
/// A treasury may owe: some charges are not checked, and a fallen faction keeps its debts.
constexpr auto isTreasury = platform::whole<Amount>;

/// A faction. One that has fallen keeps its record.
struct 势力属性 {
    int 势力ID = 0;
    std::string 势力名称;
    int 领导序号 = 0;
    int 势力军心 = 0;
    int 势力民心 = 0;
    int 势力繁荣 = 0;
    int 势力稳定 = 0;
    int 赋税等级 = 0;
    int 首府序号 = 0;
    bool 势力存在 = false;
    Amount 钱 = 0;
    Amount 粮 = 0;
    Amount 铁 = 0;
    Amount 战刀 = 0;
    Amount 盔甲 = 0;
    Amount 战马 = 0;
    Amount 战弓 = 0;
    Amount 战船 = 0;
    Amount 攻城车 = 0;
    Amount 抛石机 = 0;

    template <class Archive>
    void serialize(Archive& archive) {
        using platform::checked;
        using platform::from;
        archive(checked(势力ID, isFactionId), 势力名称, 领导序号, checked(势力军心, isFactionStat),
                checked(势力民心, isFactionStat), checked(势力繁荣, isFactionStat),
                checked(势力稳定, isFactionStat),
                checked(赋税等级, platform::within<0, kTaxLevels.size() - 1>),
                checked(首府序号, isCityIdOrNone), 势力存在, checked(钱, isTreasury), checked(粮, isTreasury),
                checked(铁, from<0>), checked(战刀, from<0>), checked(盔甲, from<0>), checked(战马, from<0>),
                checked(战弓, from<0>), checked(战船, from<0>), checked(攻城车, from<0>),
                checked(抛石机, from<0>));
    }
};

/// Where a declaration of war sets a relation. No rule takes one lower: a demand needs 80 or more.
constexpr int kWarRelation = -100;
constexpr auto isDiplomaticRelation = platform::from<kWarRelation>;

/// How one faction stands toward each of the others. Below 0 is war.
struct 外交属性 {
    int 势力ID = 0;
    int 对曹操关系 = 0;
    int 对袁绍关系 = 0;
    int 对刘备关系 = 0;
    int 对孙权关系 = 0;
    int 对刘表关系 = 0;
    int 对刘璋关系 = 0;
    int 对马腾关系 = 0;
    int 对张鲁关系 = 0;
    int 对公孙度关系 = 0;
    int 对士燮关系 = 0;
    int 对玩家关系 = 0;

    /// The relation toward a faction, or null for an ID that is none.
    int* toward(int factionId);

    template <class Archive>
    void serialize(Archive& archive) {
        using platform::checked;
        archive(checked(势力ID, isFactionId), checked(对曹操关系, isDiplomaticRelation),
                checked(对袁绍关系, isDiplomaticRelation), checked(对刘备关系, isDiplomaticRelation),
                checked(对孙权关系, isDiplomaticRelation), checked(对刘表关系, isDiplomaticRelation),
                checked(对刘璋关系, isDiplomaticRelation), checked(对马腾关系, isDiplomaticRelation),
                checked(对张鲁关系, isDiplomaticRelation), checked(对公孙度关系, isDiplomaticRelation),
                checked(对士燮关系, isDiplomaticRelation), checked(对玩家关系, isDiplomaticRelation));
    }
};

constexpr int kForeignStateCount = 12;
constexpr auto isForeignStateId = platform::within<1, kForeignStateCount>;
/// The largest army of a foreign state at the start. Wars only wear them down.
constexpr int kLargestForeignArmy = 550'000;

/// A foreign state.
struct 扩张属性 {
    int 副本id = 0;
    std::string 副本名称;
    int 副本兵力 = 0;
    bool 副本状态 = false; ///< Conquered.

    template <class Archive>
    void serialize(Archive& archive) {
        using platform::checked;
        archive(checked(副本id, isForeignStateId), 副本名称,
                checked(副本兵力, platform::within<0, kLargestForeignArmy>), 副本状态);
    }
};

constexpr int kMasteryCount = 8;
/// Every mastery has five levels, and only the last one yields.
constexpr int kMasteryTop = 5;

/// A mastery.
struct 精通属性 {
    int 精通id = 0;
    std::string 精通名称;
    int 当前等级 = 0;
    int 上限等级 = 0;

    template <class Archive>
    void serialize(Archive& archive) {
        using platform::checked;
        using platform::within;
        archive(checked(精通id, within<1, kMasteryCount>), 精通名称,
                checked(当前等级, within<0, kMasteryTop>),
                checked(上限等级, within<kMasteryTop, kMasteryTop>));
    }
};

/// A past emperor of the player's line.
struct 皇帝世系属性 {
    int 代数 = 0;
    std::string 皇帝名称;
    std::string 庙号;
    std::string 谥号;
    int 终年 = 0;
    int 登基年份 = 0;
    int 登基月份 = 0;
    int 驾崩年份 = 0;
    int 驾崩月份 = 0;

    template <class Archive>
    void serialize(Archive& archive) {
        // Copies of the generation, the player's age and the calendar; an accession month is none when the
        // line was never proclaimed.
        using platform::checked;
        using platform::from;
        archive(checked(代数, from<0>), 皇帝名称, 庙号, 谥号, checked(终年, from<0>),
                checked(登基年份, from<0>), checked(登基月份, isMonthOrNone), checked(驾崩年份, from<0>),
                checked(驾崩月份, isMonth));
    }
};

/// The generals who hold the state offices; 0 is vacant.
struct 国家官职属性 {
    int 丞相ID = 0;
    int 大将军ID = 0;
    int 大司马ID = 0;
    int 骠骑将军ID = 0;
    int 司徒ID = 0;
    int 车骑将军ID = 0;
    int 司空ID = 0;
    int 卫将军ID = 0;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(丞相ID, 大将军ID, 大司马ID, 骠骑将军ID, 司徒ID, 车骑将军ID, 司空ID, 卫将军ID);
    }
};

/// The tables of the factions and of the player's realm. Records are found by ID, never by position.
class ShiLiData : public platform::Component<ShiLiData> {
public:
    static constexpr int kWarRelation = ::kWarRelation;
    static constexpr int kYearlyRecruitments = 5;

    std::vector<势力属性> 势力列表;
    std::vector<外交属性> 外交列表;
    std::vector<扩张属性> 副本列表;
    std::vector<精通属性> 精通列表;
    std::vector<皇帝世系属性> 皇帝世系列表;
    std::vector<国家官职属性> 国家官职列表; ///< Always exactly one record.
    bool 势力地方自主募兵权限 = false;
    int 玩家可征兵次数 = 0;
    int 上次登基年份 = 0;
    int 上次登基月份 = 0;

    void 初始化数据();
    /// Adds what depends on the player's starting city.
    void 初始化执行逻辑();

    /// How `factionId` stands toward `otherId`, which need not be mutual; 0 when either is unknown.
    static int 获取势力关系(int factionId, int otherId);
    /// Sets that one direction; nothing when either is unknown.
    static void setRelation(int factionId, int otherId, int relation);
    static int 获取势力领导者(int factionId);
    /// What a foreign state sends each year once it is conquered.
    static int tributeOf(int stateId);

    /// Enters an emperor who dies today. His temple name is the stem and what `返回祖宗` gives.
    void 新增皇帝世系(int generation, std::string name, std::string_view templeStem,
                      std::string posthumousName, int age);

    // The calendar's hooks
    void 每年征兵次数恢复();
    void 朝贡() const;

private:
    void 新增势力(int id, std::string_view name, int leader, int capital);
    void 新增外交(int factionId);
    void 新增副本(int id, std::string_view name, int troops);
    void 新增精通(int id, std::string_view name);
    void 初始化国家官职列表数据();
    static int 判断玩家势力首府();
    static std::string_view 返回祖宗();
};

/// Recruitments left this year: each spends one, and 1 January gives back the whole year's.
constexpr auto isRecruitmentCount = platform::within<0, ShiLiData::kYearlyRecruitments>;

inline std::vector<势力属性>& factions() {
    return ShiLiData::Instance->势力列表;
}

/// Null when no record has that ID. A fallen faction is still found.
势力属性* findFaction(int factionId);
/// The faction that the player rules or serves, or null.
势力属性* playerFaction();
