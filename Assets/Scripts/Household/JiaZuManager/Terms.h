#pragma once

// What things cost a household and what they bring. The rules charge these and the screens show them.

#include "Core/Lookup.h"
#include "Household/JiaZuManager.h"

#include <algorithm>
#include <array>

constexpr std::string_view kHouseholdTooPoor = "家族资产钱财不足！";

// Land, by the 亩
constexpr int kFarmlandPrice = 4000;
constexpr int kFarmlandResalePrice = 1800;
constexpr int kCultivationPrice = 30;

constexpr int kHarvestMonth = 9;
constexpr int kHarvestDay = 20;

/// What one person eats in a day.
constexpr int kDailyRation = 3;

// Time spent with a member
constexpr int kMoodFromTalk = 1;
constexpr int kHealthFromCompany = 2;
constexpr int kHealthFromDoctor = 20;
constexpr int kDoctorsFee = 20;
constexpr int kHealthSpentOnAnHeir = 2;
constexpr int kRenamingFee = 200;

struct House {
    std::string_view name;
    int price; ///< Of rebuilding the house before it as this one.
    bool onlyForEmperors;
    int mostStewards;
    int mostServants;
    int mostGuards;
};

constexpr int kAnyNumberOfStaff = 999'999'999;

constexpr std::array<House, 4> kHouses{{
    {"草庐", 0, false, 0, 0, 0},
    {"民宅", 1000, false, 1, 1, 0},
    {"府邸", 3000, false, 1, 10, 5},
    {"宫殿", 6000, true, 1, kAnyNumberOfStaff, kAnyNumberOfStaff},
}};

constexpr auto isHouseLevel = platform::within<1, kHouses.size()>;

/// The most of a kind of staff that any house takes. Houses are only ever rebuilt as a bigger one.
constexpr int mostStaffOf(int House::*most) {
    int staff = 0;
    for (const House& house : kHouses)
        staff = std::max(staff, house.*most);
    return staff;
}

constexpr auto isStewardCount = platform::within<0, mostStaffOf(&House::mostStewards)>;
constexpr auto isServantCount = platform::within<0, mostStaffOf(&House::mostServants)>;
constexpr auto isGuardCount = platform::within<0, mostStaffOf(&House::mostGuards)>;

/// Null outside the levels 1 to 4.
constexpr const House* houseOfLevel(int level) {
    return rowOf(kHouses, level, 1);
}

struct StaffTerms {
    Staff staff;
    std::string_view name;
    std::string_view oneOfThem;
    std::string_view allLeave;
    int hiringFee;
    int wage;
    int JiaZuManager::*count;
    int House::*most;
    void (JiaZuManager::*hire)();
    void (JiaZuManager::*dismiss)();
};

/// In the order in which they are paid.
constexpr std::array<StaffTerms, 3> kStaffTerms{{
    {Staff::Steward, "管家", "管家", "管家已辞职回乡！", 5, 5, &JiaZuManager::我的家族_管家,
     &House::mostStewards, &JiaZuManager::雇佣管家逻辑, &JiaZuManager::解雇管家逻辑},
    {Staff::Servant, "仆役", "一名仆役", "所有仆役皆已辞职回乡！", 3, 3, &JiaZuManager::我的家族_仆役,
     &House::mostServants, &JiaZuManager::雇佣仆役逻辑, &JiaZuManager::解雇仆役逻辑},
    {Staff::Guard, "护卫", "一名护卫", "所有护卫皆已辞职回乡！", 3, 3, &JiaZuManager::我的家族_护卫,
     &House::mostGuards, &JiaZuManager::雇佣护卫逻辑, &JiaZuManager::解雇护卫逻辑},
}};

constexpr const StaffTerms& termsOf(Staff staff) {
    return kStaffTerms.at(static_cast<int>(staff) - 1);
}

/// The monthly wages of everyone of that kind.
inline Amount wagesOf(const StaffTerms& terms) {
    return Amount{terms.wage} * household().*terms.count;
}

struct MatchTerms {
    Relation relation;
    int fee; ///< For each candidate.
    int leastLife;
    int mostLife;
    int leastPrice;
    int mostPrice;
    std::string_view priceName;
    std::string_view wedding;
};

constexpr std::array<MatchTerms, 2> kMatchTerms{{
    {Relation::Wife, 50, 40, 75, 500, 1110, "聘礼", "您聘娶了一名正妻，聘礼已从家族资产中支出！"},
    {Relation::Concubine, 30, 30, 50, 300, 850, "买妾之资", "您纳了一名小妾，买妾之资已从家族资产中支出！"},
}};

constexpr const MatchTerms& termsOf(Match match) {
    return kMatchTerms.at(static_cast<int>(match) - 1);
}
