#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// A run of text in one colour. An empty colour is the label's own.
struct Span {
    std::string_view text;
    std::string_view color;
};

/// A typed name, made to read as it was typed in whatever text it becomes part of.
std::string literally(std::string typed);

/// Splits a text at its complete `<color=…>…</color>` pairs. Everything else stays as it is written.
std::vector<Span> parseMarkup(std::string_view text);

/// The text as the player reads it.
std::string withoutMarkup(std::string_view text);

} // namespace ui
