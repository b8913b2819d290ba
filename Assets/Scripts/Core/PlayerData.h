#pragma once

#include "Core/Arithmetic.h"
#include "Core/RestRictManager.h"
#include "Core/World.h"
#include "platform/Checked.h"
#include "platform/Component.h"

#include <array>
#include <limits>
#include <string>
#include <string_view>

enum class Identity { Commoner, Lord, Emperor, Official };
enum class Track { None, Civil, Military };

constexpr std::array<std::string_view, 6> kBackgroundNames{
    "皇族后裔", "士族子弟", "农夫之后", "工匠之后", "商贾之后", "流浪天涯",
};
constexpr auto isBackground = platform::within<0, kBackgroundNames.size() - 1>;
constexpr auto isIdentity = platform::within<Identity::Commoner, Identity::Official>;
constexpr auto isTrack = platform::within<Track::None, Track::Military>;
/// Free or imprisoned.
constexpr auto isPlayerStatus = platform::within<0, 1>;
/// Capped in every frame, and no rule stops its fall: he dies on the day that it is gone.
constexpr auto isHealth = platform::within<kLowestPoints, RestRictManager::kMostPoints>;
/// Years left to live: a year takes one, and at none he dies that day.
constexpr auto isYearsLeft = platform::from<0>;
/// Capped in every frame; nothing takes it away.
constexpr auto isMood = platform::within<0, RestRictManager::kMostPoints>;
/// Capped in every frame. A ruler dies of having none only at the next tick, and until then every affair that
/// he neglects takes more.
constexpr auto isAuthority = platform::within<kLowestPoints, RestRictManager::kMostPoints>;

/// The character whose life the player lives.
class PlayerData : public platform::Component<PlayerData> {
public:
    /// At this much health or less he is warned.
    static constexpr int kWeakHealth = 20;
    /// With which a founder starts, and an official who declares independence.
    static constexpr int kAuthorityOfANewLord = 60;

    std::string 姓氏;
    std::string 名称;
    std::string 字号;
    std::string 姓名;
    int 年龄 = 0;
    int 健康值 = 0;
    int 生命值 = 0; ///< Years left to live.
    int 心情值 = 0;
    int 身世序号 = 0;
    int 祖籍序号 = 0;
    int 势力序号 = 0;
    Identity 身份体系 = Identity::Commoner;
    Track 官职体系 = Track::None;
    int 官职序号 = 0;
    int 爵位序号 = 0;
    int 我的位置 = 0; ///< A city's ID.
    Amount 钱 = 0;
    int 名望值 = 0;
    int 功勋值 = 0;
    int 政绩值 = 0;
    int 战功值 = 0;
    int 武力值 = 0;
    int 学识值 = 0;
    int 体力值 = 0;
    int 敏捷值 = 0;
    int 聪慧值 = 0;
    int 魅力值 = 0;
    int 统治权 = 0;
    int 状态 = 0;

    bool isEmperor() const { return 身份体系 == Identity::Emperor; }
    bool isRuler() const { return 身份体系 == Identity::Lord || isEmperor(); }

    // A new game
    void 初始化全部数据();
    int 随机出生城池() const;
    /// What a background adds at creation, in words.
    static std::string describeBackground(int background);

    // Labels
    void 刷新当前位置() const;
    std::string 我的位置返回() const;
    std::string_view 身世判断() const;
    std::string_view 祖籍判断() const;
    std::string 势力判断() const;
    std::string_view 身份判断() const;
    std::string_view 状态判断() const;
    /// "国家:…" for an emperor, "势力:…" for anyone else.
    std::string allegiance() const;

    // The calendar's hooks
    void 每年功勋增长();
    void 统治权过低死亡();

private:
    void 初始化数据();
    void 身世加成();
    static void 初始化执行逻辑();
};

inline PlayerData& player() {
    return *PlayerData::Instance;
}
