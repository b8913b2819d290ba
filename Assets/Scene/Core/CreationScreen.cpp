/*
 * Lays out the form for a new character, whose fields live in the UI manager. Notes under the
 * choices are worked out from the current dropdown positions, and the create button hands the form
 * to the manager.
 */
#include "Scene/Screens.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/World.h"
#include "Scene/Common.h"

namespace scene {
namespace {

std::string_view outlook(const GameUIManager& form) {
    // Tested first, so founding one's own faction decides the text whatever post is chosen.
    if (form.角色创建_势力选择框.value() == kOwnFactionId)
        return "据祖籍一城而起，身为诸侯。须选文官或武官。";
    // The dropdown position is turned straight into a Track, so the three posts listed in
    // creationScreen() must keep the order of its values.
    if (Track{form.角色创建_官职选择框.value()} == Track::None)
        return "以百姓之身起步，可置田、行商，日后也可入仕。";
    return "以官员之身起步，按月领俸，处理事务以求升迁。";
}

} // namespace

Element creationScreen() {
    GameUIManager& form = *GameUIManager::Instance;
    return sheet(form.角色创建界面, "创建角色", onClose(&GameUIManager::角色创建_返回), {
        card("姓名", {
            row({
                input(form.角色创建_姓氏输入框, "姓"),
                input(form.角色创建_名称输入框, "名"),
                input(form.角色创建_字号输入框, "字（两字）").weight(1.3F),
            }),
        }),
        card("出身", {
            labelled("祖籍", dropdown(form.角色创建_祖籍选择框, optionsOf(kProvinceNames))),
            labelled("身世", dropdown(form.角色创建_身世选择框, optionsOf(kBackgroundNames))),
            note([&form] { return PlayerData::describeBackground(form.角色创建_身世选择框.value()); }),
        }),
        card("志向", {
            labelled("势力", dropdown(form.角色创建_势力选择框, optionsOf(kLordNames, {"自立势力"}))),
            labelled("官职", dropdown(form.角色创建_官职选择框, {"不任官职", "文官", "武官"})),
            note([&form] { return std::string(outlook(form)); }),
            labelled("诸侯来犯", dropdown(form.角色创建_对玩家攻击选择框, {"不会攻打玩家", "会攻打玩家"})),
        }),
        actions({primary("创建", &GameUIManager::角色创建_创建)}),
    });
}

} // namespace scene
