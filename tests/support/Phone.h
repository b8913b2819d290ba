/*
 * Puts the whole game on a device made of plain objects. Application, sound and network are fakes
 * that record what the game asks of them or give a fixed answer, and the clock is a field that
 * `advance` moves. `Phone` holds one of each and declares the game last, so the services are built
 * before it and destroyed after it.
 */
#pragma once

#include "Game.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Http.h"
#include "platform/Stage.h"
#include "platform/Timers.h"
#include "platform/local/LocalMediation.h"
#include "platform/local/LocalStore.h"
#include "platform/local/LocalVideoAds.h"

// Keeps copies of the addresses and log lines, since a `string_view` need not outlive the call.
// Quitting only sets a flag, so a test can go on and look at it.
struct FakeApplication : platform::Application {
    explicit FakeApplication(std::string path) : folder(std::move(path)) {}

    std::string dataFolder() const override { return folder; }
    int screenWidth() const override { return 1080; }
    void openUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    void debugLog(std::string_view line) override { debugLines.emplace_back(line); }
    void quit() override { hasQuit = true; }

    std::string folder;
    std::vector<std::string> openedUrls;
    std::vector<std::string> debugLines;
    bool hasQuit = false;
};

struct FakeAudio : platform::Audio {
    void playMusic(platform::AudioClip clip) override { music = clip.score; }
    void playTap() override { ++taps; }
    // Any channel other than Music sets the effects volume.
    void setVolume(platform::AudioChannel channel, float volume) override {
        (channel == platform::AudioChannel::Music ? musicVolume : effectsVolume) = volume;
    }

    std::string music;
    int taps = 0;
    float musicVolume = 1;
    float effectsVolume = 1;
};

// Gives the same answer to each request, whatever the address or timeout, until a test changes
// `answer`. The fixed date keeps what is read from it independent of the day on which the tests
// run.
struct FakeHttp : platform::Http {
    std::optional<Headers> fetchHeaders(std::string_view /*url*/,
                                        platform::Milliseconds /*timeout*/) override {
        return answer;
    }

    std::optional<Headers> answer = Headers{{"date", "Mon, 01 Jan 2024 12:00:00 GMT"}};
};

/// One launch of the whole game, on a phone whose clock moves only when it is told to.
struct Phone {
    /// `prepare` runs once everything exists, before the game starts and any service has answered.
    explicit Phone(std::string dataFolder, const std::function<void(Phone&)>& prepare = {});

    void advance(platform::Milliseconds time);

    platform::Milliseconds now{};
    FakeApplication application;
    FakeAudio audio;
    FakeHttp http;
    ui::Stage stage;
    // Reads `now` through `this`, so a Phone must not move once built. TestPlayer constructs it in
    // place for each launch.
    platform::Timers timers{[this] { return now; }};
    platform::local::LocalMediation mediation;
    platform::local::LocalVideoAds videoAds;
    platform::local::LocalStore store;
    Game game;
};
