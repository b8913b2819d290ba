#include "City/CityManager.h"

#include "Core/Lookup.h"
#include "Core/LordData.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/Text.h"

namespace {

constexpr std::array<std::string_view, 2> kStateNames{"正常", "围城"};
constexpr std::array kDefenceCaps{1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, kHighestWalls};

} // namespace

int CityManager::返回城池势力(int cityId) {
    const 城池属性* city = findCity(cityId);
    return city ? city->归属势力 : 0;
}

std::string CityManager::获取城池名称(int cityId) {
    const 城池属性* city = findCity(cityId);
    return city ? city->城池名称 : "";
}

int CityManager::返回城池归属州(int cityId) {
    const 城池属性* city = findCity(cityId);
    return city ? city->归属州 : -1;
}

std::string_view CityManager::归属州判断(int province) {
    return nameAt(kProvinceNames, province);
}

std::string CityManager::太守判断(int personId) {
    if (personId == kPlayerId)
        return player().姓名;
    const 武将属性* general = findGeneral(personId);
    return general ? general->武将名称 : "未设";
}

std::string_view CityManager::返回城池状态(int state) {
    return nameAt(kStateNames, state);
}

int CityManager::返回城池城防值上限(int level) {
    const int* cap = rowOf(kDefenceCaps, level, 1);
    return cap ? *cap : 0;
}

void CityManager::设置首府城池(int factionId, int cityId) {
    if (势力属性* faction = findFaction(factionId))
        faction->首府序号 = cityId;
}
