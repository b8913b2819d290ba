#pragma once

// The vocabulary in which screens are written. A screen is a nest of these calls, and reads as it looks.

#include "platform/Widgets.h"

#include <optional>

namespace ui {

/// A node on its way into the tree: one that a manager owns, or one that the scene has just made.
class Element {
public:
    Element(Node& node) : node_(borrow(node)) {}
    explicit Element(NodePtr node) : node_(std::move(node)) {}

    const NodePtr& node() const { return node_; }

    Element look(Look look) const { return with(&Style::look, look); }
    Element tone(Tone tone) const { return with(&Style::tone, tone); }
    Element color(std::string color) const { return with(&Style::color, std::move(color)); }
    Element centered() const { return with(&Style::text, Align::Center); }
    Element alignedRight() const { return with(&Style::text, Align::End); }
    Element padding(Space space) const { return with(&Style::padding, space); }
    Element gap(Space space) const { return with(&Style::gap, space); }
    Element place(Align place) const { return with(&Style::place, place); }
    Element weight(float weight) const { return with(&Style::weight, weight); }
    /// Takes only the width that it needs in a row.
    Element snug() const { return weight(0); }
    Element grow() const { return with(&Style::grows, true); }
    Element width(int pixels) const { return with(&Style::width, pixels); }
    /// For an element that grows, this is the height that it asks for.
    Element height(int pixels) const { return with(&Style::height, pixels); }
    Element size(int pixels) const { return width(pixels).height(pixels); }

    Element hidden() const;
    Element shownWhen(std::function<bool()> condition) const;
    Element tonedBy(std::function<Tone()> tone) const;
    /// For a button. It stops when there is no more to do, so that its refusals do not pile up.
    Element repeatingWhileHeld(std::function<bool()> hasMore) const;

private:
    template <class Value>
    Element with(Value Style::*field, Value value) const {
        Style style = node_->style();
        style.*field = std::move(value);
        node_->setStyle(std::move(style));
        return *this;
    }

    NodePtr node_;
};

using Elements = std::vector<Element>;

/// What a label says: a fixed text, a manager's label, or a function that is asked in every frame.
class Words : public Element {
public:
    Words(Label& label) : Element(label) {}
    Words(const char* text) : Words(std::string(text)) {}
    Words(std::string_view text) : Words(std::string(text)) {}
    Words(std::string text);

    template <std::invocable Source>
    requires std::convertible_to<std::invoke_result_t<Source>, std::string> Words(Source source)
        : Words(std::string()) {
        auto* label = static_cast<Label*>(node().get());
        label->everyFrame([label, source] { label->setText(source()); });
    }
};

// Texts

Element text(const Words& words);
Element note(const Words& words);
Element heading(const Words& words);
Element title(const Words& words);
Element display(const Words& words);
Element tile(const Words& words);
Element ledger(const Words& words);
/// White letters on a cinnabar block.
Element seal(const Words& words);

// Containers. Pass a manager's panel first where the rules show and hide the container.

Element column(const Elements& children);
Element column(Panel& panel, const Elements& children);
Element row(const Elements& children);
Element row(Panel& panel, const Elements& children);
Element grid(int columns, const Elements& children);
/// Children on top of each other, the last one uppermost.
Element stack(const Elements& children);
Element stack(Panel& panel, const Elements& children);
Element card(const Elements& children);
Element card(const Words& caption, const Elements& children);
Element well(const Elements& children);
/// Scrolls when its children need more height than it gets.
Element scroll(const Elements& children);
Element scroll(Scroll& bar, const Elements& children);
Element spacer();
Element rule();

// Controls. A button's further lines ("升级\r\n50万铢") name its price or gain.

Element button(const Words& caption, Action action);
Element button(Button& button, const Words& caption);
Element primary(const Words& caption, Action action);
Element primary(Button& button, const Words& caption);
/// A card that can be tapped as a whole.
Element tappable(const Elements& face, Action action);
/// An emblem above a caption, for a grid of places to go.
Element entry(std::string_view emblemName, const Words& caption, Action action);
/// An emblem beside a name and a line about it, for a column of things to choose from.
Element offer(std::string_view emblemName, const Words& name, const Words& detail, Action action);

Element input(Input& input, std::string placeholder);
Element amountInput(Input& input, std::string placeholder);
Element dropdown(Dropdown& dropdown, std::vector<std::string> options, Action onChange = {});
Element slider(Slider& slider, Action onChange);
/// A control with its name to the left.
Element labelled(const Words& name, const Element& control);

// Pictures and tables

Element image(std::string art);
Element image(Image& image, std::string art);
Element emblem(std::string_view name);
Element meter(std::function<float()> share);
Element list(List& list, std::vector<List::Column> columns, std::string emptyText);

// Modal panels. Each starts hidden. Among its children, `actions` are pinned to the bottom and
// other modal panels become its sub-panels, the last one uppermost.

/// What the close control of a panel does. Escape and Back press that control too.
using Closing = std::optional<Action>;
inline Closing onClose(Action action) {
    return action;
}
inline const Closing kNoWayOut;

/// A whole page with a title bar.
Element sheet(Panel& panel, const Words& caption, const Closing& closing, const Elements& children);
/// A window with a title bar, as tall as its content, over the dimmed page.
Element popup(Panel& panel, const Words& caption, const Closing& closing, const Elements& children);
/// A bare page, for a design of its own. Its layers lie on top of each other.
Element screen(Panel& panel, const Elements& layers);
Element actions(const Elements& buttons);

} // namespace ui
