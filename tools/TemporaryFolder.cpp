/*
 * Makes a uniquely named folder in the system's temporary directory and removes it at the end of
 * the object's life.
 */
#include "tools/TemporaryFolder.h"

#include <cstdlib>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vexal-XXXXXX";
    // `mkdtemp` writes the final name over the X's in place.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    folder = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code to fill, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
