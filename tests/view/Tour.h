#pragma once

#include "support/GameTest.h"
#include "view/PanelRoll.h"

class QQuickItem;

namespace platform::qt {
class SceneWindow;
}

/// A game test that is played in the real window, with real clicks and keys. A Qt warning fails it.
class Tour : public GameTest {
public:
    /// Where `shot` writes its pictures; nowhere when it is empty.
    static inline std::string pictureFolder;

protected:
    Tour();
    ~Tour() override;

    /// Checks the layout of what is on screen at both phone sizes, as it is and crowded with great sums and
    /// long names, and takes its picture.
    void shot(const std::string& name);
    /// The same, without first taking away the toasts.
    void shotWithToasts(const std::string& name);

    void removeToasts();
    /// Kills the game and starts it again with the same saves, in a new window.
    void relaunch();

    void press(ui::Button& button) override;
    void enter(ui::Input& input, std::string text) override;
    void pick(ui::Dropdown& dropdown, int option) override;
    bool escape() override;

    platform::qt::SceneWindow& window() { return *window_; }
    /// Lets the window lay itself out and draw.
    void settle();
    /// The item that shows a node, scrolled into view.
    QQuickItem& reveal(const ui::Node& node);
    void click(const ui::Node& node) { clickItem(reveal(node)); }
    virtual void clickItem(QQuickItem& item);

private:
    void openWindow();
    void inspect(const std::string& name, const std::string& subfolder);

    PanelRoll roll_;
    std::unique_ptr<platform::qt::SceneWindow> window_;
};
