#pragma once

#include "support/GameTest.h"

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

    /// Checks the layout of what is on screen at both phone sizes, and takes its picture.
    void shot(const std::string& name);
    /// The same, without first taking away the toasts.
    void shotWithToasts(const std::string& name);

    void press(ui::Button& button) override;
    void enter(ui::Input& input, std::string text) override;
    bool escape() override;

    platform::qt::SceneWindow& window() { return *window_; }
    /// Lets the window lay itself out and draw.
    void settle();
    void click(const ui::Node& node);

private:
    std::unique_ptr<platform::qt::SceneWindow> window_;
};
