#pragma once

#include "support/GameTest.h"

/// A lord with the detail of 河内 open, a city that he owns besides his capital.
class GovernedCity : public GameTest {
protected:
    static constexpr int kCityId = 1002;

    void SetUp() override {
        startGame(kFounder);
        city().归属势力 = kOwnFactionId;
        realm().钱 = realm().粮 = 0;
        tap("城池");
        tap("河内");
    }

    /// Taps, confirms, and gives the one toast that answers.
    std::string outcomeOf(std::string_view caption) {
        tapAndConfirm(caption);
        return toasts().size() == 1 ? toasts().front() : testing::PrintToString(toasts());
    }

    static 城池属性& city() { return *findCity(kCityId); }
    static 城池属性& capital() { return *findCity(realm().首府序号); }
    static 势力属性& realm() { return *playerFaction(); }
};
