/*
 * Splits coloured text into runs and shields typed text from being taken for tags. literally()
 * writes joiners into a typed name and parseMarkup() drops or halves them, so both must agree on
 * the escape. Spans are views into the caller's text, which must outlive them.
 */
#include "platform/Markup.h"

#include <algorithm>

namespace ui {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
/// A word joiner. After the bracket of a tag it spoils the tag, and it is never shown. A player can type it
/// too: a typed one is written twice, and a pair shows as one.
constexpr std::string_view kEscape = "\u2060";
constexpr auto kNone = std::string_view::npos;

void addSpans(std::vector<Span>& spans, std::string_view text, std::string_view color = {}) {
    for (std::size_t escape = text.find(kEscape); escape != kNone; escape = text.find(kEscape)) {
        const bool typed = text.substr(escape + kEscape.size()).starts_with(kEscape);
        // A typed pair keeps its first joiner in this run and loses the second; a lone one is cut
        // out.
        spans.push_back({text.substr(0, typed ? escape + kEscape.size() : escape), color});
        text.remove_prefix(escape + (typed ? 2 : 1) * kEscape.size());
    }
    spans.push_back({text, color});
}

// `offset` counts bytes from the start of a match. The search resumes behind the inserted piece,
// so a doubled joiner is not doubled again.
void insertAfterEach(std::string& text, std::string_view found, std::string_view inserted,
                     std::size_t offset) {
    for (std::size_t at = text.find(found); at != kNone; at = text.find(found, at + offset + inserted.size()))
        text.insert(at + offset, inserted);
}

} // namespace

std::string literally(std::string typed) {
    // Must come before the tags get their joiners, or those would be doubled too and show.
    insertAfterEach(typed, kEscape, kEscape, kEscape.size());
    for (const std::string_view tag : {kOpen, kClose})
        insertAfterEach(typed, tag, kEscape, 1);
    return typed;
}

std::vector<Span> parseMarkup(std::string_view text) {
    constexpr std::string_view kColorLetters = "#0123456789abcdefghijklmnopqrstuvwxyzABCDEF";

    std::vector<Span> spans;
    std::size_t done = 0;
    for (std::size_t open = text.find(kOpen); open != kNone;) {
        const std::size_t color = open + kOpen.size();
        const std::size_t bracket = text.find_first_not_of(kColorLetters, color);
        const std::size_t close = text.find(kClose, color);
        // No later opening tag could find a closing one either. Past this check `bracket` is a
        // valid index, because the closing tag starts with a character that is no colour letter.
        if (close == kNone)
            break;
        if (bracket > color && text[bracket] == '>') {
            addSpans(spans, text.substr(done, open - done));
            addSpans(spans, text.substr(bracket + 1, close - bracket - 1),
                     text.substr(color, bracket - color));
            done = close + kClose.size();
        }
        // After a malformed tag `done` has not moved, so the tag stays in the next plain run.
        open = text.find(kOpen, std::max(color, done));
    }
    addSpans(spans, text.substr(done));
    return spans;
}

std::string withoutMarkup(std::string_view text) {
    std::string plain;
    for (const Span& span : parseMarkup(text))
        plain += span.text;
    return plain;
}

} // namespace ui
