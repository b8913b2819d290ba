#include "Game.h"
#include "Scene/Scene.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtAudio.h"
#include "platform/qt/QtTimers.h"
#include "platform/qt/SceneWindow.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    using namespace platform::qt;

    QGuiApplication qt(argc, argv);
    QGuiApplication::setApplicationName("Orvelle");

    QtApplication application;
    QtAudio audio;
    platform::Random random;
    ui::Stage stage;
    QtTimers timers;

    Game game;
    scene::build();
    game.start();

    SceneWindow window;
    QObject::connect(&window, &SceneWindow::presented, [&] { timers.rearm(); });
    timers.rearm();
    window.show();
    return QGuiApplication::exec();
}
