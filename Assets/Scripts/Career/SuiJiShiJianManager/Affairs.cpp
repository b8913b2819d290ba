// The cards of an official's and a ruler's affairs.

#include "Career/SuiJiShiJianManager.h"

#include "Career/Grades.h"
#include "Core/GameUIManager.h"
#include "Core/RestRictManager.h"
#include "Core/ShiLiData.h"
#include "Core/Text.h"
#include "Faction/ShiLiManager.h"
#include "Services/RewardManager.h"
#include "platform/Random.h"

using platform::Random;

namespace {

// grant charges this sum and openPetition prints it, both from this constant, as with the repair
// cost below.
constexpr Amount kCostOfRelief = 20'000;
constexpr Amount kCostOfRepair = 5000;

// Ends an option: the message first, then the card goes. A path that returns without calling this
// leaves the card open.
void conclude(std::string_view outcome) {
    GameUIManager::弹出提示(outcome);
    SuiJiShiJianManager::关闭随机事件();
}

/// `outcome` ends where the number of points follows.
void earn(int& merit, int points, std::string_view outcome) {
    // The same number goes to the merit and the message, so a draw of 0 is reported as +0 and
    // still closes the card.
    gain(merit, points);
    conclude(join(outcome, points));
}

/// A man without war merit has none to lose.
void suffer(std::string_view defeat) {
    if (player().战功值 <= 0)
        return conclude(join(defeat, "，但主公赦免了你！"));
    --player().战功值;
    conclude(join(defeat, "！战功值-1"));
}

void 事件2_选项1逻辑() {
    earn(player().政绩值, 1, "您将此事委托给了他人！政绩值+");
}

void 事件2_选项2逻辑() {
    // A gamble against the sure point of delegating: the draw gives 0, 1 or 2.
    earn(player().政绩值, Random::between(0, 2), "您亲力亲为完成了任务！最终政绩值+");
}

void 事件4_选项1逻辑() {
    earn(player().战功值, 1, "您将此事交给了下属完成！战功值+");
}

void 事件4_选项2逻辑() {
    earn(player().战功值, Random::between(0, 2), "您领兵亲自巡查完成！最终战功值+");
}

void 事件5_选项1逻辑() {
    // A draw of 0 wins 2 points, and a 1 goes to suffer, which takes a point or pardons.
    if (Random::between(0, 1) == 0)
        earn(player().战功值, 2, "您在此战中获胜了！战功值+");
    else
        suffer("您在此战中失利了");
}

void 事件5_选项2逻辑() {
    conclude("您拒接了该任务！");
}

void 事件6_选项1逻辑() {
    // A first draw of 1 means a hunt without assassins. Otherwise 武力值 must reach a second draw
    // from 50 to 100: 49 always loses, 100 always wins, and 75 wins against draws up to 75.
    if (Random::between(0, 1) == 1)
        earn(player().战功值, 1, "主公此次出行打了很多猎物，伴主有功！战功值+");
    else if (player().武力值 >= Random::between(50, 100))
        earn(player().战功值, 2, "您遇见了刺客并在此战中获胜了,护主有功！战功值+");
    else
        suffer("您遇见了刺客并在此战中失利了");
}

void 事件6_选项2逻辑() {
    conclude("您称病拒绝了此事！");
}

void openCivilErrand(std::string_view title, std::string_view order) {
    SuiJiShiJianManager::触发随机事件(
        std::string(title), join(order, "\r\n【亲力亲为有可能获得更多的政绩值，但也有可能不会获得政绩值】"),
        {{"委托他人", 事件2_选项1逻辑}, {"亲力亲为", 事件2_选项2逻辑}});
}

/// Gives a ruler his point of authority. A lord also earns a point of the merit of his track, whose
/// name is returned; an emperor has no track.
std::string_view creditRuler() {
    // Comes before the test below, so an emperor gains authority although he earns no merit and an
    // empty name goes back.
    gain(player().统治权, 1);
    const CareerTrack* track = careerTrack(player().官职体系);
    if (!track || player().isEmperor())
        return {};
    gain(player().*track->merit().value, 1);
    return track->merit().name;
}

void concludeAsRuler(std::string_view outcome) {
    // The faction display is refreshed once the figures have changed, which is why callers settle
    // them first.
    ShiLiManager::Instance->更新UI();
    conclude(outcome);
}

void 事件10_选项1逻辑() {
    const std::string_view merit = creditRuler();
    concludeAsRuler(merit.empty() ? "处理完毕！统治权+1" : join("处理完毕！", merit, "值+1 统治权+1"));
}

/// The card stays when the treasury is short, so that the other option can still be chosen.
void grant(Amount cost) {
    // A treasury holding exactly the cost is enough. The check precedes every change, so a refusal
    // costs nothing.
    if (ShiLiManager::返回府库钱财(player().势力序号) < cost)
        return GameUIManager::弹出提示("府库没有这么多的钱！");
    ShiLiManager::扣除势力钱财(player().势力序号, cost);
    const std::string_view merit = creditRuler();
    concludeAsRuler(join("您选择了拨款，府库支出钱", cost, "铢！统治权+1",
                         merit.empty() ? "！" : join(" ", merit, "值+1！")));
}

void 事件11_选项1逻辑() {
    grant(kCostOfRelief);
}

void 事件12_选项1逻辑() {
    grant(kCostOfRepair);
}

void 事件11_选项2逻辑() {
    势力属性* faction = playerFaction();
    if (!faction)
        return;
    lose(player().统治权, 1, isAuthority);
    lose(faction->势力民心, 2);
    concludeAsRuler("您选择了置之不顾，统治权-1 势力民心-2");
}

// The cost only feeds the text here; grantIt charges the sum fixed in its own body, so callers
// must pass a matching pair. Both petitions share one refusal, which costs 1 统治权 and 2 势力民心.
void openPetition(std::string_view plea, Amount cost, void (*grantIt)()) {
    SuiJiShiJianManager::触发随机事件(
        "事务", join(plea, "\r\n【拨款需从国库支出", cost, "铢，若置之不顾将导致民心及统治权降低】"),
        {{"拨款修缮", grantIt}, {"置之不顾", 事件11_选项2逻辑}});
}

void 事件13_选项1逻辑() {
    // The card must stay open here, because restoreAuthority pays only while it is showing.
    RewardManager::SetID(Reward::Authority);
}

void 事件13_选项2逻辑() {
    SuiJiShiJianManager::关闭随机事件();
}

} // namespace

