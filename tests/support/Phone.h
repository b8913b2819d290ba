#pragma once

#include "Game.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Stage.h"
#include "platform/Timers.h"
#include "platform/local/LocalMediation.h"
#include "platform/local/LocalVideoAds.h"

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
    void setVolume(platform::AudioChannel channel, float volume) override {
        (channel == platform::AudioChannel::Music ? musicVolume : effectsVolume) = volume;
    }

    std::string music;
    int taps = 0;
    float musicVolume = 1;
    float effectsVolume = 1;
};

/// One launch of the whole game, on a phone whose clock moves only when it is told to.
struct Phone {
    explicit Phone(std::string dataFolder);

    void advance(platform::Milliseconds time);

    platform::Milliseconds now{};
    FakeApplication application;
    FakeAudio audio;
    ui::Stage stage;
    platform::Timers timers{[this] { return now; }};
    platform::local::LocalMediation mediation;
    platform::local::LocalVideoAds videoAds;
    Game game;
};
