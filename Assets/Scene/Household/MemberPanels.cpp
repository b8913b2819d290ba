/*
 * Builds the detail popups for the player's father, wife and son. Each of the three panel
 * functions hands a view, a portrait and its own extra elements to one shared builder, which puts
 * the common actions first. Values that change during play go in as labels or callables and stay
 * current, while captions made only of constants are joined once, when the panel is built.
 */
#include "Scene/Household/FamilyPanels.h"

#include "Core/PlayerData.h"
#include "Household/JiaZuManager/Terms.h"
#include "Scene/Common.h"

namespace scene {
namespace {

// Looks up the selection at each call, because the meter outlives any one choice of member. With
// nobody selected it gives 0, so the meter has a value before the first choice. The cast makes the
// division a floating one and keeps the fraction.
float selectedHealth() {
    const 家族属性* member = household().selectedMember();
    return member ? static_cast<float>(member->健康) / kFullHealth : 0;
}

/// What can be done with any member, followed by what is particular to this relation.
Element memberPanel(const JiaZuManager::MemberView& view, std::string_view portrait, const Elements& particulars) {
    Elements content{
        row({
            emblem(portrait).size(64),
            column({
                ledger(view.relation),
                ledger(view.health),
                meter(selectedHealth),
            }).gap(Space::Tight),
        }).gap(Space::Loose),
        purse(Purse::Household),
        card({
            ledger(view.points).tone(Tone::Jade),
            row({
                button(join("交流\r\n心情+", kMoodFromTalk), &JiaZuManager::家族互动_交流),
                button(join("陪伴\r\n健康+", kHealthFromCompany), &JiaZuManager::家族互动_陪伴),
                button(join("寻医\r\n健康+", kHealthFromDoctor), &JiaZuManager::家族互动_寻医),
            }).gap(Space::Tight),
            note(join("每次耗互动点1，寻医另需", kDoctorsFee, "铢。")),
        }).gap(Space::Tight),
    };
    content.insert(content.end(), particulars.begin(), particulars.end());
    return popup(view.panel, view.name, onClose(&JiaZuManager::关闭家族成员详情界面), content);
}

// The surname comes through a callable because the panel is built once, while the player's name
// can still change afterwards.
Element renamingPanel(JiaZuManager& home) {
    return popup(home.子嗣改名界面, "子嗣改名", onClose(&JiaZuManager::控制子嗣改名界面显示), {
        input(home.子嗣改名_名称输入框, "新的名字"),
        note([] { return join("只需填名，仍姓", player().姓氏, "。"); }),
        purse(Purse::Household),
        actions({primary(join("改名\r\n", kRenamingFee, "铢"), &JiaZuManager::子嗣改名)}),
    });
}

} // namespace

// The view for the relation has to exist when the panel is built, since the result of viewOf is
// dereferenced at once. The same holds for the wife and the son.
Element parentPanel(JiaZuManager& home) {
    return memberPanel(*home.viewOf(Relation::Father), "parents", {});
}

Element spousePanel(JiaZuManager& home) {
    // A callable, so that the caption quotes the player's present health and not the value at
    // build time. The cost is borne by the player, not by the wife whose panel this is.
    const auto cost = [] { return join("传承\r\n自身健康-", kHealthSpentOnAnHeir, "（现有", player().健康值, "）"); };
    return memberPanel(*home.viewOf(Relation::Wife), "lady", {
        actions({primary(cost, &JiaZuManager::家族互动_传承)}),
    });
}

// The button here only toggles the renaming popup; the renaming itself is bound inside that popup,
// which is nested in this panel's content.
Element sonPanel(JiaZuManager& home) {
    return memberPanel(*home.viewOf(Relation::Son), "youth", {
        row({
            tile(home.家族详情_子嗣界面_武力).tone(Tone::Cinnabar),
            tile(home.家族详情_子嗣界面_智谋).tone(Tone::Cinnabar),
            tile(home.家族详情_子嗣界面_培养点).tone(Tone::Jade),
        }),
        actions({
            button(join("改名\r\n", kRenamingFee, "铢"), &JiaZuManager::控制子嗣改名界面显示),
            primary("随机培养\r\n武力或智谋+1", &JiaZuManager::家族互动_随机培养).weight(1.6F),
        }),
        renamingPanel(home),
    });
}

} // namespace scene
