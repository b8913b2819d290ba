#include "Game.h"
#include "Scene/Scene.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "platform/local/LocalMediation.h"
#include "platform/local/LocalStore.h"
#include "platform/local/LocalVideoAds.h"
#include "platform/qt/EndRequests.h"
#include "platform/qt/PulseAudio.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtHttp.h"
#include "platform/qt/QtTimers.h"
#include "platform/qt/SceneWindow.h"
#include "platform/qt/ScreenLog.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    using namespace platform::qt;

    QGuiApplication qt(argc, argv);
    QGuiApplication::setApplicationName("Orvelle");
    // Before the first note, so that the music of a game ended at any moment fades out.
    EndRequests endRequests;

    QtApplication application;
    PulseAudio audio;
    platform::Random random;
    ui::Stage stage;
    QtTimers timers;
    QtHttp http;
    platform::local::LocalMediation mediation;
    platform::local::LocalVideoAds videoAds;
    platform::local::LocalStore store;

    Game game;
    scene::build();
    game.start();
    // The services answer before the window opens, so the banner is part of the first layout.
    timers.runDue();

    SceneWindow window;
    endRequests.watch(window);
    QObject::connect(&window, &SceneWindow::presented, [&] { timers.rearm(); });
    ScreenLog screenLog;
    if (qEnvironmentVariableIsSet("ORVELLE_LOG_SCREENS")) {
        QObject::connect(&window, &SceneWindow::presented, [&] { screenLog.note(stage); });
        screenLog.note(stage);
    }
    timers.rearm();
    window.show();
    const int status = QGuiApplication::exec();
    // However the game ends, its music ends with a fade rather than a click.
    window.hide();
    audio.fadeOut();
    endRequests.passOnSignal();
    return status;
}
