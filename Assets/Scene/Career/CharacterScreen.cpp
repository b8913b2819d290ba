/*
 * Lays out the player's own sheet: a card for the person, three groups of figures, and the
 * controls for joining another lord. The figures are labels owned by JueSeManager; this code
 * places them and computes none of their values. The manager must therefore exist before the
 * screen is built.
 */
#include "Scene/Screens.h"

#include "Career/JueSeManager.h"
#include "Core/Text.h"
#include "Core/World.h"
#include "Scene/Common.h"

namespace scene {
namespace {

Element person(JueSeManager& me) {
    return card({
        row({
            emblem("character").size(44).tone(Tone::Cinnabar),
            column({title(me.姓名显示), note(me.字显示)}).gap(Space::None),
            note(me.日期显示).snug(),
        }),
        rule(),
        grid(3, {
            tile(me.年龄显示), tile(me.祖籍显示), tile(me.身世显示),
            tile(me.健康值显示).tone(Tone::Jade), tile(me.心情值显示).tone(Tone::Jade), tile(me.状态显示),
        }).gap(Space::Tight),
        ledger(me.钱显示).tone(Tone::Bronze),
    }).gap(Space::Tight);
}

// The narrow heading stands to the left of the tiles. A count that is no multiple of columns
// leaves the last row short: seven tiles in four columns make rows of four and three.
Element group(const char* name, int columns, const Elements& tiles) {
    return card({
        row({
            heading(name).tone(Tone::Bronze).centered().width(20),
            grid(columns, tiles).gap(Space::Tight).place(Align::Center),
        }),
    });
}

} // namespace

Element characterScreen() {
    JueSeManager& me = *JueSeManager::Instance;
    // The dropdown at the foot offers the lords' names without the extra 自立势力 entry that
    // factionOptions adds.
    return sheet(me.角色界面, "角色", onClose(&JueSeManager::控制角色界面显示), {
        person(me),
        group("地位", 4, {
            tile(me.势力显示), tile(me.身份显示), tile(me.官职显示), tile(me.统治权显示),
            tile(me.爵位显示), tile(me.食邑显示), tile(me.殊遇显示),
        }),
        group("功名", 4, {tile(me.名望显示), tile(me.功勋显示), tile(me.政绩显示), tile(me.战功显示)}),
        group("才能", 3, {
            tile(me.武力显示), tile(me.体力显示), tile(me.敏捷显示),
            tile(me.学识显示), tile(me.聪慧显示), tile(me.魅力显示),
        }),
        note(join("百姓与最初", JueSeManager::kHighestDefectingGrade, "级的官员可以改投别家，身份与官职不变。")),
        actions({
            dropdown(me.投奔势力选择框, optionsOf(kLordNames)),
            button("投奔\r\n观看广告", &JueSeManager::投奔),
        }),
    });
}

} // namespace scene
