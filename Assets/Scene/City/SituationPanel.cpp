/*
 * Shows who holds the realm: a layered map with a key of factions, a faction dropdown and a tile
 * for each province. The dropdown calls the manager's 计算局势, and the headline and the tiles are
 * both cut from the same situation label. The colours must be set before the legend is built,
 * because it loops over them at once.
 */
#include "Scene/City/CityPanels.h"

#include "Core/Text.h"
#include "Faction/ShiLiManager.h"
#include "Scene/Common.h"

namespace scene {

using namespace ui;

namespace {

constexpr int kSwatchSize = 14;

Element map(CityManager& towns) {
    Elements layers{image("map/ground")};
    // The position in Mapimgs picks the picture, so the first shape loads map/province-0. The
    // ground goes in before the provinces and the ink after them.
    for (int province = 0; Image& shape : towns.Mapimgs)
        layers.push_back(image(shape, join("map/province-", province++)));
    layers.push_back(image("map/ink"));
    return stack(layers);
}

Element legend(const CityManager& towns) {
    Elements keys;
    for (int faction = 0; const std::string& colour : towns.MapColors) {
        keys.push_back(row({
            column({}).look(Look::Solid).color(colour).size(kSwatchSize).place(Align::Center),
            note([faction] { return lordName(faction); }).tone(Tone::Ink),
        }).gap(Space::Tight).shownWhen([faction] { return ShiLiManager::返回占领城池数量(faction) > 0; }));
        // Raised only here, so that the name and the visibility test above capture the same
        // faction number.
        ++faction;
    }
    return grid(4, keys).gap(Space::Tight);
}

/// Each province's "name:held/total", cut out of the situation text and set as a tile.
Element tallies(const Label& situation) {
    Elements tiles;
    for (const std::string_view province : kProvinceNames) {
        const auto tally = [&situation, province] {
            const std::string& text = situation.text();
            // A province missing from the text gives npos; clamping it to the size makes substr()
            // return an empty string instead of throwing.
            const std::size_t start = std::min(text.find(province), text.size());
            // Cuts up to the next space or line break. From "A:2/5 B:0/4\r\n" province B yields
            // "B:0/4". With no break left, the length is merely too large and the rest is taken.
            return text.substr(start, text.find_first_of(" \r", start) - start);
        };
        // The colon belongs to the test: ":0/" matches "B:0/4" but not "B:10/12".
        const auto tone = [tally] { return tally().find(":0/") == std::string::npos ? Tone::Cinnabar : Tone::Muted; };
        tiles.push_back(tile(tally).tonedBy(tone));
    }
    return grid(7, tiles).gap(Space::None);
}

} // namespace

Element situationPanel() {
    CityManager& towns = *CityManager::Instance;
    // A colour's position is its faction number, so reordering the list changes which lord each
    // one stands for.
    towns.MapColors = {"#e8826a", "#8fb0d6", "#8fc09c", "#ecd06f", "#b9a0d2", "#eeab62",
                       "#79c4c2", "#efb4c4", "#b9bd6c", "#b79c82", "#b4bac0"};
    return sheet(towns.城池局势界面, "天下局势", onClose(&CityManager::控制城池局势界面显示), {
        card({map(towns), legend(towns)}).padding(Space::Tight).gap(Space::Tight),
        row({
            dropdown(towns.城池局势_势力列表选择框, factionOptions(), &CityManager::计算局势),
            heading(lineOf(towns.城池局势_局势详情, 0)).centered().place(Align::Center),
        }),
        card({tallies(towns.城池局势_局势详情)}).padding(Space::Tight),
    });
}

} // namespace scene
