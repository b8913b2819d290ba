#pragma once

#include <string>

namespace ui {

/// The part that a node plays on screen. The theme decides how each part looks.
enum class Look {
    Plain,
    // Panels
    Screen, ///< Opaque paper.
    Scrim,  ///< Dims what lies beneath.
    Frame,  ///< A floating window.
    Card,   ///< A group of things; also a button that looks like one.
    Well,   ///< A sunken area.
    Footer, ///< A row of actions, pinned to the bottom of its sheet.
    Solid,  ///< Filled with its tone.
    Rule,
    Toast,
    // Labels
    Note,
    Heading,
    Title,
    Display,
    Caption, ///< A button's text: further lines are smaller.
    Tile,    ///< "caption\r\nvalue" or "caption:value", the caption above the value.
    Ledger,  ///< Lines of "caption:value", the captions on the left and the values on the right.
    // Buttons
    Primary,
    Secondary,
    Close,
    // Images
    Cover, ///< Cropped to fill its place instead of fitted into it.
};

enum class Tone { Ink, Muted, Cinnabar, Jade, Bronze, Paper };
enum class Layout { Column, Row, Grid, Stack };
enum class Space { None, Tight, Normal, Loose };
enum class Align { Stretch, Start, Center, End };

struct Style {
    Look look = Look::Plain;
    Tone tone = Tone::Ink;
    std::string color; ///< "#rrggbb"; replaces the tone where a colour is data, as on the map.
    Align text = Align::Start;

    // How it arranges its children.
    Layout layout = Layout::Column;
    int columns = 1;
    Space padding = Space::None;
    Space gap = Space::Normal;

    // How its parent arranges it.
    Align place = Align::Stretch; ///< Across a column; up and down in a row or a stack.
    float weight = 1;             ///< Its share of a row; 0 takes only the width that it needs.
    bool grows = false;           ///< Takes the height that a column has over, or gives what it lacks.
    int width = 0;                ///< 0 leaves it to the content.
    int height = 0;

    bool operator==(const Style&) const = default;
};

} // namespace ui
