#pragma once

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
