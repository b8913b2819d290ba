/*
 * Builds the node trees of the interface out of nested calls. Each building function makes a node,
 * or takes a widget that the caller already has, then styles it and adds its children; nearly all
 * containers go through arrange(). Arguments are built before the call that takes them, so a
 * parent can inspect its finished children, and titledLayers() sorts them by their modal flag and
 * their look. What changes while the game runs, such as visibility, tone or a meter's value, is
 * asked for again by a callback on every frame.
 */
#include "platform/Kit.h"

namespace ui {
namespace {

// The side of the close button, and the height that a title bar keeps without one.
constexpr int kTapTarget = 44;
constexpr int kEmblemSize = 34;
constexpr int kNameColumnWidth = 76;

template <class Widget>
Element make() {
    return Element(std::make_shared<Widget>());
}

// Casts to a reference, so an element that holds another kind of node throws std::bad_cast instead
// of giving null.
template <class Widget>
Widget& widgetOf(const Element& element) {
    return dynamic_cast<Widget&>(*element.node());
}

// Replaces only the layout and the column count; the rest of the style that the node already has
// is kept. Only grid() passes a column count of its own.
Element arrange(const Element& container, Layout layout, const Elements& children, int columns = 1) {
    Node& node = *container.node();
    Style style = node.style();
    style.layout = layout;
    style.columns = columns;
    node.setStyle(std::move(style));
    for (const Element& child : children)
        node.add(child.node());
    return container;
}

Element makeButton(Action action) {
    Element element = make<Button>();
    widgetOf<Button>(element).onTap(std::move(action));
    return element;
}

Element captioned(const Element& button, Look look, const Words& caption) {
    const Tone tone = look == Look::Primary ? Tone::Paper : Tone::Ink;
    return arrange(button, Layout::Column, {caption.look(Look::Caption).tone(tone).centered()})
        .look(look)
        .padding(Space::Tight);
}

// The flag tells an enclosing sheet or popup to lift this panel out of its scrolling body and make
// it a layer of its own. The panel starts hidden, so something has to show it.
Element modal(Panel& panel, Look look, const Elements& layers) {
    panel.modal = true;
    return stack(panel, layers).look(look).hidden();
}

Element titleBar(Panel& panel, const Words& caption, const Closing& closing) {
    Elements bar{
        make<Panel>().look(Look::Solid).tone(Tone::Cinnabar).width(5).height(22).place(Align::Center),
        title(caption)};
    if (closing) {
        const Element close = makeButton(*closing).look(Look::Close).place(Align::Start);
        // The button has no caption, so it gets its name here.
        close.node()->name = "关闭";
        // This is a plain pointer: the button itself is kept by the bar that it is added to.
        panel.closeControl = &widgetOf<Button>(close);
        bar.push_back(close.size(kTapTarget));
    } else {
        // Keeps the bar as high as one with a close button, so the title sits at the same height
        // in both.
        bar.push_back(make<Panel>().width(1).height(kTapTarget));
    }
    return row(bar);
}

/// The layers of a titled panel: first its window, then its sub-panels.
Elements titledLayers(Panel& panel, const Words& caption, const Closing& closing, const Elements& children) {
    // Given a card, a row from actions() and a popup, the body gets the card, the footers the row
    // and the layers the popup. The window then holds the title bar, the scrolling card and the
    // row below it, and the result is the window followed by the popup. Order within each group is
    // kept.
    Elements body;
    Elements footers;
    Elements layers;
    for (const Element& child : children) {
        const Panel* childPanel = as<Panel>(child.node().get());
        if (childPanel && childPanel->modal)
            layers.push_back(child);
        else
            (child.node()->style().look == Look::Footer ? footers : body).push_back(child);
    }
    Elements window{column({titleBar(panel, caption, closing), rule()}).gap(Space::None), scroll(body)};
    window.insert(window.end(), footers.begin(), footers.end());
    // The window has to come first: popup() takes the front layer to be the window and frames it.
    layers.insert(layers.begin(), column(window).padding(Space::Normal));
    return layers;
}

} // namespace

Element Element::hidden() const {
    node_->hide();
    return *this;
}

Element Element::shownWhen(std::function<bool()> condition) const {
    // The callback belongs to the node, so it holds a plain pointer; a shared one would make the
    // node keep itself alive.
    node_->everyFrame(
        [node = node_.get(), condition = std::move(condition)] { node->setShown(condition()); });
    return *this;
}

Element Element::tonedBy(std::function<Tone()> tone) const {
    node_->everyFrame([node = node_.get(), tone = std::move(tone)] { node->setTone(tone()); });
    return *this;
}

// Works on buttons only; the cast throws for any other element. The condition is asked on every
// frame, so the repeating stops once nothing more can be done, even while the button is held.
Element Element::repeatingWhileHeld(std::function<bool()> hasMore) const {
    Button& button = widgetOf<Button>(*this);
    button.everyFrame([&button, hasMore = std::move(hasMore)] { button.setRepeatsWhileHeld(hasMore()); });
    return *this;
}

Words::Words(std::string text) : Element(make<Label>()) {
    widgetOf<Label>(*this).setText(std::move(text));
}

Element text(const Words& words) {
    return words.look(Look::Plain);
}

Element note(const Words& words) {
    return words.look(Look::Note).tone(Tone::Muted);
}

Element heading(const Words& words) {
    return words.look(Look::Heading);
}

Element title(const Words& words) {
    return words.look(Look::Title);
}

Element display(const Words& words) {
    return words.look(Look::Display).centered();
}

Element tile(const Words& words) {
    return words.look(Look::Tile).centered();
}

Element ledger(const Words& words) {
    return words.look(Look::Ledger);
}

Element seal(const Words& words) {
    return column({text(words).tone(Tone::Paper).centered()})
        .look(Look::Solid)
        .tone(Tone::Cinnabar)
        .padding(Space::Tight)
        .place(Align::Center)
        .snug();
}

Element column(const Elements& children) {
    return arrange(make<Panel>(), Layout::Column, children);
}

// The overloads that take a panel arrange the caller's own one, which lets the caller go on using
// it, for instance to show or hide it later.
Element column(Panel& panel, const Elements& children) {
    return arrange(panel, Layout::Column, children);
}

Element row(const Elements& children) {
    return arrange(make<Panel>(), Layout::Row, children);
}

Element row(Panel& panel, const Elements& children) {
    return arrange(panel, Layout::Row, children);
}

Element grid(int columns, const Elements& children) {
    return arrange(make<Panel>(), Layout::Grid, children, columns);
}

Element stack(const Elements& children) {
    return arrange(make<Panel>(), Layout::Stack, children);
}

Element stack(Panel& panel, const Elements& children) {
    return arrange(panel, Layout::Stack, children);
}

Element card(const Elements& children) {
    return column(children).look(Look::Card).padding(Space::Normal);
}

Element card(const Words& caption, const Elements& children) {
    Elements content{heading(caption).tone(Tone::Bronze)};
    content.insert(content.end(), children.begin(), children.end());
    return card(content);
}

Element well(const Elements& children) {
    return column(children).look(Look::Well).padding(Space::Normal);
}

Element scroll(const Elements& children) {
    return arrange(make<Scroll>(), Layout::Column, children).grow();
}

Element scroll(Scroll& bar, const Elements& children) {
    return arrange(bar, Layout::Column, children).grow();
}

Element spacer() {
    return make<Panel>().grow();
}

Element rule() {
    return make<Panel>().look(Look::Rule).height(1);
}

Element button(const Words& caption, Action action) {
    return captioned(makeButton(std::move(action)), Look::Secondary, caption);
}

// Sets no action, unlike the overload above: what a tap does is left to the owner of the button.
Element button(Button& button, const Words& caption) {
    return captioned(button, Look::Secondary, caption);
}

Element primary(const Words& caption, Action action) {
    return captioned(makeButton(std::move(action)), Look::Primary, caption);
}

Element primary(Button& button, const Words& caption) {
    return captioned(button, Look::Primary, caption);
}

Element tappable(const Elements& face, Action action) {
    return arrange(makeButton(std::move(action)), Layout::Column, face)
        .look(Look::Card)
        .padding(Space::Normal)
        .gap(Space::Tight);
}

Element entry(std::string_view emblemName, const Words& caption, Action action) {
    // These two calls come after those inside tappable(), so the tighter padding and gap replace
    // the ones set there.
    return tappable({emblem(emblemName), caption.look(Look::Caption).centered()}, std::move(action))
        .padding(Space::Tight)
        .gap(Space::None);
}

Element offer(std::string_view emblemName, const Words& name, const Words& detail, Action action) {
    const Element words = column({heading(name), note(detail)}).gap(Space::None).place(Align::Center);
    return tappable({row({emblem(emblemName), words})}, std::move(action));
}

Element input(Input& input, std::string placeholder) {
    input.placeholder = std::move(placeholder);
    return input;
}

Element amountInput(Input& input, std::string placeholder) {
    input.digitsOnly = true;
    // The parameter hides the function of the same name, hence the namespace in front.
    return ui::input(input, std::move(placeholder));
}

Element dropdown(Dropdown& dropdown, std::vector<std::string> options, Action onChange) {
    dropdown.setOptions(std::move(options));
    // Set after the options, so that filling them in cannot run the new action.
    dropdown.onChange = std::move(onChange);
    return dropdown;
}

Element slider(Slider& slider, Action onChange) {
    slider.onChange = std::move(onChange);
    return slider;
}

// The name has a fixed width, so the controls of several such rows line up below each other.
Element labelled(const Words& name, const Element& control) {
    return row({text(name).tone(Tone::Muted).width(kNameColumnWidth), control});
}

Element image(std::string art) {
    Element element = make<Image>();
    widgetOf<Image>(element).setArt(std::move(art));
    return element;
}

Element image(Image& image, std::string art) {
    image.setArt(std::move(art));
    return image;
}

Element emblem(std::string_view name) {
    return image("emblem/" + std::string(name)).size(kEmblemSize).place(Align::Center);
}

Element meter(std::function<float()> share) {
    const Element element = make<Meter>();
    Meter& bar = widgetOf<Meter>(element);
    // The reference is to the widget and not to the local element, and the callback belongs to
    // that same widget, so it does not outlive what it refers to.
    bar.everyFrame([&bar, share = std::move(share)] { bar.setValue(share()); });
    return element.tone(Tone::Jade);
}

Element list(List& list, std::vector<List::Column> columns, std::string emptyText) {
    list.columns = std::move(columns);
    list.emptyText = std::move(emptyText);
    return Element(list).grow();
}

Element sheet(Panel& panel, const Words& caption, const Closing& closing, const Elements& children) {
    return modal(panel, Look::Screen, titledLayers(panel, caption, closing, children));
}

Element popup(Panel& panel, const Words& caption, const Closing& closing, const Elements& children) {
    Elements layers = titledLayers(panel, caption, closing, children);
    // Only the window is framed and centred, within a stack whose padding keeps it off the edges.
    // The sub-panels behind it in the list stay direct layers of the panel, so the frame does not
    // confine them.
    layers.front() = stack({layers.front().look(Look::Frame).place(Align::Center)}).padding(Space::Loose);
    return modal(panel, Look::Scrim, layers);
}

// Takes its layers as they are: there is no title bar or scrolling, and nothing is sorted, so a
// modal panel must be passed as a layer of its own.
Element screen(Panel& panel, const Elements& layers) {
    return modal(panel, Look::Screen, layers);
}

Element actions(const Elements& buttons) {
    // titledLayers() knows a footer by this look and checks direct children only. A row that is
    // given another look, or is nested in a card, scrolls with the body instead.
    return row(buttons).look(Look::Footer);
}

} // namespace ui
