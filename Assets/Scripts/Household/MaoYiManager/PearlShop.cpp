/*
 * Trades pearls for money or points of the player's values, one pearl at a time, by the table in
 * PearlShop.h.
 */
#include "Household/MaoYiManager/PearlShop.h"

#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Household/MaoYiManager.h"

void MaoYiManager::控制宝珠商铺界面显示() {
    宝珠商铺界面.toggle();
    if (宝珠商铺界面.isShown())
        刷新UI();
}

void MaoYiManager::宝珠兑换商品(int number) {
    if (宝珠 <= 0)
        return GameUIManager::弹出提示("您的宝珠不足！");
    // Numbers start at 1, so 2 is the second row. An unknown number returns before the pearl is
    // spent.
    const PearlGood* good = rowOf(kPearlGoods, number, 1);
    if (!good)
        return;
    --宝珠;
    if (good->stat)
        gain(player().*good->stat, good->amount);
    else
        gain(player().钱, good->amount);
    GameUIManager::弹出提示(join("兑换成功，", good->effect(), " 宝珠-1！"));
    宝珠商铺_宝珠.setText(join("宝珠：", 宝珠));
}
