/*
 * Reads, replaces and removes whole files, reporting file errors as false or an empty optional.
 * `replace` works through `writeAndFlush` and `writeAll` on a draft beside the target, and renames
 * it only once it is completely flushed. No state is kept between calls.
 */
#include "platform/Storage.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace platform::storage {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = std::uintmax_t{64} << 20;

// One `write` may take only part of the bytes, so the view shrinks by what was taken and the rest
// is tried again. A call interrupted by a signal is repeated.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

bool writeAndFlush(const std::string& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return false;
    const bool flushed = writeAll(file, bytes) && ::fsync(file) == 0;
    // `close` stands first so that the descriptor is released even when writing or flushing has
    // failed.
    return ::close(file) == 0 && flushed;
}

} // namespace

bool exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> read(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > kLargestFile)
        return std::nullopt;
    // An empty file gives an empty string, not `nullopt`. A file that got shorter since its size
    // was taken fails the read.
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool replace(const std::string& path, std::string_view bytes) {
    std::error_code error;
    // The error is ignored here: without the folder, opening the draft fails and the result is
    // false.
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string draft = path + ".new";
    if (writeAndFlush(draft, bytes) && ::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(draft.c_str());
    return false;
}

bool remove(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    // A file that was already missing sets no error, so this is true for it too.
    return !error;
}

} // namespace platform::storage
