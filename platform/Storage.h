#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::storage {

bool exists(const std::string& path);

/// The whole file; nothing when it cannot be read, or is far larger than anything the game writes.
std::optional<std::string> read(const std::string& path);

/// Writes beside the file, flushes, then renames, so that the path always holds the old bytes or the
/// new ones. Creates the folder when it is missing.
[[nodiscard]] bool replace(const std::string& path, std::string_view bytes);

/// True when the file is gone afterwards.
[[nodiscard]] bool remove(const std::string& path);

} // namespace platform::storage
