/*
 * Keeps one account, a nickname with an adult flag, in memory and in a small file. `initialise`
 * reads the file, and login, logout and the age question change the fields and then call
 * `remember` to write them back. `startComplianceCheck` decides from the same fields and sends its
 * verdict through `report`, asking the player only when nothing else settles it.
 */
#include "platform/local/LocalStore.h"

#include "platform/Application.h"
#include "platform/Kit.h"
#include "platform/Storage.h"
#include "platform/local/Service.h"

namespace platform::local {
namespace {

using namespace ui;

// The account file is one of these marks, followed by the nickname.
constexpr char kAdultMark = '+';
// The nickname "Ann" is stored as "?Ann" after login and as "+Ann" once the age is confirmed.
constexpr char kUncheckedMark = '?';

std::string accountFile() {
    return Application::Instance->dataFolder() + "/store-account";
}

struct LoginPage : Panel {
    Input nickname;
};

} // namespace

void LocalStore::initialise(std::string_view clientId, std::string_view clientToken,
                            ComplianceOptions /*options*/) {
    isAvailable = !clientId.empty() && !clientToken.empty();
    // A file with a mark alone holds no nickname and is ignored. Any first character other than
    // the adult mark counts as unchecked.
    if (const auto record = storage::read(accountFile()); record && record->size() > 1) {
        isAdult_ = record->front() == kAdultMark;
        nickname_ = record->substr(1);
    }
}

// With nobody logged in, both the account and the error stay empty, which tells that case from a
// failure. The answer is settled now and only delivered later.
void LocalStore::currentAccount(std::function<void(const AccountAnswer&)> listener) {
    AccountAnswer answer;
    if (!isAvailable)
        answer.error = "the store is not available";
    else if (nickname_)
        answer.account = {.displayName = *nickname_, .unionId = *nickname_};
    later([listener = std::move(listener), answer] { listener(answer); });
}

void LocalStore::logIn(const std::vector<std::string>& /*scopes*/, std::function<void(bool)> listener) {
    if (!isAvailable)
        return later([listener] { listener(false); });

    const auto owner = std::make_shared<LoginPage>();
    LoginPage& page = *owner;
    const auto cancel = [&page, listener] {
        closePage(page);
        listener(false);
    };
    const auto confirm = [this, &page, listener] {
        // The guest name keeps the nickname from being empty, which `initialise` would not accept
        // on the next start. The text is read before the page that holds it closes.
        nickname_ = page.nickname.text().empty() ? "游客" : page.nickname.text();
        // Each login has to pass the age check again, even under the same nickname.
        isAdult_ = false;
        remember();
        closePage(page);
        listener(true);
    };
    popup(page, "商店账号", onClose(cancel),
          {
              emblem("market").size(56).tone(Tone::Bronze),
              input(page.nickname, "昵称（可不填）"),
              note("账号只保存在本机，请勿填写真实姓名。"),
              actions({primary("授权登录", confirm)}),
          });
    openPage(owner);
}

void LocalStore::logOut() {
    nickname_.reset();
    isAdult_ = false;
    // Without a nickname, `remember` deletes the file.
    remember();
}

void LocalStore::startComplianceCheck(std::string_view unionId) {
    later([this, checked = std::string(unionId)] {
        // The order matters: a fixed verdict outranks everything, and the adult flag counts only
        // if the ID is the current nickname. With no account the comparison is unequal too, so the
        // verdict is `LoggedOut`. This is decided when the deferred work runs, so a logout in
        // between is noticed.
        if (fixedVerdict)
            report(checked, *fixedVerdict);
        else if (checked != nickname_)
            report(checked, Verdict::LoggedOut);
        else if (isAdult_)
            report(checked, Verdict::Passed);
        else
            askAge(checked);
    });
}

void LocalStore::report(std::string_view unionId, Verdict verdict) const {
    // Without a handler the verdict is dropped.
    if (handler_)
        handler_(unionId, verdict);
}

void LocalStore::askAge(const std::string& unionId) {
    const auto owner = std::make_shared<Panel>();
    const auto answer = [this, &page = *owner, unionId](Verdict verdict) {
        return [this, &page, unionId, verdict] {
            // Only `Passed` sets the flag. After `Minor` or `PageClosed` the account stays
            // unchecked, so the next check asks again.
            isAdult_ = verdict == Verdict::Passed;
            remember();
            closePage(page);
            // Comes last, so the handler finds the answer stored and the page closed.
            report(unionId, verdict);
        };
    };
    popup(*owner, "年龄确认", onClose(answer(Verdict::PageClosed)),
          {
              text("本游戏仅向成年人开放。\r\n您是否已年满十八周岁？"),
              actions(
                  {button("未满十八", answer(Verdict::Minor)), primary("已满十八", answer(Verdict::Passed))}),
          });
    openPage(owner);
}

void LocalStore::remember() const {
    const bool written =
        nickname_ ? storage::replace(accountFile(), (isAdult_ ? kAdultMark : kUncheckedMark) + *nickname_)
                  : storage::remove(accountFile());
    // A failure is only logged: the fields hold for this run, but the next start reads whatever
    // the file still contains.
    if (!written)
        Application::Instance->debugLog("The store's account file could not be changed.");
}

} // namespace platform::local
