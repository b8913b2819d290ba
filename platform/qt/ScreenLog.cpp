#include "platform/qt/ScreenLog.h"

#include "platform/Markup.h"
#include "platform/Stage.h"

#include <algorithm>
#include <cstdio>

namespace platform::qt {
namespace {

constexpr std::size_t kLineCharacters = 80;

/// The texts on show in a node, as the player reads them, on one line: its first one alone, or all.
std::string textsIn(ui::Node& node, bool firstOnly) {
    std::string texts;
    node.visit([&](ui::Node& part) {
        if (!part.isShown() || (firstOnly && !texts.empty()))
            return false;
        if (const auto* label = ui::as<ui::Label>(&part); label && !label->text().empty())
            texts += (texts.empty() ? "" : " | ") + ui::withoutMarkup(label->text());
        return true;
    });
    std::ranges::replace_if(
        texts, [](char byte) { return byte == '\r' || byte == '\n'; }, ' ');
    return texts;
}

/// Cut short after so many characters.
void say(std::string_view what, std::string line) {
    std::size_t characters = 0;
    for (std::size_t index = 0; index < line.size(); ++index)
        if ((line[index] & 0xC0) != 0x80 && characters++ == kLineCharacters) {
            line.resize(index);
            line += "…";
            break;
        }
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(what.size()), what.data(), line.c_str());
}

} // namespace

void ScreenLog::note(ui::Stage& stage) {
    ui::Panel* front = stage.front();
    // A panel's title is its first text.
    if (std::string title = front ? textsIn(*front, true) : ""; front != front_ || title != title_) {
        front_ = front;
        title_ = std::move(title);
        say("panel", front ? textsIn(*front, false) : "");
    }
    std::erase_if(notices_, [](const std::weak_ptr<ui::Node>& notice) { return notice.expired(); });
    for (const ui::NodePtr& notice : stage.toastLayer.children()) {
        if (std::ranges::any_of(notices_, [&](const auto& seen) { return seen.lock() == notice; }))
            continue;
        notices_.push_back(notice);
        say("notice", textsIn(*notice, false));
    }
}

} // namespace platform::qt
