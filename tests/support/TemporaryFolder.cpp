/*
 * Makes a folder of its own under the system's temporary directory and deletes it afterwards.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "orvelle-XXXXXX") {
    // `mkdtemp` writes the final name over the X's in place, so `path_` then holds the real path.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
