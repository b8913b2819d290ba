#pragma once

#include "platform/Component.h"

#include <string_view>

/// Where the money of the salary goes. Its grain always goes to the household.
enum class SalaryChannel { Household, OwnPurse };

/// The player's office: its grades, its salary and its affairs.
class GuanZhiManager : public platform::Component<GuanZhiManager> {
public:
    SalaryChannel 俸禄收取渠道 = SalaryChannel::Household;
    int 官员待办事务 = 0;
    int 领导待办事务 = 0;

    void 初始化数据();
    static std::string_view 官职显示返回值();
};
