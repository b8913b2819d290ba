#pragma once

#include "support/GameTest.h"

#include "Faction/ShiLiManager.h"

/// A founder who holds three cities: 任城, 颍川 and, as his capital, the city that he started in.
template <class Base>
class Ruling : public Base {
protected:
    static constexpr int kRencheng = 1050;
    static constexpr int kYingchuan = 1060;

    void SetUp() override {
        this->startGame(kFounder);
        findCity(kRencheng)->归属势力 = findCity(kYingchuan)->归属势力 = kOwnFactionId;
    }

    static 势力属性& realm() { return *playerFaction(); }
    static 城池属性& capital() { return *findCity(realm().首府序号); }
    static 城池属性& rencheng() { return *findCity(kRencheng); }
    static 城池属性& yingchuan() { return *findCity(kYingchuan); }

    static void crown() { player().身份体系 = Identity::Emperor; }

    /// Taps one caption after the other.
    void open(std::initializer_list<std::string_view> path) {
        for (const std::string_view caption : path)
            this->tap(caption);
    }
};

using RulerTest = Ruling<GameTest>;
