/*
 * Plays one turn for the factions: it moves garrisons, mends standing, builds up cities, recruits
 * and raises city levels. The steps share the same treasuries and cities, so money spent on
 * building is no longer there for recruiting. Relief of shortages reaches every faction; the other
 * work passes over factions not run by a lord, or cities of kOwnFactionId.
 */
#include "Faction/FactionAi.h"

#include "City/Improvements.h"
#include "Core/CityData.h"
#include "Core/ShiLiData.h"
#include "Core/TimeManager.h"
#include "Core/World.h"
#include "Faction/Army.h"
#include "Faction/Realm.h"
#include "Faction/ShiLiManager.h"

using improvement::kAgriculture;
using platform::Random;

namespace {

// Garrisons

constexpr Amount kFullGarrison = 80'000;
constexpr Amount kDetachment = 500;
// Keeps the capital from being stripped: an arm of 3000 gives up 500 and keeps 2500, which is too
// few to give again.
constexpr Amount kFewestToDetachFrom = 3000;

void reinforce(城池属性& city, 城池属性& capital) {
    for (const TroopType& type : kTroopTypes) {
        // The garrison is counted again for each arm. A city with 79,800 soldiers takes one
        // detachment, reaches 80,300 and gets no more.
        if (city.troops() < kFullGarrison && capital.*type.soldiers >= kFewestToDetachFrom) {
            lose(capital.*type.soldiers, kDetachment);
            gain(city.*type.soldiers, kDetachment);
        }
    }
}

// Building

constexpr Amount kPricePerPoint = 200'000;
constexpr Amount kTreasuryForFarming = 3'000'000;

/// Buys a point for each stat that is not sound, the first first, for as long as the money lasts.
void shoreUp(std::initializer_list<int*> stats, Amount& money) {
    for (int* stat : stats) {
        // Buys at most one point for each stat in a call. With 500,000 in hand and four weak
        // stats, the first two are raised and 100,000 is left, so the order of the list sets the
        // priority.
        if (*stat < kSoundStat && money >= kPricePerPoint) {
            money -= kPricePerPoint;
            ++*stat;
        }
    }
}

// The treasury

constexpr Amount kGrainPrice = 2;
constexpr Amount kAmpleGrain = 8'000'000;
constexpr Amount kGrainSold = 1'000'000;
constexpr Amount kScarceGrain = 300'000;
constexpr Amount kGrainBought = 200'000;
constexpr Amount kScarceMoney = 200'000;

void sellSurplusGrain(势力属性& faction) {
    // At 8,000,000 the sale brings in 2,000,000 money and leaves 7,000,000 grain, so the
    // subtraction cannot go below zero.
    if (faction.粮 < kAmpleGrain)
        return;
    faction.粮 -= kGrainSold;
    gain(faction.钱, kGrainSold * kGrainPrice);
}

void levyHalf(int factionId, Amount 城池属性::*cityStock, Amount& treasuryStock) {
    for (城池属性& city : cities()) {
        if (city.归属势力 == factionId && city.*cityStock > 0) {
            // Halved first, so that the amount left in the city is also the amount handed over:
            // 1000 becomes 500 and 500.
            city.*cityStock /= 2;
            gain(treasuryStock, city.*cityStock);
        }
    }
}

void relieveShortages(势力属性& faction) {
    if (faction.粮 <= kScarceGrain && faction.钱 >= kGrainBought * kGrainPrice) {
        faction.钱 -= kGrainBought * kGrainPrice;
        faction.粮 += kGrainBought;
    }
    // Tested again after the purchase. A store of 150,000 has risen to 350,000 and spares the
    // cities, while one of 50,000 has reached only 250,000 and still needs the levy.
    if (faction.粮 <= kScarceGrain)
        levyHalf(faction.势力ID, &城池属性::粮草, faction.粮);
    // Comes last because buying grain may itself cause the want of money: 500,000 less 400,000
    // leaves 100,000, which calls for a levy.
    if (faction.钱 <= kScarceMoney)
        levyHalf(faction.势力ID, &城池属性::钱财, faction.钱);
}

// Recruiting

constexpr double kShareGathered = 0.05;
constexpr Amount kLargestArmy = 2'500'000;
constexpr Amount kReservePerVacancy = 50;
constexpr float kShareOfVacanciesFilled = 0.1F;
constexpr Amount kGrainPerRecruit = 180;

/// What the recruits become. One levy in three melts away before it is armed.
constexpr std::array<Amount 城池属性::*, 3> kLevies{nullptr, &城池属性::步兵, &城池属性::弓兵};

Amount gatherPeople(int factionId) {
    Amount gathered = 0;
    for (城池属性& city : cities()) {
        if (city.归属势力 == factionId && city.人口 > 0) {
            const Amount leaving = scaled(city.人口, kShareGathered);
            city.人口 -= leaving;
            gain(gathered, leaving);
        }
    }
    return gathered;
}

void recruit(势力属性& faction, 城池属性& capital) {
    const Amount troops = ShiLiManager::计算总兵力(faction.势力ID);
    // The room left under the limit on soldiers. With 1,000,000 people and 250,000 troops it is
    // about 300,000 - 250,000 = 50,000; a faction over its limit gets a negative number and stops
    // below.
    const Amount vacancies = saturatingSum(scaled(ShiLiManager::返回总人口(faction.势力ID), kMostUnderArms),
                                           saturatingProduct(troops, -1));
    if (vacancies <= 0 || troops > kLargestArmy)
        return;
    // The treasury must hold 50 for each vacancy, not for each recruit: 50,000 vacancies call for
    // 2,500,000, though far fewer soldiers will be hired.
    if (!covers(faction.钱, checkedProduct(vacancies, kReservePerVacancy)))
        return;
    // A random share of up to about a tenth of the vacancies, so 50,000 of them bring at most some
    // 5000 recruits. The result may be 0.
    const Amount recruits =
        truncated(kShareOfVacanciesFilled * Random::real(0, static_cast<float>(vacancies + 1)));
    if (capital.人口 >= saturatingSum(recruits, kFewestPeople))
        lose(capital.人口, recruits);
    // The null entry of kLevies ends the levy here: no soldiers, no cost and no grain, though the
    // capital may already have given up the people.
    if (const auto soldiers = Random::pick(kLevies)) {
        gain(capital.*soldiers, recruits);
        // 1000 recruits cost 30,000 money and bring 180,000 grain.
        lose(faction.钱, saturatingProduct(recruits, kRecruitPrice));
        gain(faction.粮, saturatingProduct(recruits, kGrainPerRecruit));
    }
}

} // namespace

