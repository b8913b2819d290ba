#pragma once

// The built program, played from outside with the mouse and the keyboard of an X server.

#include "Core/GameUIManager.h"
#include "Core/SaveManager.h"
#include "platform/Storage.h"
#include "platform/qt/SceneWindow.h"
#include "platform/sound/Signal.h"
#include "view/Desktop.h"
#include "view/SoundServer.h"
#include "view/Tour.h"

#include <QDeadlineTimer>
#include <QQuickItem>

/// How long a test pauses between looks at the sound server or its recording, so as not to load the machine
/// and the server whose timing it judges.
inline constexpr std::chrono::milliseconds kGlance(25);

/// Allows for two renderers that smooth their edges differently, but not for one wrong character.
inline bool looksAlike(const QImage& one, const QImage& other) {
    constexpr int kClearlyDifferent = 96;
    constexpr int kStrayPixels = 8;
    int differences = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            differences += std::abs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y))) > kClearlyDifferent;
    return differences <= kStrayPixels;
}

/// What ended the program, and what it said.
inline std::string endingOf(const Desktop& desktop) {
    return join("It ended by signal ", desktop.endingSignal(), ". It said:\n", desktop.complaints());
}

/// Plays two games in step: the program, and an understudy in this process. The understudy tells where
/// each control is and what it looks like, and the program is clicked once its screen shows the same.
class ProgramTest : public Tour {
protected:
    void clickItem(QQuickItem& item) override {
        desktop.click(awaitOnScreen(item).center());
        Tour::clickItem(item);
    }

    void enter(ui::Input& input, std::string text) override {
        Tour::enter(input, text);
        desktop.type(text);
    }

    bool escape() override {
        desktop.pressEscape();
        return Tour::escape();
    }

    QRect awaitOnScreen(const QQuickItem& item) {
        // The understudy's clock stands still, so its toasts would stay for ever.
        removeToasts();
        const QRect area = item.mapRectToScene(item.boundingRect()).toRect();
        const QImage expected = window().grabWindow().copy(area);
        desktop.waitUntil("its screen to show:\n" + screen(),
                          [&] { return looksAlike(desktop.screen().copy(area), expected); });
        return area;
    }

    /// Waits until the program has saved a day of September that is later than this one.
    SaveManager awaitSaveAfter(int day) {
        std::optional<SaveManager> save;
        desktop.waitUntil(join("a save after day ", day), [&] {
            save = SaveManager::fromBytes(
                platform::storage::read(desktop.dataFolder() + "/Config/sv_1").value_or(""));
            return save && save->日 > day;
        });
        return *save;
    }

    SoundServer& sound() { return *sound_; }

    /// Waits until more than `samples` have been heard and the music sounds at their end.
    void awaitMusic(std::size_t samples = 0) {
        desktop.waitUntil("the music", [&] {
            const std::size_t heard = sound().samplesHeard();
            if (heard <= samples + kMoment)
                return false;
            const std::vector<std::int16_t> last = sound().heard(heard - kMoment);
            return peakOf(std::span(last).first(kMoment)) > 1000;
        });
    }

    /// Moves the slider to one end, by a click there.
    void slideToEnd(ui::Slider& slider, float end) {
        const QRect area = awaitOnScreen(reveal(slider));
        desktop.click({end > 0 ? area.right() - 1 : area.left() + 1, area.center().y()});
        phone().stage.slide(slider, end);
    }

    /// The loudest of what has been heard since `samples`, over the next `duration`.
    int peakOver(std::size_t samples, std::chrono::milliseconds duration) {
        std::this_thread::sleep_for(duration);
        return peakOf(sound().heard(samples));
    }

    /// Starts a game under a sound server of its own and opens 设置 once its music plays, then silences the
    /// music there, so that anything heard after is a tap.
    void openSettingsWithTheMusicSilenced() {
        listen();
        desktop.launch();
        startGame();
        tap("设置");
        awaitMusic();
        slideToEnd(musicVolume(), 0);
    }

    /// With the music silenced in 设置 while no server played it, and a server answering now: the game's
    /// stream must come there within `patience`, and play the music as silent as it was set, a tap must be
    /// heard, and the music once it is raised again in 设置.
    void expectPlayedAsSetOnTheServer(std::chrono::milliseconds patience) {
        if (!holdsWithin(slowed(patience), [&] { return sound().streams() > 0; }))
            throw std::runtime_error("the game plays nothing on the server");
        // A server that hung plays what it missed in a burst once it goes on, and answers new streams only
        // late, too late for a tap. What it plays counts for the game only from then on.
        awaitPlayingInTime();
        // Once the volume has glided to its new level.
        const std::size_t glided = sound().samplesHeard() + platform::kSampleRate / 2;
        desktop.waitUntil("the server to play", [&] { return sound().samplesHeard() > glided; });
        EXPECT_EQ(peakOver(glided, 1s), 0);
        std::size_t heard = sound().samplesHeard();
        back();
        desktop.waitUntil("the tap sound", [&] { return peakOver(heard, 10ms) > 1000; });

        tap("设置");
        slideToEnd(musicVolume(), 1);
        heard = sound().samplesHeard();
        // Long after the tap.
        awaitMusic(heard + platform::kSampleRate / 2);
    }

    /// Waits until the server plays only as fast as time passes, as it does once it has caught up.
    void awaitPlayingInTime() {
        constexpr std::chrono::milliseconds kSpan(100);
        desktop.waitUntil("the server to play in time", [&] {
            const std::size_t before = sound().samplesHeard();
            std::this_thread::sleep_for(kSpan);
            const std::size_t played = sound().samplesHeard() - before;
            return played > 0 && played < 2 * platform::kSampleRate * kSpan.count() / 1000;
        });
    }

    /// Looks every glance until `condition` holds, for at most `patience`, and tells whether it came to hold.
    static bool holdsWithin(std::chrono::milliseconds patience, const std::function<bool()>& condition) {
        for (const QDeadlineTimer deadline(patience); !condition(); std::this_thread::sleep_for(kGlance))
            if (deadline.hasExpired())
                return false;
        return true;
    }

    ui::Slider& musicVolume() { return GameUIManager::Instance->主音乐音量滑动条; }

    /// The program will play through a sound server of its own.
    void listen() {
        if (!sound_)
            desktop.hearThrough(sound_.emplace().address());
    }

    /// Starts the program, lets its music play, ends it by `end`, and checks that the music was faded out
    /// rather than cut off in the middle of a note. Gives how long the program took to end after `end`.
    std::chrono::milliseconds endWithMusicPlaying(const std::function<void()>& end, ProgramStart how = {}) {
        listen();
        const std::size_t before = sound().samplesHeard();
        desktop.launch(how);
        awaitMusic(before);
        end();
        const std::chrono::milliseconds took = desktop.awaitEnd();
        expectFadedOut(sound(), before + kMoment);
        return took;
    }

    Desktop desktop{platform::qt::SceneWindow::kDesignSize};

private:
    static constexpr std::size_t kMoment = platform::kSampleRate / 10;

    std::optional<SoundServer> sound_;
};