void SuiJiShiJianManager::事件2_文官事务1() {
    openCivilErrand("普查户籍", "主公令汝普查首府户籍");
}

void SuiJiShiJianManager::事件3_文官事务2() {
    openCivilErrand("清点府库", "主公令汝清点府库");
}

void SuiJiShiJianManager::事件4_武官事务1() {
    触发随机事件("巡查治安",
                 "主公令汝领兵巡查城内治安\r\n【领兵亲巡有可能获得更多的战功值，但也有可能不会获得战功值】",
                 {{"派人代巡", 事件4_选项1逻辑}, {"领兵亲巡", 事件4_选项2逻辑}});
}

void SuiJiShiJianManager::事件5_武官事务2() {
    触发随机事件("清剿匪患",
                 "主公令汝领兵清剿首府向南五十里处的匪患\r\n"
                 "【领兵清剿将随机判断战斗结果，战胜则战功值+2，战败则战功值-1】",
                 {{"领兵清剿", 事件5_选项1逻辑}, {"拒接此事", 事件5_选项2逻辑}});
}

void SuiJiShiJianManager::事件6_武官事务3() {
    触发随机事件("出行狩猎",
                 "主公令汝随其出行狩猎\r\n"
                 "【出行有可能会遇见刺客，将根据您的武力值判断战斗结果，战胜则战功值+2，战败则战功值-1】",
                 {{"随其出行", 事件6_选项1逻辑}, {"称病拒接", 事件6_选项2逻辑}});
}

void SuiJiShiJianManager::事件10_领导事务1() {
    触发随机事件("事务", "某官员奏报：近期并无大事发生，百姓皆安居乐业。", {{"已阅", 事件10_选项1逻辑}});
}

void SuiJiShiJianManager::事件11_领导事务2() {
    openPetition("某官员奏报，近日有部分村庄遭受自然灾害，请求拨款赈灾。", kCostOfRelief, 事件11_选项1逻辑);
}

void SuiJiShiJianManager::事件12_领导事务3() {
    openPetition("某官员奏报，某城池城墙年久失修，请求拨款修缮。", kCostOfRepair, 事件12_选项1逻辑);
}

void SuiJiShiJianManager::事件13_补充统治权() {
    // restoreAuthority recognises the card by its title, so both use the same constant.
    触发随机事件(
        std::string(kAuthorityTitle),
        "主公如今已成为该势力的统治者，为确保地位稳固，建议主公通过观看广告获取统治权，机不可失，失不再来。",
        {{"观看获取", 事件13_选项1逻辑}, {"罢了", 事件13_选项2逻辑}});
}

void SuiJiShiJianManager::restoreAuthority() {
    // The card is offered to a new ruler, who may have lost his throne since.
    if (!player().isRuler() || !isShowing(kAuthorityTitle))
        return;
    // Set, not added, so whatever authority was left makes no difference.
    player().统治权 = RestRictManager::kMostPoints;
    // Closing the card also uses up the claim that rests on it.
    关闭随机事件();
}
