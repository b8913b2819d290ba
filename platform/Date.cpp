/*
 * Turns a web date in GMT into the day that the device's time zone has at that moment, or into
 * nothing when the text is malformed or names a day that does not exist.
 */
#include "platform/Date.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace platform {
namespace {

Date dateOf(const std::tm& time) {
    constexpr int kFirstYear = 1900;
    return {time.tm_year + kFirstYear, time.tm_mon + 1, time.tm_mday};
}

} // namespace

std::optional<Date> localDateOf(const std::string& webDate) {
    std::istringstream text(webDate);
    text.imbue(std::locale::classic());
    std::tm time{};
    std::string zone;
    if (!(text >> std::get_time(&time, "%a, %d %b %Y %H:%M:%S") >> zone) || zone != "GMT")
        return std::nullopt;

    const Date written = dateOf(time);
    // The parser takes each field by itself, so 31 Feb 2023 gets this far, and timegm would turn
    // it into 3 March.
    if (!(std::chrono::year(written.year) / written.month / written.day).ok())
        return std::nullopt;

    const std::time_t moment = ::timegm(&time);
    ::tzset(); // The device may have changed its time zone since the last call.
    return ::localtime_r(&moment, &time) ? std::optional(dateOf(time)) : std::nullopt;
}

} // namespace platform
