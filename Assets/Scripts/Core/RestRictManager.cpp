/*
 * Clamps money, household stores and three of the player's point values in place, from above only,
 * so negative values pass through unchanged.
 */
#include "Core/RestRictManager.h"

#include "Core/PlayerData.h"
#include "Household/JiaZuManager.h"

void RestRictManager::判断限制() {
    JiaZuManager& home = household();
    for (Amount* wealth :
         {&player().钱, &home.我的家族_农田, &home.我的家族_钱财, &home.我的家族_粮食, &home.我的家族_铁})
        *wealth = std::min(*wealth, kMostWealth);
    for (int* points : {&player().心情值, &player().健康值, &player().统治权})
        *points = std::min(*points, kMostPoints);
}
