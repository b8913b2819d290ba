#include "platform/Markup.h"

#include <algorithm>

namespace ui {

std::vector<Span> parseMarkup(std::string_view text) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    constexpr std::string_view kColorLetters = "#0123456789abcdefghijklmnopqrstuvwxyzABCDEF";
    constexpr auto kNone = std::string_view::npos;

    std::vector<Span> spans;
    std::size_t done = 0;
    for (std::size_t open = text.find(kOpen); open != kNone;) {
        const std::size_t color = open + kOpen.size();
        const std::size_t bracket = text.find_first_not_of(kColorLetters, color);
        const std::size_t close = text.find(kClose, color);
        if (close == kNone)
            break;
        if (bracket > color && text[bracket] == '>') {
            spans.push_back({text.substr(done, open - done), {}});
            spans.push_back(
                {text.substr(bracket + 1, close - bracket - 1), text.substr(color, bracket - color)});
            done = close + kClose.size();
        }
        open = text.find(kOpen, std::max(color, done));
    }
    spans.push_back({text.substr(done), {}});
    return spans;
}

std::string withoutMarkup(std::string_view text) {
    std::string plain;
    for (const Span& span : parseMarkup(text))
        plain += span.text;
    return plain;
}

} // namespace ui
