/*
 * The table of the market's pills, with what each costs, which of the player's values it raises
 * and by how much. ShopManager looks a pill up by number, limits the quantity by its strongest
 * effect, and passes its `buy` function to the prompt, whose confirmation leads to `buyPills`.
 */
#pragma once

#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Household/ShopManager.h"

/// A pill of the market. A purchase draws its strength once, for all the pills bought.
struct Pill {
    // Runs from 1001 without gaps, in row order.
    int id;
    std::string_view name;
    std::string_view emblem;
    int price;
    std::string_view valueName; ///< Without its 值.
    int PlayerData::*value;
    int least;
    // Also divides the room left in the value to give the largest quantity allowed.
    int most;
    // Takes no arguments, so each pill has its own function that supplies the number.
    void (ShopManager::*buy)() const;
};

// clang-format off
constexpr std::array<Pill, 12> kPills{{
    {1001, "活血丹", "pill-health",   798, "健康", &PlayerData::健康值, 55, 100, &ShopManager::购买逻辑_1001},
    {1002, "止抑丹", "pill-mood",     498, "心情", &PlayerData::心情值, 55, 100, &ShopManager::购买逻辑_1002},
    {1003, "名望丹", "pill-fame",     198, "名望", &PlayerData::名望值, 1, 2, &ShopManager::购买逻辑_1003},
    {1004, "功勋丹", "pill-merit",    598, "功勋", &PlayerData::功勋值, 1, 2, &ShopManager::购买逻辑_1004},
    {1005, "政绩丹", "pill-civil",    398, "政绩", &PlayerData::政绩值, 1, 2, &ShopManager::购买逻辑_1005},
    {1006, "战功丹", "pill-war",      398, "战功", &PlayerData::战功值, 1, 2, &ShopManager::购买逻辑_1006},
    {1007, "体力丹", "pill-stamina",  298, "体力", &PlayerData::体力值, 1, 2, &ShopManager::购买逻辑_1007},
    {1008, "敏捷丹", "pill-agility",  298, "敏捷", &PlayerData::敏捷值, 1, 2, &ShopManager::购买逻辑_1008},
    {1009, "聪慧丹", "pill-wit",      298, "聪慧", &PlayerData::聪慧值, 1, 2, &ShopManager::购买逻辑_1009},
    {1010, "魅力丹", "pill-charm",    298, "魅力", &PlayerData::魅力值, 1, 2, &ShopManager::购买逻辑_1010},
    {1011, "武力丹", "pill-martial",  498, "武力", &PlayerData::武力值, 1, 2, &ShopManager::购买逻辑_1011},
    {1012, "学识丹", "pill-learning", 498, "学识", &PlayerData::学识值, 1, 2, &ShopManager::购买逻辑_1012},
}};
// clang-format on

constexpr const Pill* findPill(int id) {
    // The id is counted from that of the first row: 1005 leads to the fifth. A gap or a swapped
    // row would return the wrong pill. Ids outside the table give null, which callers check.
    return rowOf(kPills, id, kPills.front().id);
}
