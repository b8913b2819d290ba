/*
 * Builds and reads the short UTF-8 texts that the player sees or types. A parse that fails comes
 * back as an empty optional, never as part of a number.
 */
#include "Core/Text.h"

#include <charconv>

std::string_view nameAt(std::span<const std::string_view> names, int index, std::string_view otherwise) {
    return index >= 0 && index < std::ssize(names) ? names[static_cast<std::size_t>(index)] : otherwise;
}

std::string inTenThousands(Amount money) {
    return join(money / 10'000, "万铢");
}

bool isBlank(std::string_view text) {
    constexpr std::string_view kFullWidthSpace = "\u3000";
    // The full-width space takes three bytes in UTF-8, so it is matched and removed whole.
    while (text.starts_with(' ') || text.starts_with(kFullWidthSpace))
        text.remove_prefix(text.front() == ' ' ? 1 : kFullWidthSpace.size());
    return text.empty();
}

int characterCount(std::string_view text) {
    // Continuation bytes in UTF-8 have the form 10xxxxxx. Skipping them counts "万铢", six bytes
    // long, as 2.
    const auto startsCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
    return static_cast<int>(std::count_if(text.begin(), text.end(), startsCharacter));
}

std::optional<Amount> parseAmount(std::string_view typed) {
    Amount amount = 0;
    const char* const end = typed.data() + typed.size();
    const auto [stop, error] = std::from_chars(typed.data(), end, amount);
    // Requiring the parse to reach the end rejects "12a", which from_chars alone would read as 12.
    return error == std::errc() && stop == end ? std::optional(amount) : std::nullopt;
}

std::optional<Amount> parsePositive(std::string_view typed, Amount most) {
    const auto amount = parseAmount(typed);
    return amount && *amount >= 1 && *amount <= most ? amount : std::nullopt;
}
