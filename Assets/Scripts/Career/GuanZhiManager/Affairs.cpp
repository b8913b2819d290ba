/*
 * Manages the piles of affairs that officials and rulers have to work off. The issuing methods add
 * to a pile and punish neglect, while the handling methods take one affair off and open a random
 * event card. Officials and rulers have separate piles, and issuing clears the one that no longer
 * fits the player's identity.
 */
#include "Career/GuanZhiManager.h"

#include "Career/Grades.h"
#include "Career/SuiJiShiJianManager.h"
#include "Core/GameUIManager.h"
#include "Core/Text.h"
#include "platform/Random.h"

using platform::Random;

namespace {

using Cards = SuiJiShiJianManager;

// The log message spells this number out, as the messages do with the limits of 20 and 50, so the
// texts must change along with the constants.
constexpr int kAuthorityLostToNeglect = 5;

void showPile(ui::Label& label, int pile) {
    label.setText(join("待办事务:", pile, "件"));
}

// The pile shrinks and the label follows before the card opens, so the affair counts as handled
// whatever happens on the card.
void handleOne(int& pile, ui::Label& label, void (*openCard)()) {
    if (pile <= 0)
        return GameUIManager::弹出提示("您没有待办事务！");
    showPile(label, --pile);
    openCard();
}

// The draw runs from 1 to the number of cards, and taking 1 off makes it an index: of three cards,
// a draw of 3 opens the one at index 2. The list must not be empty.
void openOneOf(std::initializer_list<void (*)()> cards) {
    std::data(cards)[Random::between(1, static_cast<int>(cards.size())) - 1]();
}

} // namespace

// The identity is checked only on opening, so a player who loses office while the panel is shown
// can still close it.
void GuanZhiManager::控制官员事务界面显示() {
    if (!官员事务界面.isShown() && player().身份体系 != Identity::Official)
        return GameUIManager::弹出提示("您的身份不是官员！");
    showPile(官员事务_待办数量显示, 官员待办事务);
    官员事务界面.toggle();
}

void GuanZhiManager::控制领导事务界面显示() {
    if (!领导事务界面.isShown() && !player().isRuler())
        return GameUIManager::弹出提示("您的身份不是诸侯或皇帝！");
    showPile(领导事务_待办数量显示, 领导待办事务);
    领导事务界面.toggle();
}

void GuanZhiManager::处理官员事务() {
    handleOne(官员待办事务, 官员事务_待办数量显示, 官员事务分发中心);
}

void GuanZhiManager::处理领导事务() {
    handleOne(领导待办事务, 领导事务_待办数量显示, 领导事务分发中心);
}

void GuanZhiManager::官员事务分发中心() {
    if (player().官职体系 == Track::Civil)
        openOneOf({Cards::事件2_文官事务1, Cards::事件3_文官事务2});
    else if (player().官职体系 == Track::Military)
        openOneOf({Cards::事件4_武官事务1, Cards::事件5_武官事务2, Cards::事件6_武官事务3});
}

void GuanZhiManager::领导事务分发中心() {
    openOneOf({Cards::事件10_领导事务1, Cards::事件11_领导事务2, Cards::事件12_领导事务3});
}

void GuanZhiManager::发放官职待办事务() {
    PlayerData& me = player();
    if (me.身份体系 != Identity::Official) {
        官员待办事务 = 0;
        return;
    }
    // An official at grade 0 holds no office and gets no new affairs, but a pile he already has is
    // still judged below.
    if (me.官职序号 > 0) {
        gain(官员待办事务, Random::between(1, 2));
        GameUIManager::新增日志("您接到了主公派发的事务\r\n请前往【势力 - 事务】处理！");
    }
    const CareerTrack* track = careerTrack(me.官职体系);
    // The track is null for a player without one, and the test for at least 1 keeps the merit from
    // falling below 0.
    if (官员待办事务 >= kNeglectedPile && track && me.*track->merit().value >= 1) {
        --(me.*track->merit().value);
        GameUIManager::新增日志(join("待办事务达到或超过20件，", track->merit().name, "值-1，请及时处理！"));
    }
    // Judged after this call's growth: a pile of 49 that gains 1 ends the career at once.
    if (官员待办事务 >= kRuinousPile) {
        leaveOffice();
        me.爵位序号 = 0;
        for (int PlayerData::*standing : kStandings)
            me.*standing = 0;
        me.钱 /= 2;
        GameUIManager::系统提示("由于您积压事务达到50件，现被贬为庶民，并被罚款！");
    }
}

void GuanZhiManager::发放领导待办事务() {
    if (!player().isRuler()) {
        领导待办事务 = 0;
        return;
    }
    // A ruler revived from his ruin keeps his pile, which may grow on through many lives.
    gain(领导待办事务, Random::between(1, 2));
    GameUIManager::新增日志("有大臣前来上奏\r\n请前往【势力 - 事务】处理！");
    if (领导待办事务 >= kNeglectedPile) {
        lose(player().统治权, kAuthorityLostToNeglect, isAuthority);
        GameUIManager::新增日志("待办事务达到或超过20件，统治权-5，请及时处理！");
    }
    // Unlike the official's, this pile is not cleared, so as long as it stays at 50 or more, each
    // further call puts the authority back to 0.
    if (领导待办事务 >= kRuinousPile) {
        player().统治权 = 0;
        GameUIManager::系统提示(
            "由于您久不处理以致积压事务达到50件，引起官民愤恨，您被大臣彻底架空了，统治权降低至0！");
    }
}
