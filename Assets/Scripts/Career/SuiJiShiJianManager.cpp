/*
 * Builds event cards on the system canvas and finds them again by their shared name. The
 * constructor sets that name, which 关闭随机事件 and isShowing rely on.
 */
#include "Career/SuiJiShiJianManager.h"

#include "Core/GameUIManager.h"

EventCard::EventCard(std::string heading, std::string story, std::vector<Option> choices)
    : options(std::move(choices)) {
    name = kName;
    title.setText(std::move(heading));
    text.setText(std::move(story));
}

void SuiJiShiJianManager::触发随机事件(std::string title, std::string text,
                                       std::initializer_list<Option> options) {
    std::vector<Option> offered(options);
    // The blanks are dropped here because a card's options are const once it is built.
    std::erase_if(offered, [](const Option& option) { return option.caption.empty(); });
    Instance->随机事件模板.copyInto(GameUIManager::Instance->系统画布, std::move(title), std::move(text),
                                    std::move(offered));
}

void SuiJiShiJianManager::关闭随机事件() {
    if (ui::Node* card = GameUIManager::Instance->系统画布.find(EventCard::kName))
        card->destroy();
}

bool SuiJiShiJianManager::isShowing(std::string_view title) {
    const auto* card = ui::as<EventCard>(GameUIManager::Instance->系统画布.find(EventCard::kName));
    // A null card, when none is open, makes the answer false.
    return card && card->title.text() == title;
}
