/*
 * Shows the list of cities, narrowed by province and by faction, and hosts the panels for city
 * detail, situation, rivers and help. It also defines factionOptions and filter, which the
 * generals screen uses as well. A change in either dropdown has CityManager rebuild the one list.
 * The handlers get no arguments, so the choices are held by the dropdowns themselves.
 */
#include "Scene/Screens.h"

#include "Scene/City/CityPanels.h"
#include "Scene/Common.h"

namespace scene {
namespace {

Element help(CityManager& towns) {
    // The thresholds and amounts in these texts, such as 60 and 50, are written out by hand.
    // Whoever changes a rule has to change its sentence too.
    return helpSheet(towns.城池介绍界面, "城池玩法", &CityManager::控制城池介绍界面显示, {
        {"治理", "本势力的城池，虚实一望可知。只有该城太守，或本势力的诸侯、皇帝，才能动用城中钱粮，办理内政、运输与更名。"},
        {"兴衰", "每月初一，繁荣带动民心，民心带动稳定与军心，军心带动稳定，稳定又带动繁荣；哪一项低于60，它所带动的便会下滑。"
                 "军心、民心或繁荣跌到0，还会拖累势力民心。城墙每月自行修复50。"},
        {"接壤", "只能攻打够得着的城池：本势力须在该城所在的州，或与之接壤的州，据有一座城池。各州的位置可在「局势」中查看。"},
        {"宣战", "只有诸侯与皇帝可以攻城，且须先在「势力」的「外交」中向对方宣战。前往敌对势力的城池，有被捕处斩之险。"},
        {"攻城", "一、请战：可先刺探军情，再由府库出资或观看广告，开始调集。\r\n"
                 "二、调集：备齐兵马、钱粮、武将与攻城器械。\r\n"
                 "三、点将：为各兵种任命将军，随后出征。\r\n"
                 "四、破城：以器械攻破城墙，也可略施计谋。\r\n"
                 "五、决战：歼灭守军，城池便归我所有。战事不利，可以全军撤退。"},
    });
}

} // namespace

std::vector<std::string> factionOptions() {
    return optionsOf(kLordNames, {"自立势力"});
}

Element filter(Dropdown& choice, std::vector<std::string> options, std::string all, List& rows, Action rebuild) {
    // Has to come before the push_back: the old size is the index the extra option will get. Three
    // options have indexes 0 to 2, and setValue(3) then selects the added fourth. Building the
    // screen thus resets the filter.
    choice.setValue(static_cast<int>(options.size()));
    options.push_back(std::move(all));
    // The list is rebuilt first and then scrolled to the top, so the new rows are seen from the
    // start. rows is held by reference and must outlive the dropdown.
    return dropdown(choice, std::move(options), [&rows, rebuild = std::move(rebuild)] {
        rebuild();
        rows.setValue(Scroll::kTop);
    });
}

Element citiesScreen() {
    CityManager& towns = *CityManager::Instance;
    return sheet(towns.城池界面, "城池", onClose(&CityManager::控制城池界面显示), {
        row({
            filter(towns.州郡显示选择框, optionsOf(kProvinceNames), "全部州郡", towns.城池列表父物体, &CityManager::刷新城池列表),
            filter(towns.势力显示选择框, factionOptions(), "全部势力", towns.城池列表父物体, &CityManager::刷新城池列表),
        }),
        list(towns.城池列表父物体, {{"城池"}, {"州郡"}, {"势力"}}, "此处没有城池"),
        actions({
            entry("map", "局势", &CityManager::控制城池局势界面显示),
            entry("shipyard", "水域", &CityManager::控制水域界面显示),
            entry("scroll", "玩法", &CityManager::控制城池介绍界面显示),
        }),
        cityDetailPanel(),
        situationPanel(),
        riverPanel(),
        help(towns),
    });
}

} // namespace scene
