#pragma once

#include "soak/SaveSurvey.h"

#include <cstdint>

/// Many numbers of a save changed at once, each inside its range.
struct Mix {
    enum class Kind { AllAtTheTop, AllAtTheBottom, Random };
    Kind kind = Kind::Random;
    /// The draw of a random mix: the same seed makes the same file.
    std::uint64_t seed = 0;
};

/// The record with every number of the survey set as the mix says, except those that name another record
/// or that the checks between records tie to others: those keep the values that they had, or take one that
/// keeps the checks true. The reader should take the file that it makes.
SaveManager mixed(const SaveManager& sound, const SaveSurvey& survey, const Mix& mix);
