#include "platform/Widgets.h"

namespace ui {

// Not inline: joined with a constant text, it draws a false -Warray-bounds from GCC 12.
void Label::setText(std::string text) {
    change(text_, std::move(text));
}

} // namespace ui
