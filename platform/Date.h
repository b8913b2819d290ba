#pragma once

#include <optional>
#include <string>

namespace platform {

/// A day of the real calendar. The default is the minimum date, which stands for "never".
struct Date {
    int year = 1;
    int month = 1;
    int day = 1;

    bool operator==(const Date&) const = default;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(year, month, day);
    }
};

/// The day, in the device's time zone, of a moment such as "Sun, 06 Nov 1994 08:49:37 GMT".
std::optional<Date> localDateOf(const std::string& webDate);

} // namespace platform
