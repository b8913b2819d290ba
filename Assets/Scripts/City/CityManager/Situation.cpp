#include "City/CityManager.h"

#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/SoundManager.h"
#include "Core/Text.h"
#include "Faction/FactionAi.h"
#include "Faction/ShiLiManager.h"
#include "Faction/Totals.h"

void CityManager::控制城池局势界面显示() {
    城池局势界面.toggle();
    if (!城池局势界面.isShown())
        return SoundManager::播放主界面音乐();
    SoundManager::播放势力界面音乐();
    判断局势颜色();
    城池局势_势力列表选择框.setValue(player().势力序号);
    计算局势();
}

void CityManager::判断局势颜色() {
    for (int province = 0; ui::Image & shape : Mapimgs) {
        const auto weightHere = [province](const 城池属性& city) {
            return city.归属州 == province ? city.势力值 : 0;
        };
        Amount greatest = 0;
        for (const 势力属性& faction : factions()) {
            const Amount weight = sumOverCities(faction.势力ID, weightHere);
            const std::string* colour = rowOf(MapColors, faction.势力ID);
            // A tie goes to the later faction.
            if (colour && weight >= greatest) {
                shape.setColor(*colour);
                greatest = weight;
            }
        }
        ++province;
    }
}

void CityManager::计算局势() {
    std::string text = join("总城池:", 计算城池占领数(), "/", std::ssize(cities()));
    for (int province = 0; province < kProvinceCount; ++province)
        text += join(province % 2 == 0 ? "\r\n" : "      ", 归属州判断(province), ":",
                     计算州郡占领城池(province), "/", 计算州郡总数(province));
    城池局势_局势详情.setText(text);
}

int CityManager::计算城池占领数() const {
    return ShiLiManager::返回占领城池数量(城池局势_势力列表选择框.value());
}

int CityManager::计算州郡占领城池(int province) const {
    return static_cast<int>(std::ranges::count_if(cities(), [this, province](const 城池属性& city) {
        return city.归属州 == province && city.归属势力 == 城池局势_势力列表选择框.value();
    }));
}

int CityManager::计算州郡总数(int province) {
    return static_cast<int>(std::ranges::count(cities(), province, &城池属性::归属州));
}

bool CityManager::计算玩家城池归属州相邻逻辑(int province) {
    return FactionAi::计算系统城池归属州相邻逻辑(player().势力序号, province);
}

bool CityManager::返回城池相邻结果(int cityId) {
    return 计算玩家城池归属州相邻逻辑(返回城池归属州(cityId));
}
