/*
 * Builds the login guard, a full screen with the ways in and out, and the popup for signing in to
 * an account. Both work on the panels of StoreLoginManager, which must exist before they are
 * built.
 */
#include "Scene/Screens.h"

#include "Core/GameUIManager.h"
#include "Services/StoreLoginManager.h"

namespace scene {
namespace {

Element guard(StoreLoginManager& login) {
    return screen(login.防沉迷保护背景, {
        image("mountains").look(Look::Cover),
        column({
            spacer(),
            display("Orvelle"),
            seal("登录并通过年龄验证后方可进入"),
            spacer(),
            spacer(),
            spacer(),
            column({
                primary("账号", &StoreLoginManager::控制登录界面显示).height(50),
                button("退出", &GameUIManager::退出游戏),
            }).width(300).place(Align::Center),
        }).padding(Space::Loose),
    });
}

// Both columns are built here, each tied to its own frame of the manager: one for a player who is
// signed out, one for a player who is signed in.
Element loginPopup(StoreLoginManager& login) {
    return popup(login.登录界面, "账号登录", onClose(&StoreLoginManager::关闭登录界面), {
        emblem("character").size(56).tone(Tone::Bronze),
        column(login.登录界面_未登录框, {
            text("请使用商店账号登录，并完成年龄验证。").centered(),
            primary("登录", &StoreLoginManager::OnLoginButtonClick),
        }),
        column(login.登录界面_已登录框, {
            well({text(login.登录界面_用户信息显示).tone(Tone::Muted)}),
            button("登出", &StoreLoginManager::登录界面_登出),
        }),
    });
}

} // namespace

// The guard comes first and so lies at the bottom. In the reverse order it would cover the popup
// that its own button opens.
Element loginScreen() {
    StoreLoginManager& login = *StoreLoginManager::Instance;
    return stack({guard(login), loginPopup(login)});
}

} // namespace scene