void FactionAi::势力AI() {
    势力控制军队移动();
    势力控制势力建设();
    势力控制城池建设();
    势力控制兵力人数();
    势力城池等级提升();
}

void FactionAi::势力控制军队移动() {
    for (城池属性& city : cities()) {
        if (city.归属势力 == kOwnFactionId || city.troops() >= kFullGarrison)
            continue;
        // The capital must be above full strength and the city is below it, so a capital never
        // sends soldiers to itself.
        if (城池属性* capital = ShiLiManager::heldCapital(city.归属势力);
            capital && capital->troops() > kFullGarrison)
            reinforce(city, *capital);
    }
}

void FactionAi::势力控制势力建设() {
    for (势力属性& faction : factions()) {
        if (isRunByLord(faction)) {
            // Stability comes first when money is short. The sale of grain follows, so its
            // proceeds serve the later steps and not these four stats.
            shoreUp({&faction.势力稳定, &faction.势力军心, &faction.势力民心, &faction.势力繁荣}, faction.钱);
            sellSurplusGrain(faction);
        }
        // The player's stewards see to this too.
        relieveShortages(faction);
    }
}

void FactionAi::势力控制城池建设() {
    for (城池属性& city : cities()) {
        if (city.归属势力 == kOwnFactionId)
            continue;
        // The city pays for its own stats, while farming below is paid for by the faction's
        // treasury. The treasury is read afresh for each city, so work on earlier cities can leave
        // too little for later ones.
        shoreUp({&city.军心, &city.民心, &city.繁荣值, &city.稳定值}, city.钱财);
        if (city.农业值 < *kAgriculture.limit &&
            ShiLiManager::返回府库钱财(city.归属势力) >= kTreasuryForFarming) {
            ShiLiManager::扣除势力钱财(city.归属势力, kAgriculture.cost);
            ++city.农业值;
        }
    }
}

void FactionAi::势力控制兵力人数() {
    for (势力属性& faction : factions()) {
        if (!isRunByLord(faction))
            continue;
        // The capital is among the cities that give up a twentieth of their people, and gets its
        // own share back with the rest. This comes before recruiting, which draws on the capital's
        // people.
        const Amount gathered = gatherPeople(faction.势力ID);
        if (城池属性* capital = ShiLiManager::heldCapital(faction.势力ID)) {
            gain(capital->人口, gathered);
            recruit(faction, *capital);
        }
    }
}

void FactionAi::势力城池等级提升() {
    // The lords take several turns a month, and the 1st is one of those days. The test keeps the
    // rise to one level a month.
    if (TimeManager::Instance->日 != 1)
        return;
    for (城池属性& city : cities()) {
        if (city.城池等级 >= kTopCityLevel)
            continue;
        if (const 势力属性* owner = findFaction(city.归属势力); owner && isRunByLord(*owner))
            ++city.城池等级;
    }
}
