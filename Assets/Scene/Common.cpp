/*
 * Holds the small builders that the screens share: strips for money, log views, help sheets, and
 * helpers that turn labels, amounts and name tables into what the widgets take. Money and label
 * lines are returned as lambdas, so they are read again at each evaluation.
 */
#include "Scene/Common.h"

#include "Core/PlayerData.h"
#include "Core/Text.h"
#include "Faction/ShiLiManager.h"
#include "Household/JiaZuManager.h"
#include "Scene/City/CityPanels.h"

namespace scene {

using namespace ui;

namespace {

constexpr int kLeastLogHeight = 120;

std::string balanceOf(Purse whose) {
    switch (whose) {
    case Purse::Own: return join("个人现钱:", player().钱, "铢");
    case Purse::Household: return join("家族钱财:", household().我的家族_钱财, "铢");
    case Purse::Treasury: return join("府库钱财:", ShiLiManager::返回府库钱财(player().势力序号), "铢");
    case Purse::City: return join("城池钱财:", shownCity().钱财, "铢");
    }
    // Reached only by a value outside the four purses, since each case returns.
    return {};
}

} // namespace

Element stockStrip(std::string_view emblemName, const Element& line) {
    return well({row({emblem(emblemName).size(22).tone(Tone::Bronze), line.place(Align::Center)})});
}

Element purse(Purse whose) {
    return stockStrip("coin", ledger([whose] { return balanceOf(whose); }));
}

// The height is a default; callers set their own on the result, as the siege panels do with 95 and
// 70.
Element logView(Scroll& bar, Label& log) {
    return well({scroll(bar, {text(log)})}).grow().height(kLeastLogHeight);
}

Words lineOf(const Label& label, int index) {
    // The label is held by reference and must outlive the lambda.
    return [&label, index] {
        constexpr std::string_view kBreak = "\r\n";
        std::string_view rest = label.text();
        for (int skipped = 0; skipped < index; ++skipped) {
            const std::size_t end = rest.find(kBreak);
            rest = end == std::string_view::npos ? "" : rest.substr(end + kBreak.size());
        }
        return std::string(rest.substr(0, rest.find(kBreak)));
    };
}

float shareOf(Amount part, Amount whole) {
    // Both sides become floats before dividing, so 1 of 4 gives 0.25. The result is not clamped: a
    // part above the whole gives more than 1.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

Element helpSheet(Panel& panel, const char* caption, Action close, std::initializer_list<HelpTopic> topics) {
    Elements cards;
    for (const HelpTopic& topic : topics)
        cards.push_back(card(topic.heading, {text(topic.text)}));
    return sheet(panel, caption, onClose(std::move(close)), cards);
}

// The options given first take the lowest positions, so one of them moves names[0] to option 1.
std::vector<std::string> optionsOf(std::span<const std::string_view> names, std::vector<std::string> first) {
    first.insert(first.end(), names.begin(), names.end());
    return first;
}

} // namespace scene
