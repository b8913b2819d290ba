#pragma once

#include "Core/Arithmetic.h"
#include "platform/Checked.h"
#include "platform/Component.h"
#include "platform/Widgets.h"

/// The market of pills and lucky boxes, paid from the player's own money. The goods are in Pills.h.
class ShopManager : public platform::Component<ShopManager> {
public:
    static constexpr int kLuckyBoxPrice = 198;
    static constexpr int kFreeDrawsAMonth = 1;
    static constexpr auto isFreeDraws = platform::within<0, kFreeDrawsAMonth>;

    int 免费抽奖次数 = 0;
    int 预操作购买号 = 0;

    ui::Panel 集市界面;
    ui::Panel 购买详情界面;
    ui::Input 购买输入框;

    void 初始化数据();
    void 控制集市界面显示();

    // Pills
    void 购买商品(int pillId);
    void 关闭商品购买详情界面() { 购买详情界面.hide(); }
    /// The typed quantity of a pill, unless it is no quantity or its effect might not fit the player's value.
    std::optional<Amount> typedQuantity(int pillId) const;
    void 购买详情_购买() const;
    void 购买逻辑_1001() const { buyPills(1001); }
    void 购买逻辑_1002() const { buyPills(1002); }
    void 购买逻辑_1003() const { buyPills(1003); }
    void 购买逻辑_1004() const { buyPills(1004); }
    void 购买逻辑_1005() const { buyPills(1005); }
    void 购买逻辑_1006() const { buyPills(1006); }
    void 购买逻辑_1007() const { buyPills(1007); }
    void 购买逻辑_1008() const { buyPills(1008); }
    void 购买逻辑_1009() const { buyPills(1009); }
    void 购买逻辑_1010() const { buyPills(1010); }
    void 购买逻辑_1011() const { buyPills(1011); }
    void 购买逻辑_1012() const { buyPills(1012); }

    // Lucky boxes
    static void 购买幸运宝箱();
    static void 抽取免费宝箱();
    /// Monthly.
    void renewFreeDraw() { 免费抽奖次数 = kFreeDrawsAMonth; }
    /// What the video pays for.
    void drawFreeBox();

private:
    void buyPills(int pillId) const;
    /// Pays, or says how much it would take.
    [[nodiscard]] static bool 判断货币数量(Amount cost);
    static void 购买逻辑_1013();
    /// Says so when this month's is used up.
    bool hasFreeDraw() const;
    void 抽取免费宝箱逻辑() const;
    static void 抽奖逻辑();
};
