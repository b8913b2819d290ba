#pragma once

#include "Core/World.h"
#include "platform/Component.h"

#include <string>
#include <string_view>
#include <vector>

/// A general.
struct 武将属性 {
    int 武将序号 = 0;
    std::string 武将名称;
    int 武力值 = 0;
    int 智谋值 = 0;
    int 生命值 = 0;
    int 归属势力 = 0;
    int 与玩家关系 = 0;
    int 位置 = 0; ///< A city's ID.

    template <class Archive>
    void serialize(Archive& archive) {
        using platform::checked;
        archive(武将序号, 武将名称, 武力值, 智谋值, 生命值, checked(归属势力, isFactionId), 与玩家关系,
                checked(位置, isCityIdOrNone));
    }
};

/// The generals of every faction.
class LordData : public platform::Component<LordData> {
public:
    std::vector<武将属性> 武将列表;
    int 武将数值增长次数 = 0; ///< Years of growth still to come.

    void 初始化数据();
    void 新增武将(int id, std::string_view name, int faction, int martial, int wits, int cityId);
};

inline std::vector<武将属性>& generals() {
    return LordData::Instance->武将列表;
}

/// Null when no general has that ID.
武将属性* findGeneral(int generalId);
