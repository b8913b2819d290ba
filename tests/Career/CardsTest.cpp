/*
 * Checks that each card pays what its own text says. A table gives a way to open the card, a
 * pattern that captures the promise from its words, the luck to force, the option to tap and the
 * number to watch. The test compares the change in that number with a matcher made from the
 * captured words. All cards run in one game, so the openers set the identity they need and only
 * differences are compared.
 */
#include "support/GameTest.h"

#include "Career/GuanZhiManager.h"
#include "Household/JiaZuManager.h"

#include <regex>

namespace {

/// What a card's words promise of the number that they name.
testing::Matcher<Amount> promised(const std::string& words) {
    // The whole word has to be a signed number, so "+2" demands a change of exactly 2 and "-1" a
    // loss of 1.
    if (std::regex_match(words, std::regex("[+-][0-9]+")))
        return testing::Eq(std::stoll(words));
    if (const std::string_view spent = "支出"; words.starts_with(spent))
        return testing::Eq(-std::stoll(words.substr(spent.size())));
    if (words == "降低")
        return testing::Lt(0);
    if (words == "不会获得")
        return testing::Eq(0);
    // More than the point that handing the errand on earns.
    if (words == "获得更多")
        return testing::Gt(1);
    // The first roll-call of a cycle pays 288.
    if (words == "双倍")
        return testing::Eq(2 * 288);
    if (words == "获取" || words == "领取")
        return testing::Gt(0);
    // Reports a wording that has no rule yet. The wildcard returned after it keeps the comparison
    // from failing a second time.
    ADD_FAILURE() << "no card should promise " << words;
    return testing::_;
}

/// An official of 曹操's who can be made a lord for a card, or a king who breaks away.
class Cards : public GameTest {
protected:
    Cards() {
        startGame(kOfficial);
        // Merit starts above zero because a lost fight at zero is forgiven and would show no
        // change. Strength 70 lets a draw of 70 win and 71 lose.
        std::tie(player().政绩值, player().战功值, player().武力值) = std::tuple(5, 5, 70);
    }

    static GuanZhiManager& office() { return *GuanZhiManager::Instance; }

    /// One of an official's affairs, on the track of the merit that it pays.
    void duty(Track track, int card) {
        // An earlier card may have left the player a lord, so both identity and track are set
        // again.
        std::tie(player().身份体系, player().官职体系) = std::tuple(Identity::Official, track);
        // One affair is enough, since each promise opens its own card.
        office().官员待办事务 = 1;
        tap("势力");
        tap("官员事务");
        draws.next(1, track == Track::Civil ? 2 : 3, {static_cast<double>(card)});
        tap("处理事务");
    }

    /// One of a ruler's affairs.
    void petition(int card) {
        std::tie(player().身份体系, player().官职体系) = std::tuple(Identity::Lord, Track::Civil);
        office().领导待办事务 = 1;
        tap("势力");
        tap("君主事务");
        draws.next(1, 3, {static_cast<double>(card)});
        tap("处理事务");
    }

    void rollCall() {
        // Must be in place before the taps, so that the roll-call finds a date in the answer.
        phone().http.answer = platform::Http::Headers{{"date", "Mon, 10 Mar 2024 04:00:00 GMT"}};
        tap("点卯");
        tap("点卯");
    }

    void supplies(int month, int day) {
        player().身份体系 = Identity::Official;
        dawn(month, day);
    }

