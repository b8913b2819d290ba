#pragma once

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

} // namespace platform
