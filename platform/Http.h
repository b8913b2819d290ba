#pragma once

#include "platform/Component.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Http : public Component<Http> {
public:
    struct Header {
        std::string name; ///< In lower case, however the server wrote it.
        std::string value;
    };
    using Headers = std::vector<Header>;

    virtual ~Http() = default;

    /// Makes one request, without any credentials, and waits for it. Nothing when it fails or takes too long.
    virtual std::optional<Headers> fetchHeaders(std::string_view url, std::chrono::milliseconds timeout) = 0;
};

} // namespace platform
