#pragma once

#include "Core/Arithmetic.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

enum class CaravanStatus { Standby, Travelling, Held };

/// A caravan.
struct 贸易商队属性 {
    int 序号 = 0;
    Amount 携带总值 = 0;
    int 成员 = 0;
    int 护卫 = 0;
    int 目的地 = 0;
    int 到达时间 = 0;
    CaravanStatus 状态{};
    int 出发年 = 0;
    int 出发月 = 0;
    int 出发日 = 0;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(序号, 携带总值, 成员, 护卫, 目的地, 到达时间, 状态, 出发年, 出发月, 出发日);
    }
};

/// The trade caravans and the pearl shop.
class MaoYiManager : public platform::Component<MaoYiManager> {
public:
    std::vector<贸易商队属性> 我的商队列表;
    int 贸易获批出行次数 = 0;
    int 贸易影响_西域 = 0;
    int 贸易影响_塞北 = 0;
    int 贸易影响_南洋 = 0;
    int 贸易影响_东洋 = 0;
    int 宝珠 = 0;
    int 商队序号基数 = 0;

    ui::Panel 贸易界面;

    void 初始化数据();
};