    void breakAway() {
        std::tie(player().身份体系, player().官职序号, player().爵位序号, player().钱) =
            std::tuple(Identity::Official, 13, 24, 50'000);
        tap("势力");
        tap("官职");
        // Queued ahead of the confirmation, which sets off the attempt to break away.
        draws.next(0, 10, {0});
        tapAndConfirm("自立");
    }
};

TEST_F(Cards, EachPaysWhatItsTextPromises) {
    struct Promise {
        std::function<void()> open;
        /// Its group is the promise, in the card's own words.
        std::string words;
        std::vector<Draw> luck;
        std::string option;
        bool watch;
        // Called before and after the option, so it has to read the live value each time.
        std::function<Amount()> number;
    };
    using enum Track;
    const auto civilMerit = [] { return Amount{player().政绩值}; };
    const auto warMerit = [] { return Amount{player().战功值}; };
    const auto authority = [] { return Amount{player().统治权}; };
    const auto support = [] { return Amount{playerFaction()->势力民心}; };
    const auto treasury = [] { return playerFaction()->钱; };
    const auto money = [] { return player().钱; };
    // Money and grain are added up, so a gain in either counts as receiving supplies.
    const auto goods = [] { return player().钱 + household().我的家族_粮食; };
    // The brackets mark the one group that goes to `promised`; the words around it pick out the
    // right sentence on the card.
    const std::string errand = "有可能(获得更多)的";
    const std::string idle = "也有可能(不会获得)";
    // Names two losses, so it is used twice: one card checks support and the other authority.
    const std::string neglect = "若置之不顾将导致民心及统治权(降低)";
    const std::string supply = "需要观看广告后方可(领取)";
    const std::string win = "战胜则战功值([+-][0-9]+)";
    const std::string loss = "战败则战功值([+-][0-9]+)";
    const std::string cost = "国库(支出[0-9]+)铢";
    const std::vector<Promise> promises{
        {[&] { supplies(5, 15); }, supply, {}, "观看领取", true, goods},
        {[&] { supplies(9, 15); }, supply, {}, "观看领取", true, goods},
        {[&] { supplies(1, 1); }, supply, {}, "观看领取", true, goods},
        {[&] { rollCall(); }, "领取(双倍)点卯奖励", {}, "双倍奖励", true, money},
        {[&] { duty(Civil, 1); }, errand + "政绩值", {{0, 2, 2}}, "亲力亲为", false, civilMerit},
        {[&] { duty(Civil, 2); }, idle + "政绩值", {{0, 2, 0}}, "亲力亲为", false, civilMerit},
        {[&] { duty(Military, 1); }, errand + "战功值", {{0, 2, 2}}, "领兵亲巡", false, warMerit},
        {[&] { duty(Military, 1); }, idle + "战功值", {{0, 2, 0}}, "领兵亲巡", false, warMerit},
        {[&] { duty(Military, 2); }, win, {{0, 1, 0}}, "领兵清剿", false, warMerit},
        {[&] { duty(Military, 2); }, loss, {{0, 1, 1}}, "领兵清剿", false, warMerit},
        {[&] { duty(Military, 3); }, win, {{0, 1, 0}, {50, 100, 70}}, "随其出行", false, warMerit},
        {[&] { duty(Military, 3); }, loss, {{0, 1, 0}, {50, 100, 71}}, "随其出行", false, warMerit},
        {[&] { petition(2); }, cost, {}, "拨款修缮", false, treasury},
        {[&] { petition(3); }, cost, {}, "拨款修缮", false, treasury},
        {[&] { petition(2); }, neglect, {}, "置之不顾", false, support},
        {[&] { petition(3); }, neglect, {}, "置之不顾", false, authority},
        {[&] { breakAway(); }, "通过观看广告(获取)统治权", {}, "观看获取", true, authority},
    };
    for (const Promise& promise : promises) {
        promise.open();
        // Kept in a variable because the match results point into this string and are read until
        // the end of the round.
        const std::string card = screen();
        std::smatch words;
        // Stops the test on a mismatch, as the group read below would not exist.
        ASSERT_TRUE(std::regex_search(card, words, std::regex(promise.words))) << card;
        SCOPED_TRACE(words[0].str());
        const Amount before = promise.number();
        // Queued after the card is open, so that the opener's own draw comes first.
        for (const Draw& luck : promise.luck)
            draws.next({luck});
        tap(promise.option);
        // These options pay only after the advertisement, so it has to be watched before the
        // number is read again.
        if (promise.watch)
            watchVideo();
        EXPECT_FALSE(canTap(promise.option)) << "the card is answered";
        // For the roll-call the captured word is "双倍", so money must rise by exactly 576. For a
        // cost of 5000 the treasury must change by -5000.
        EXPECT_THAT(promise.number() - before, promised(words[1].str()));
        // Leaves the card's screens so that the next opener can start from its first tap.
        backOut();
    }
}

} // namespace
