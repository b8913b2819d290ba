/*
 * Reads and changes the stocks of a faction, and totals what its cities hold. The public methods
 * are thin: they pass a member pointer to one of three helpers, which look the faction up by
 * number and tolerate a number that finds nothing. Sums over cities are worked out on each call,
 * so they follow every change of ownership.
 */
#include "Faction/ShiLiManager.h"

#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Faction/Realm.h"
#include "Faction/Totals.h"

namespace {

/// In the order of `Weapon`.
constexpr std::array kWeaponStocks{&势力属性::战刀, &势力属性::战弓, &势力属性::战马, &势力属性::盔甲};

// A missing faction reads as zero, false or an empty string, so callers cannot tell it from one
// whose field holds that value.
template <class Value>
Value valueOf(int factionId, Value 势力属性::*field) {
    const 势力属性* faction = findFaction(factionId);
    return faction ? faction->*field : Value{};
}

// Subtracts without comparing the amount with the stock, and does nothing for a missing faction.
template <class Value>
void changeUnchecked(StockChange change, int factionId, Value 势力属性::*stock, Amount amount) {
    势力属性* faction = findFaction(factionId);
    if (!faction)
        return;
    if (change == StockChange::Add)
        gain(faction->*stock, amount);
    else if (change == StockChange::Subtract)
        lose(faction->*stock, amount);
}

// Additions always go through. A subtraction larger than the stock is dropped whole and the caller
// is not told: from 100, taking 100 works and taking 101 changes nothing.
void changeIfEnough(StockChange change, int factionId, Amount 势力属性::*stock, Amount amount) {
    if (change == StockChange::Add || valueOf(factionId, stock) >= amount)
        changeUnchecked(change, factionId, stock, amount);
}

} // namespace

Amount ShiLiManager::返回府库钱财(int factionId) {
    return valueOf(factionId, &势力属性::钱);
}

Amount ShiLiManager::返回府库粮食(int factionId) {
    return valueOf(factionId, &势力属性::粮);
}

// Makes no check of its own, unlike 势力钱财操作, so the caller must have compared the cost with the
// treasury if it matters.
void ShiLiManager::扣除势力钱财(int factionId, Amount amount) {
    changeUnchecked(StockChange::Subtract, factionId, &势力属性::钱, amount);
}

void ShiLiManager::扣除势力粮食(int factionId, Amount amount) {
    changeUnchecked(StockChange::Subtract, factionId, &势力属性::粮, amount);
}

void ShiLiManager::势力钱财操作(StockChange change, int factionId, Amount amount) {
    changeIfEnough(change, factionId, &势力属性::钱, amount);
}

void ShiLiManager::势力粮食操作(StockChange change, int factionId, Amount amount) {
    changeIfEnough(change, factionId, &势力属性::粮, amount);
}

void ShiLiManager::势力军心操作(StockChange change, int factionId, int amount) {
    changeUnchecked(change, factionId, &势力属性::势力军心, amount);
}

void ShiLiManager::势力武器操作(int factionId, Weapon weapon, Amount amount) {
    // Weapons are numbered from 1, hence the last argument. A number without a row changes
    // nothing.
    if (const auto* stock = rowOf(kWeaponStocks, static_cast<int>(weapon), 1))
        changeUnchecked(StockChange::Add, factionId, *stock, amount);
}

void ShiLiManager::玩家势力战船操作(StockChange change, Amount amount) {
    changeUnchecked(change, player().势力序号, &势力属性::战船, amount);
}

Amount ShiLiManager::获取玩家势力战船() {
    return valueOf(player().势力序号, &势力属性::战船);
}

int ShiLiManager::返回势力首府城池(int factionId) {
    return valueOf(factionId, &势力属性::首府序号);
}

int ShiLiManager::返回玩家首府城池() {
    return 返回势力首府城池(player().势力序号);
}

void ShiLiManager::returnToCapital() {
    // Zero is also what a missing faction yields; in either case the player stays where he is.
    if (const int capital = 返回玩家首府城池(); capital != 0)
        player().我的位置 = capital;
}

// The capital's number alone does not prove possession, since a city can pass to another faction.
// The result is null when the city is not found or belongs to someone else.
城池属性* ShiLiManager::heldCapital(int factionId) {
    城池属性* capital = findCity(返回势力首府城池(factionId));
    return capital && capital->归属势力 == factionId ? capital : nullptr;
}

城池属性* ShiLiManager::playerCapital() {
    return heldCapital(player().势力序号);
}

int ShiLiManager::获取税收等级(int factionId) {
    return valueOf(factionId, &势力属性::赋税等级);
}

bool ShiLiManager::势力是否存在(int factionId) {
    return valueOf(factionId, &势力属性::势力存在);
}

std::string ShiLiManager::返回势力名称() {
    return valueOf(player().势力序号, &势力属性::势力名称);
}

Amount ShiLiManager::计算总兵力(int factionId) {
    return sumOverCities(factionId, &城池属性::troops);
}

Amount ShiLiManager::计算骑兵人数(int factionId) {
    return sumOverCities(factionId, &城池属性::骑兵);
}

Amount ShiLiManager::返回总人口(int factionId) {
    return sumOverCities(factionId, &城池属性::人口);
}

Amount ShiLiManager::返回农业值(int factionId) {
    return sumOverCities(factionId, &城池属性::农业值);
}

int ShiLiManager::返回占领城池数量(int factionId) {
    // Each city counts as 1, so the sum is the number of cities.
    return static_cast<int>(sumOverCities(factionId, [](const 城池属性&) { return 1; }));
}

int ShiLiManager::返回NPC势力数() {
    return static_cast<int>(std::ranges::count_if(factions(), isRunByLord));
}
