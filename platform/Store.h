#pragma once

#include "platform/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The game store's accounts, and its age check for minors. It answers later, on the main thread.
class Store : public Component<Store> {
public:
    struct ComplianceOptions {
        bool offersSwitchAccount;
        bool usesAgeRanges;
    };

    struct Account {
        std::string displayName;
        std::string unionId;
    };

    struct AccountAnswer {
        std::optional<Account> account;
        std::string error; ///< Empty unless the query failed.
    };

    /// The store may report other codes too.
    enum class Verdict {
        Passed = 500,
        LoggedOut = 1000,
        SwitchingAccount = 1001,
        Minor = 1100,
        CheckFailed = 1200,
        PageClosed = 9002,
    };
    using VerdictHandler = void (*)(std::string_view unionId, Verdict verdict);

    virtual ~Store() = default;

    virtual void initialise(std::string_view clientId, std::string_view clientToken,
                            ComplianceOptions options) = 0;

    virtual void currentAccount(std::function<void(const AccountAnswer&)> listener) = 0;
    /// Opens the store's own page. Cancelling it counts as a failure.
    virtual void logIn(const std::vector<std::string>& scopes,
                       std::function<void(bool succeeded)> listener) = 0;
    virtual void logOut() = 0;

    virtual void setVerdictHandler(VerdictHandler handler) = 0;
    virtual void startComplianceCheck(std::string_view unionId) = 0;
};

} // namespace platform
