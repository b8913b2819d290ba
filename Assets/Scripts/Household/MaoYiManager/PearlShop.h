/*
 * The price list of the pearl shop, in which a row's target pointer decides whether the pearl buys
 * a value or money.
 */
#pragma once

#include "Core/PlayerData.h"
#include "Core/Text.h"

#include <array>

/// What one pearl buys.
struct PearlGood {
    std::string_view name;
    int PlayerData::*stat; ///< Null for money.
    int amount;
    std::string_view emblem;

    /// "名望+2".
    std::string effect() const { return join(name, "+", amount, stat ? "" : "铢"); }
};

// The order is the numbering used by `宝珠兑换商品`, so inserting a row changes what the later numbers
// buy.
constexpr std::array<PearlGood, 9> kPearlGoods{{
    {"钱", nullptr, 100, "coin"},
    {"名望", &PlayerData::名望值, 2, "pill-fame"},
    {"功勋", &PlayerData::功勋值, 2, "pill-merit"},
    {"武力", &PlayerData::武力值, 2, "pill-martial"},
    {"学识", &PlayerData::学识值, 2, "pill-learning"},
    {"体力", &PlayerData::体力值, 2, "pill-stamina"},
    {"敏捷", &PlayerData::敏捷值, 2, "pill-agility"},
    {"聪慧", &PlayerData::聪慧值, 2, "pill-wit"},
    {"魅力", &PlayerData::魅力值, 2, "pill-charm"},
}};
