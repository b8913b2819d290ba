/*
 * Turns widgets into the text that a player reads, and into the names by which a test may call
 * them.
 */
#include "support/Reading.h"

#include "platform/Markup.h"

std::string textOf(const ui::Node& node) {
    if (const auto* label = dynamic_cast<const ui::Label*>(&node))
        return ui::withoutMarkup(label->text());
    // Only an empty list has a text of its own. The rows of a filled one are nodes themselves and
    // are read one by one.
    if (const auto* list = dynamic_cast<const ui::List*>(&node))
        return list->children().empty() ? list->emptyText : "";
    if (const auto* dropdown = dynamic_cast<const ui::Dropdown*>(&node))
        return dropdown->options().at(static_cast<std::size_t>(dropdown->value()));
    std::string line;
    // The first cell is told by its address, not its content, so a later cell with the same text
    // still gets its separator.
    if (const auto* row = dynamic_cast<const ui::Row*>(&node))
        for (const std::string& cell : row->cells)
            line += (&cell == row->cells.data() ? "" : " | ") + ui::withoutMarkup(cell);
    return line;
}

Texts captionsOf(ui::Node& node) {
    Texts captions;
    if (!node.name.empty())
        captions.push_back(node.name);
    node.visit([&](ui::Node& part) {
        if (!part.isShown())
            return false;
        const std::string text = textOf(part);
        if (text.empty())
            return true;
        captions.push_back(text);
        const std::string_view separator = part.kind() == ui::Kind::Row ? " | " : "\r\n";
        if (text.find(separator) == std::string::npos)
            return true;
        // The row "a | b" has already been added whole and now adds "a" and "b". For the last
        // piece `find` returns npos, which `min` cuts to the length of the text, and the next
        // start then lies past the end.
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find(separator, start), text.size());
            captions.push_back(text.substr(start, end - start));
            start = end + separator.size();
        }
        return true;
    });
    return captions;
}
