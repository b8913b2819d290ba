#pragma once

#include "Core/Arithmetic.h"

/// Caps a few values in every frame, so a rule may overshoot them.
class RestRictManager {
public:
    static constexpr Amount kMostWealth = 9'999'999'999'999'999;
    static constexpr int kMostPoints = 100;

    static void 判断限制();
};
