/*
 * Turns the scene tree's enumerations into the words that the QML side knows them by, and lists of
 * standard strings into Qt's. The words are a contract: a change to one here must be matched in
 * the QML that uses it. The functions keep no state and can be called in any order.
 */
#include "platform/qt/Names.h"

namespace platform::qt {

// The switch has no default, so a compiler that checks for unhandled enumerators can point out a
// look added without a word. A value outside the enumeration falls through to an empty string.
QString nameOf(ui::Look look) {
    switch (look) {
    case ui::Look::Plain: return "plain";
    case ui::Look::Screen: return "screen";
    case ui::Look::Scrim: return "scrim";
    case ui::Look::Frame: return "frame";
    case ui::Look::Card: return "card";
    case ui::Look::Well: return "well";
    case ui::Look::Footer: return "footer";
    case ui::Look::Solid: return "solid";
    case ui::Look::Rule: return "rule";
    case ui::Look::Toast: return "toast";
    case ui::Look::Note: return "note";
    case ui::Look::Heading: return "heading";
    case ui::Look::Title: return "title";
    case ui::Look::Display: return "display";
    case ui::Look::Caption: return "caption";
    case ui::Look::Tile: return "tile";
    case ui::Look::Ledger: return "ledger";
    case ui::Look::Primary: return "primary";
    case ui::Look::Secondary: return "secondary";
    case ui::Look::Close: return "close";
    case ui::Look::Cover: return "cover";
    }
    return {};
}

QString nameOf(ui::Tone tone) {
    switch (tone) {
    case ui::Tone::Ink: return "ink";
    case ui::Tone::Muted: return "muted";
    case ui::Tone::Cinnabar: return "cinnabar";
    case ui::Tone::Jade: return "jade";
    case ui::Tone::Bronze: return "bronze";
    case ui::Tone::Paper: return "paper";
    }
    return {};
}

QString nameOf(ui::Space space) {
    switch (space) {
    case ui::Space::None: return "none";
    case ui::Space::Tight: return "tight";
    case ui::Space::Normal: return "normal";
    case ui::Space::Loose: return "loose";
    }
    return {};
}

QString nameOf(ui::Align align) {
    switch (align) {
    case ui::Align::Stretch: return "stretch";
    case ui::Align::Start: return "start";
    case ui::Align::Center: return "center";
    case ui::Align::End: return "end";
    }
    return {};
}

// Keeps the order and any duplicates, so an index into the result is also an index into `texts`.
// The bytes are read as UTF-8.
QStringList toQt(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list.append(QString::fromStdString(text));
    return list;
}

} // namespace platform::qt
