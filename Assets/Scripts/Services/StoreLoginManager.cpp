/*
 * Leads a store account through login and age check, and lifts the guard from the start screen
 * once the check is passed. An account found at the start or after a login goes to
 * StartCheckCompliance, and the store's verdict comes back to ComplianceCallback, which ends in
 * admit or turnAway. Answers may arrive late, so stale ones are weeded out: account answers by
 * logouts_, verdicts by checkedAccount_. Only admit sets hasCheckedCompliance, which the guard
 * follows in each frame.
 */
#include "Services/StoreLoginManager.h"

#include "Core/GameUIManager.h"
#include "Core/Text.h"
#include "platform/Application.h"

using platform::Application;
using platform::Store;

namespace {

constexpr std::string_view clientId = settings::kStoreClientId;
constexpr std::string_view clientToken = settings::kStoreClientToken;

} // namespace

void StoreLoginManager::start() {
    // With the switch off the method ends here, before the guard gets its rule and before InitSDK.
    if (!商店登录状态)
        return GameUIManager::Instance->开始界面_登录按钮显示.hide();
    // The guard follows the check alone, so no closing of panels can lift it.
    防沉迷保护背景.everyFrame([this] { 防沉迷保护背景.setShown(!hasCheckedCompliance); });
    // Has to come before awaitAccount, which already calls the store.
    InitSDK();
    awaitAccount([this](const AccountAnswer& answer) {
        if (!answer.error.empty())
            Application::Instance->debugLog("本地无有效用户信息");
        if (!answer.account)
            打开登录界面未登录框();
        else if (!hasCheckedCompliance)
            StartCheckCompliance();
    });
}

void StoreLoginManager::控制登录界面显示() {
    if (登录界面.isShown())
        return 关闭登录界面();
    // The panel opens in the answer and not here, because which of its two boxes to show depends
    // on the account.
    awaitAccount([this](const AccountAnswer& answer) {
        if (answer.account)
            打开登录界面已登录框(*answer.account);
        else
            打开登录界面未登录框();
    });
}

void StoreLoginManager::关闭登录界面() {
    登录界面.hide();
}

void StoreLoginManager::OnLoginButtonClick() {
    Store::Instance->logIn({"public_profile"}, [this](bool succeeded) {
        // Success brings no account with it, so StartCheckCompliance asks the store for the
        // current one.
        if (succeeded)
            return StartCheckCompliance();
        打开登录界面未登录框();
        GameUIManager::弹出提示("请重新登录！");
    });
}

void StoreLoginManager::登录界面_登出() {
    turnAway("登出完成！");
}

void StoreLoginManager::InitSDK() {
    Store::Instance->initialise(clientId, clientToken, {.offersSwitchAccount = false, .usesAgeRanges = true});
    Store::Instance->setVerdictHandler(ComplianceCallback);
}

void StoreLoginManager::awaitAccount(std::function<void(const AccountAnswer&)> resume) {
    // The count of logouts is copied when the question is asked. If it was 2 then and a logout has
    // made it 3 since, the answer is dropped and resume never runs.
    Store::Instance->currentAccount(
        [this, logouts = logouts_, resume = std::move(resume)](const AccountAnswer& answer) {
            if (logouts == logouts_)
                resume(answer);
        });
}

// Looks up the account and passes its id to the overload. Without an account it logs out, which
// also brings up the login panel; an error text is only logged.
void StoreLoginManager::StartCheckCompliance() {
    awaitAccount([this](const AccountAnswer& answer) {
        if (!answer.error.empty())
            Application::Instance->debugLog(join("获取用户信息出现异常：", answer.error));
        if (answer.account)
            StartCheckCompliance(answer.account->unionId);
        else
            logOut();
    });
}

void StoreLoginManager::StartCheckCompliance(const std::string& unionId) {
    // Lowered first, so the guard stands while the new check runs, even if an earlier one was
    // passed.
    hasCheckedCompliance = false;
    // Set before the check starts, since ComplianceCallback drops a verdict on any other id.
    checkedAccount_ = unionId;
    Store::Instance->startComplianceCheck(unionId);
}

void StoreLoginManager::ComplianceCallback(std::string_view unionId, Store::Verdict verdict) {
    // Drops verdicts on an account checked earlier or logged out since. After logOut the optional
    // is empty and equals no id at all, so a second verdict after a refusal gives no second
    // notice.
    if (unionId != Instance->checkedAccount_)
        return;
    switch (verdict) {
    case Store::Verdict::Passed: return Instance->admit();
    case Store::Verdict::LoggedOut:
    case Store::Verdict::CheckFailed: return Instance->turnAway("请重新登录！");
    case Store::Verdict::SwitchingAccount:
    case Store::Verdict::PageClosed: return Instance->turnAway("您关闭了界面，请重新登录！");
    case Store::Verdict::Minor: return Instance->turnAway("您是未成年人，无法进入游戏！");
    // Other verdicts leave the guard and the checked account as they are, so a later verdict on
    // the same account still counts.
    default: return Application::Instance->debugLog("其他可选回调");
    }
}

void StoreLoginManager::admit() {
    hasCheckedCompliance = true;
    关闭登录界面();
    GameUIManager::弹出提示("登录完成！");
}

void StoreLoginManager::logOut() {
    Store::Instance->logOut();
    // Makes stale every account answer that is still on its way.
    ++logouts_;
    checkedAccount_.reset();
    打开登录界面未登录框();
}

// A refusal logs out as well, so the next try starts from the login box.
void StoreLoginManager::turnAway(std::string_view reason) {
    logOut();
    GameUIManager::弹出提示(reason);
}

// Failed logins, logouts and missing accounts all end here, and the guard is back at the next
// frame.
void StoreLoginManager::打开登录界面未登录框() {
    // A check is passed by an account, and lapses with it.
    hasCheckedCompliance = false;
    登录界面.show();
    登录界面_已登录框.hide();
    登录界面_未登录框.show();
}

void StoreLoginManager::打开登录界面已登录框(const Account& account) {
    登录界面.show();
    登录界面_未登录框.hide();
    登录界面_已登录框.show();
    登录界面_用户信息显示.setText(join("用户名称：<color=black>", account.displayName,
                                       "</color>\r\n用户渠道：<color=black>", settings::kStoreName,
                                       "</color>"));
}
