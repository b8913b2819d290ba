#pragma once

#include "Core/CityData.h"

/// Something that a city buys a step at a time with its own money.
struct Improvement {
    std::string_view name;
    int 城池属性::*value;
    int step = 1;
    /// None for the walls, whose limit rises with the city's level.
    std::optional<int> limit{};
    Amount cost;
    std::string_view question;
    std::string_view success;

    int limitIn(const 城池属性& city) const;
};

namespace improvement {

constexpr Improvement kMorale{
    .name = "军心",
    .value = &城池属性::军心,
    .limit = kFullCityStat,
    .cost = 200'000,
    .question = "您确定要提升军心*1吗？这将花费城池钱财20万铢！",
    .success = "您提升了军心*1！",
};

constexpr Improvement kSupport{
    .name = "民心",
    .value = &城池属性::民心,
    .limit = kFullCityStat,
    .cost = 200'000,
    .question = "您确定要提升民心*1吗？这将花费城池钱财20万铢！",
    .success = "您提升了民心*1！",
};

constexpr Improvement kProsperity{
    .name = "繁荣",
    .value = &城池属性::繁荣值,
    .limit = kFullCityStat,
    .cost = 100'000,
    .question = "您确定要提升繁荣*1吗？这将花费城池钱财10万铢！",
    .success = "您提升了繁荣*1！",
};

constexpr Improvement kStability{
    .name = "稳定",
    .value = &城池属性::稳定值,
    .limit = kFullCityStat,
    .cost = 300'000,
    .question = "您确定要提升稳定*1吗？这将花费城池钱财30万铢！",
    .success = "您提升了稳定*1！",
};

constexpr Improvement kAgriculture{
    .name = "农业",
    .value = &城池属性::农业值,
    .limit = kMostAgriculture,
    .cost = 300'000,
    .question = "您确定要提升农业*1吗？这将花费城池钱财30万铢！",
    .success = "您提升了农业*1！",
};

constexpr Improvement kWalls{
    .name = "城防值",
    .value = &城池属性::城防值,
    .step = 100,
    .cost = 200'000,
    .question = "您确定要修缮城墙吗？这将从城池钱财支出20万，可恢复城防值*100！",
    .success = "修缮城墙成功！城池钱财-20万铢",
};

constexpr Improvement kTowers{
    .name = "箭塔数",
    .value = &城池属性::箭塔数,
    .limit = kMostTowers,
    .cost = 500'000,
    .question = "您确定要修筑箭塔吗？这将从城池钱财支出50万，可增加箭塔*1！",
    .success = "修筑箭塔成功！城池钱财-50万铢",
};

} // namespace improvement
