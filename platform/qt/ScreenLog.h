#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ui {
class Node;
class Stage;
} // namespace ui

namespace platform::qt {

/// For a test that plays the program from outside: writes to the standard error the title of each panel that
/// comes on top and each notice that is shown, so that a test that waits in vain for a screen can say what
/// the program shows instead. The program keeps one only where the test's environment asks for it.
class ScreenLog {
public:
    /// Writes what has come on screen since the last time.
    void note(ui::Stage& stage);

private:
    const ui::Node* front_ = nullptr;
    std::string title_;
    std::vector<std::weak_ptr<ui::Node>> notices_;
};

} // namespace platform::qt
