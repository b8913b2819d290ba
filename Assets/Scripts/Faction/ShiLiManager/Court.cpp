/*
 * Lets an emperor fill and clear the state offices, and applies their monthly benefit. Choosing an
 * office stores its number and lists the candidates; picking one, or dismissing the holder, ends
 * in `fillChosenOffice`, which writes to the shared office record and then refreshes the labels.
 */
#include "Faction/ShiLiManager.h"

#include "City/CityManager.h"
#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/LordData.h"
#include "Core/PlayerData.h"
#include "Faction/Government.h"
#include "Faction/GovernmentItems.h"

using namespace government;

namespace {

/// True for a general who holds no state office, and so may be given one.
bool 判断是否为官(int generalId) {
    return std::none_of(kStateOffices.begin(), kStateOffices.end(),
                        [generalId](const StateOffice& office) { return office.holder() == generalId; });
}

} // namespace

void ShiLiManager::控制官职任命界面显示() {
    if (toggleForEmperor(官职任命界面))
        更新任职UI();
}

void ShiLiManager::更新任职UI() {
    for (const StateOffice& office : kStateOffices)
        (this->*office.label).setText(CityManager::太守判断(office.holder()));
}

void ShiLiManager::任命官职(int office) {
    预操作官职任命号 = office;
    打开官职任命列表界面();
}

void ShiLiManager::打开官职任命列表界面() {
    刷新官职任命列表();
    官职任命界面_列表.show();
}

void ShiLiManager::关闭官职任命列表界面() {
    官职任命界面_列表.hide();
    官职任命界面_列表父物体.destroyChildren();
}

void ShiLiManager::刷新官职任命列表() {
    官职任命界面_列表父物体.destroyChildren();
    // Leaving out office holders keeps a general to one office at a time. A holder who has been
    // replaced is offered again when the list is next built.
    for (const 武将属性& general : generals())
        if (general.归属势力 == player().势力序号 && 判断是否为官(general.武将序号))
            官职任命信息条.copyInto(官职任命界面_列表父物体, general.武将序号, cells(general.武将名称));
}

void ShiLiManager::确定任命() {
    fillChosenOffice(预操作官职任命武将号);
}

void ShiLiManager::撤除官职() {
    fillChosenOffice(kVacant);
}

void ShiLiManager::fillChosenOffice(int generalId) {
    // Office numbers start at 1, so 1 is 丞相 and 8 is 卫将军.
    if (const StateOffice* office = rowOf(kStateOffices, 预操作官职任命号, 1))
        office->holder() = generalId;
    更新任职UI();
    关闭官职任命列表界面();
}

void ShiLiManager::判断官职加成() {
    势力属性* faction = playerFaction();
    if (!faction || !player().isEmperor())
        return;
    for (const StateOffice& office : kStateOffices) {
        int& stat = faction->*office.stat;
        // Offices that share a value add up: with 大司马, 大将军, 骠骑将军 and 车骑将军 all filled, morale rises
        // by 4 a month, held at `kFullStat`.
        if (office.holder() != kVacant)
            gain(stat, 1);
        stat = std::min(stat, kFullStat);
    }
}
