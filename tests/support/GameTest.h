#pragma once

// What nearly every test of the game needs.

#include "Core/CityData.h"
#include "Core/LordData.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/Text.h"
#include "Core/TimeManager.h"
#include "Core/World.h"
#include "support/TestPlayer.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

/// A freshly launched game at its start screen, and a player in front of it.
class GameTest : public testing::Test, public TestPlayer {
protected:
    explicit GameTest(std::uint64_t seed = 1) : TestPlayer(seed) {}

    void TearDown() override {
        EXPECT_THAT(draws.unused(), IsEmpty()) << "scripted draws were never asked for";
    }

    static std::string today() { return TimeManager::Instance->dateText(); }
};
