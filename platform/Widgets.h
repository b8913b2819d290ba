#pragma once

#include "platform/Action.h"
#include "platform/Node.h"

namespace ui {

class Button;

/// A container. A modal one blocks everything beneath it while it is shown.
class Panel : public Node {
public:
    Panel() : Node(Kind::Panel) {}

    bool modal = false;
    /// What Escape and Back press while this panel is in front; null where there is no such way out.
    Button* closeControl = nullptr;
};

/// A text. Its only markup is `<color=…>…</color>`.
class Label : public Node {
public:
    Label() : Node(Kind::Label) {}

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void append(std::string_view text) {
        text_ += text;
        touch();
    }

private:
    std::string text_;
};

/// Anything that can be tapped. Its children are its face.
class Button : public Node {
public:
    Button() : Node(Kind::Button) {}

    /// Adds a handler; they run in the order of adding.
    void onTap(Action handler) { handlers_.push_back(std::move(handler)); }
    virtual void press() {
        for (const Action& handler : handlers_)
            handler();
    }

    bool repeatsWhileHeld() const { return repeats_; }
    void setRepeatsWhileHeld(bool repeats) { change(repeats_, repeats); }

protected:
    explicit Button(Kind kind) : Node(kind) {}

private:
    std::vector<Action> handlers_;
    bool repeats_ = false;
};

class Input : public Node {
public:
    Input() : Node(Kind::Input) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { change(text_, std::move(text)); }
    void clear() { setText({}); }

    std::string placeholder;
    bool digitsOnly = false;

private:
    std::string text_;
};

class Dropdown : public Node {
public:
    Dropdown() : Node(Kind::Dropdown) {}

    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> options) { change(options_, std::move(options)); }
    /// The index of the chosen option.
    int value() const { return value_; }
    void setValue(int value) { change(value_, value); }

    /// Runs when the player chooses, not when the game sets the value.
    Action onChange;

private:
    std::vector<std::string> options_;
    int value_ = 0;
};

/// A share from 0 to 1, shown as a bar.
class Meter : public Node {
public:
    Meter() : Node(Kind::Meter) {}

    float value() const { return value_; }
    void setValue(float value) { change(value_, value > 1 ? 1.0F : value > 0 ? value : 0.0F); }

protected:
    explicit Meter(Kind kind) : Node(kind) {}

private:
    float value_ = 0;
};

/// A share that the player sets. It starts full.
class Slider : public Meter {
public:
    Slider() : Meter(Kind::Slider) { setValue(1); }

    Action onChange;
};

/// A picture from Assets/Art, named without ".svg". Its tone tints whatever it draws in `currentColor`.
class Image : public Node {
public:
    Image() : Node(Kind::Image) {}

    const std::string& art() const { return art_; }
    void setArt(std::string art) { change(art_, std::move(art)); }

private:
    std::string art_;
};

/// A scroll bar together with the area that it scrolls.
class Scroll : public Node {
public:
    static constexpr float kTop = 1;
    /// Past the lower limit of 0, so the newest line of a log is in view however the log has grown.
    static constexpr float kPastEnd = -1.5F;

    Scroll() : Node(Kind::Scroll) {}

    float value() const { return value_; }
    /// Counts the calls of `setValue`: each one scrolls, wherever the player has dragged to since.
    unsigned jumps() const { return jumps_; }
    void setValue(float value) {
        value_ = value;
        ++jumps_;
        touch();
    }

protected:
    explicit Scroll(Kind kind) : Node(kind) {}

private:
    float value_ = kTop;
    unsigned jumps_ = 0;
};

/// One line of a list, with a text for each column.
class Row : public Button {
public:
    explicit Row(std::vector<std::string> texts) : Button(Kind::Row), cells(std::move(texts)) {}

    const std::vector<std::string> cells;
};

/// A table whose children are rows. It keeps its scroll position when they are replaced.
class List : public Scroll {
public:
    struct Column {
        std::string heading;
        float weight = 1;
    };

    List() : Scroll(Kind::List) {}

    std::vector<Column> columns;
    std::string emptyText;
};

/// Makes copies of a `Widget`. The scene says how a copy is arranged; a row needs no arranging.
template <class Widget>
class Template {
public:
    template <class... Arguments>
    Widget& copyInto(Node& parent, Arguments&&... arguments) const {
        const auto copy = std::make_shared<Widget>(std::forward<Arguments>(arguments)...);
        if (arrange)
            arrange(*copy);
        copy->show();
        parent.add(copy);
        return *copy;
    }

    std::function<void(Widget&)> arrange;
};

} // namespace ui
