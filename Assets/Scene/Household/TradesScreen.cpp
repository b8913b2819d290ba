/*
 * Builds the street of the hundred trades: a grid of shop fronts, followed by the panels that they
 * open. A tap calls a toggle of BaiYeManager, and the panels are children of the same sheet.
 * Fronts and panels are two separate lists, so a new trade needs an entry in both.
 */
#include "Scene/Household/Trades.h"

#include "Household/BaiYeManager.h"
#include "Scene/Common.h"

namespace scene {
namespace {

// The whole front is the tap target, not a button within it.
Element shopFront(std::string_view emblemName, const char* name, const char* business, Action open) {
    return tappable({
        emblem(emblemName).size(46),
        heading(name).centered(),
        note(business).centered(),
    }, std::move(open)).gap(Space::None);
}

} // namespace

// Stands outside the unnamed namespace because Trades.h offers it to the trade panels in other
// source files.
Element signboard(std::string_view emblemName, const Words& motto) {
    return row({emblem(emblemName).size(52), note(motto).place(Align::Center)});
}

// Reads the manager's instance while building, so BaiYeManager must exist by then.
Element tradesScreen() {
    return sheet(BaiYeManager::Instance->百业界面, "百业", onClose(&BaiYeManager::控制百业界面显示), {
        image("street").look(Look::Cover).grow().height(90),
        purse(Purse::Own),
        grid(3, {
            shopFront("hospital", "医馆", "调养身体", &BaiYeManager::控制医馆界面显示),
            shopFront("bank", "钱庄", "存钱生息", &BaiYeManager::控制钱庄界面显示),
            shopFront("loan", "借款", "押田借钱", &BaiYeManager::控制借款界面显示),
            shopFront("arena", "擂台", "六月比武", &BaiYeManager::控制擂台界面显示),
            shopFront("farm", "农庄", "买卖粮食", &BaiYeManager::控制农庄界面显示),
            shopFront("mine", "矿场", "买卖生铁", &BaiYeManager::控制矿场界面显示),
            shopFront("horse", "马场", "买卖战马", &BaiYeManager::控制马场界面显示),
            shopFront("smithy", "铁匠铺", "打造武备", &BaiYeManager::控制铁匠铺界面显示),
            shopFront("shipyard", "船屯", "购置战船", &BaiYeManager::控制船屯界面显示),
        }),
        hospitalPanel(),
        banksPanel(),
        loansPanel(),
        arenaPanel(),
        farmPanel(),
        minePanel(),
        horseFarmPanel(),
        smithyPanel(),
        shipyardPanel(),
    });
}

} // namespace scene
