#pragma once

#include "Core/Lookup.h"
#include "Core/PlayerData.h"

#include <array>
#include <string_view>

struct Grade {
    std::string_view civilTitle;
    std::string_view militaryTitle;
    int salaryMoney;
    int salaryGrain;
};

/// The grades of office, 1 to 13.
constexpr std::array<Grade, 13> kGrades{{
    {"羽林郎", "帐下督", 260, 240},
    {"羽林左监丞", "禆将军", 350, 290},
    {"五官侍郎", "偏将军", 480, 330},
    {"给事谒者", "牙门将军", 610, 390},
    {"常侍谒者", "平北将军", 690, 430},
    {"谏议大夫", "安西将军", 780, 490},
    {"谒者仆射", "镇南将军", 870, 520},
    {"太中大夫", "征东将军", 960, 560},
    {"光禄大夫", "前将军", 1120, 610},
    {"光禄勋", "卫将军", 1240, 660},
    {"卫尉", "车骑将军", 1350, 710},
    {"太尉", "骠骑将军", 1470, 790},
    {"丞相", "大将军", 1560, 860},
}};
constexpr int kTopGrade = kGrades.size();
/// A grade, or 0 for no office.
constexpr auto isGradeOrNone = platform::within<0, kTopGrade>;

/// A value of the player's that a promotion asks for.
struct PromotionDemand {
    std::string_view name;
    int PlayerData::*value;
    int perGrade;

    /// What it takes to rise from a grade.
    constexpr int from(int grade) const { return perGrade * grade; }
};

/// The civil or the military way through the grades.
struct CareerTrack {
    std::string_view name;
    std::string_view Grade::*title;
    std::array<PromotionDemand, 3> demands;

    /// The merit that this track earns and is judged by.
    constexpr const PromotionDemand& merit() const { return demands.front(); }
};

/// In the order of `Track`, which starts with none.
constexpr std::array<CareerTrack, 2> kCareerTracks{{
    {"文官",
     &Grade::civilTitle,
     {{{"政绩", &PlayerData::政绩值, 200},
       {"学识", &PlayerData::学识值, 50},
       {"聪慧", &PlayerData::聪慧值, 20}}}},
    {"武官",
     &Grade::militaryTitle,
     {{{"战功", &PlayerData::战功值, 200},
       {"武力", &PlayerData::武力值, 50},
       {"体力", &PlayerData::体力值, 20}}}},
}};

/// Null for `Track::None`.
constexpr const CareerTrack* careerTrack(Track track) {
    return rowOf(kCareerTracks, static_cast<int>(track), 1);
}

/// What a career builds up, and what its end takes away.
constexpr std::array<int PlayerData::*, 4> kStandings{&PlayerData::名望值, &PlayerData::功勋值,
                                                      &PlayerData::政绩值, &PlayerData::战功值};
