#pragma once

#include "Stopwatch.h"

#include "platform/qt/SceneWindow.h"
#include "support/TestPlayer.h"

#include <QEventLoop>
#include <QQuickItem>

/// A player in front of the real window. Each of his taps lasts until its frame is on the screen.
class Onlooker : public TestPlayer {
public:
    Onlooker() {
        window_.show();
        awaitFrame();
    }

    /// The seconds from the last tap to its frame.
    double delay() const { return delay_; }
    /// Where each tap so far has landed.
    const std::vector<QPoint>& touches() const { return touches_; }

protected:
    void press(ui::Button& button) override {
        awaitFrame(); // Nothing that came before is left to draw.
        if (const QQuickItem* item = window_.itemOf(button))
            touches_.push_back(item->mapToGlobal(item->boundingRect().center()).toPoint());
        const Stopwatch stopwatch;
        TestPlayer::press(button);
        awaitFrame();
        delay_ = stopwatch.seconds();
    }

private:
    void awaitFrame() {
        QEventLoop waiting;
        // Only a frame that is prepared from now on counts, not one that is already being drawn.
        QObject::connect(
            &window_, &QQuickWindow::afterSynchronizing, &waiting,
            [&] { QObject::connect(&window_, &QQuickWindow::frameSwapped, &waiting, &QEventLoop::quit); },
            static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
        window_.update();
        waiting.exec();
    }

    platform::qt::SceneWindow window_;
    double delay_ = 0;
    std::vector<QPoint> touches_;
};
