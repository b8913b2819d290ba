#pragma once

#include "platform/Http.h"

#include <QNetworkAccessManager>

namespace platform::qt {

/// The window goes on drawing while it waits. The stage is busy meanwhile, and drops every tap.
class QtHttp : public Http {
public:
    std::optional<Headers> fetchHeaders(std::string_view url, std::chrono::milliseconds timeout) override;

private:
    QNetworkAccessManager network_;
};

} // namespace platform::qt
