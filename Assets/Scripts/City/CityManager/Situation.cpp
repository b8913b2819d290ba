#include "City/CityManager.h"

#include "Core/PlayerData.h"

bool CityManager::计算玩家城池归属州相邻逻辑(int province) {
    return std::ranges::any_of(cities(), [province](const 城池属性& city) {
        return city.归属势力 == player().势力序号 && areAdjacent(province, city.归属州);
    });
}

bool CityManager::返回城池相邻结果(int cityId) {
    return 计算玩家城池归属州相邻逻辑(返回城池归属州(cityId));
}
