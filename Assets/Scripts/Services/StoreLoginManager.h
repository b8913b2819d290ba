#pragma once

#include "BuildSettings.h"
#include "platform/Component.h"
#include "platform/Store.h"
#include "platform/Widgets.h"

/// Keeps the start screen covered until a store account has passed the age check.
class StoreLoginManager : public platform::Component<StoreLoginManager> {
public:
    /// The login switch. While it is off, the store is never called.
    bool 商店登录状态 = settings::kStoreLogin;

    ui::Panel 防沉迷保护背景;
    ui::Panel 登录界面;
    ui::Panel 登录界面_未登录框;
    ui::Panel 登录界面_已登录框;
    ui::Label 登录界面_用户信息显示;

    /// Runs once the scene is built, before the first frame.
    void start();

    void 控制登录界面显示();
    void 关闭登录界面();
    void OnLoginButtonClick();
    void 登录界面_登出();

private:
    using Account = platform::Store::Account;
    using AccountAnswer = platform::Store::AccountAnswer;

    static void InitSDK();
    /// Asks for the current account. The answer is dropped if the player has logged out meanwhile.
    void awaitAccount(std::function<void(const AccountAnswer&)> resume);
    void StartCheckCompliance();
    void StartCheckCompliance(const std::string& unionId);
    static void ComplianceCallback(std::string_view unionId, platform::Store::Verdict verdict);
    void admit();
    void logOut();
    void turnAway(std::string_view reason);
    void 打开登录界面未登录框();
    void 打开登录界面已登录框(const Account& account);

    bool hasCheckedCompliance = false;
    /// The one account whose verdict counts.
    std::optional<std::string> checkedAccount_;
    int logouts_ = 0;
};
