#pragma once

#include "platform/Store.h"

namespace platform::local {

/// A store that needs no network. An account is a nickname, and the age check takes the player's word.
/// Both are remembered in the data folder until the player logs out.
class LocalStore : public Store {
public:
    void initialise(std::string_view clientId, std::string_view clientToken,
                    ComplianceOptions options) override;

    void currentAccount(std::function<void(const AccountAnswer&)> listener) override;
    void logIn(const std::vector<std::string>& scopes, std::function<void(bool succeeded)> listener) override;
    void logOut() override;

    void setVerdictHandler(VerdictHandler handler) override { handler_ = handler; }
    void startComplianceCheck(std::string_view unionId) override;

    void report(std::string_view unionId, Verdict verdict) const;

    /// False until it is initialised. Without it, queries and logins fail.
    bool isAvailable = false;
    /// When set, every age check ends in this verdict without asking.
    std::optional<Verdict> fixedVerdict;

private:
    void askAge(const std::string& unionId);
    void remember() const;

    VerdictHandler handler_ = nullptr;
    std::optional<std::string> nickname_;
    bool isAdult_ = false;
};

} // namespace platform::local
