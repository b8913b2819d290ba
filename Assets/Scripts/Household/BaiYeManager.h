#pragma once

#include "Core/Arithmetic.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

/// A deposit in one of the two banks.
struct 钱庄属性 {
    int 序号 = 0;
    Amount 存款额 = 0;
    int 存入年份 = 0;
    int 存入月份 = 0;
    int 存入日份 = 0;
    int 到期年份 = 0;
    bool 是否可取 = false;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(序号, 存款额, 存入年份, 存入月份, 存入日份, 到期年份, 是否可取);
    }
};

/// The hundred trades: hospital, banks, loans, arena and markets.
class BaiYeManager : public platform::Component<BaiYeManager> {
public:
    std::vector<钱庄属性> 系统钱庄存款列表;
    std::vector<钱庄属性> 商业钱庄存款列表;
    int 存款序号基数 = 0;
    Amount 借款抵押农田数 = 0;
    Amount 借款剩余还款钱数 = 0;
    int 借款剩余还款天数 = 0;
    int 擂台比武次数 = 0;

    ui::Panel 百业界面;

    void 初始化数据();
};
