#pragma once

#include "platform/Checked.h"
#include "platform/Component.h"

#include <array>
#include <string>
#include <string_view>

/// The noble ranks 1 to 24.
constexpr std::array<std::string_view, 24> kRankNames{
    "公士",     "上造",   "簪袅",   "不更", "大夫", "官大夫", "公大夫", "公乘",
    "五大夫",   "左庶长", "右庶长", "左更", "中更", "右更",   "少上造", "大良造",
    "驷车庶长", "大庶长", "关内侯", "亭侯", "乡侯", "县侯",   "公",     "王",
};
constexpr int kTopRank = kRankNames.size();
/// A rank, or 0 for none.
constexpr auto isRankOrNone = platform::within<0, kTopRank>;

/// What comes with the player's noble rank.
class JueWeiData : public platform::Component<JueWeiData> {
public:
    static constexpr int kIncomePerHousehold = 2;

    bool 是否加九锡 = false;
    int 食邑户数 = 0;

    void 初始化数据();
    static std::string_view 爵位计算();
    void 食邑产出() const;

    // The labels that several screens show.
    static std::string rankText();
    std::string fiefText() const;
    std::string honourText() const;
};
