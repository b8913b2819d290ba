#pragma once

#include "Core/PlayerData.h"

/// A way to spend an action point at home. It raises one personal value by one.
struct Pursuit {
    std::string_view name;
    std::string_view valueName;
    int PlayerData::*value;
    std::string_view outcome;
};

/// Numbered from 1.
constexpr std::array<Pursuit, 8> kPursuits{{
    {"郊游", "心情", &PlayerData::心情值, "你到野外逛了逛，心情好了一些！"},
    {"锻炼", "体力", &PlayerData::体力值, "你的体力变得更好了！"},
    {"骑射", "敏捷", &PlayerData::敏捷值, "你变得更敏捷了！"},
    {"博览", "聪慧", &PlayerData::聪慧值, "你阅读了一些书籍，变得更聪慧了！"},
    {"修身", "魅力", &PlayerData::魅力值, "你提升了个人魅力！"},
    {"习武", "武力", &PlayerData::武力值, "你向一名世外高人习武，变得更强了！"},
    {"治学", "学识", &PlayerData::学识值, "你认真阅读了几本书籍，学识得到了提升！，"},
    {"济贫", "名望", &PlayerData::名望值, "你帮助了几名贫困百姓！"},
}};
