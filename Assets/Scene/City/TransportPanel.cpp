/*
 * Lets the player pick a destination city and send cargo to it from the city being shown. The list
 * opens on its own sheet, and the order popup inside it names both ends and offers six cargoes.
 * All six share one amount field, and each button runs its own manager method.
 */
#include "Scene/City/CityPanels.h"

#include "Core/Text.h"
#include "Scene/Common.h"

namespace scene {

using namespace ui;

namespace {

/// Sends the typed amount of one cargo, and shows how much of it the city has.
Element shipment(std::string_view emblemName, const Cargo& cargo, Action action) {
    // The cargo is captured by value because troopShipment() passes a temporary, which a reference
    // would outlive. Its stock is a pointer to a member, read from the shown city each time.
    return offer(emblemName, join("运", cargo.name), [cargo] { return join(shownCity().*cargo.stock, cargo.unit); },
                 std::move(action)).padding(Space::Tight);
}

// Types run from 1 to 4 while emblems start at 0, so type 3 takes emblem 2, the horse. The action
// keeps the number by value.
Element troopShipment(int troopType) {
    return shipment(nameAt(kTroopEmblems, troopType - 1), cargo::troops(troopType),
                    [troopType] { CityManager::运输兵种(troopType); });
}

Element order(CityManager& towns) {
    return popup(towns.城池运输详情界面, "运输", onClose(&CityManager::关闭运输详情界面), {
        row({
            tile([] { return join("起运\r\n", shownCity().城池名称); }),
            emblem("caravan").tone(Tone::Bronze),
            tile([&towns] { return join("送达\r\n", CityManager::获取城池名称(towns.预操作运输号)); }).tone(Tone::Cinnabar),
        }),
        amountInput(towns.城池运输输入框, "运输数额"),
        grid(2, {
            shipment("coin", cargo::kMoney, &CityManager::运输钱财),
            shipment("grain", cargo::kGrain, &CityManager::运输粮食),
            troopShipment(1),
            troopShipment(2),
            troopShipment(3),
            troopShipment(4),
        }).gap(Space::Tight),
        note(join("即刻送达，每趟耗费本城钱财", inTenThousands(CityManager::kCarriageFee))).centered(),
    });
}

} // namespace

Element transportPanel() {
    CityManager& towns = *CityManager::Instance;
    return sheet(towns.城池运输列表界面, "运往何处", onClose(&CityManager::关闭运输列表界面), {
        list(towns.城池运输列表父物体, {{"城池", 0.8F}, {"钱财"}, {"粮食"}, {"兵力", 0.8F}}, "本势力没有城池"),
        order(towns),
    });
}

} // namespace scene
