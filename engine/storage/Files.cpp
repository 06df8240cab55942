#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

/// Leaves the reason for a failure in `errno`.
bool writeDurably(const std::string& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    return ::close(file) == 0 && written;
}

}  // namespace

void Files::setFolders(const fs::path& resources, const fs::path& saves) {
    resourceFolder = fs::absolute(resources);
    saveFolder = fs::absolute(saves);
    std::error_code error;
    fs::create_directories(saveFolder, error);
    if (error)
        log("cannot make the save folder %s: %s", saveFolder.c_str(), error.message().c_str());
}

std::string Files::getFullPath(const std::string& path) const {
    return resourceFolder / path;
}

std::string Files::getWritablePath() const {
    return saveFolder / "";
}

std::optional<std::string> Files::read(const std::string& path) const {
    constexpr std::uintmax_t LARGEST_FILE = 64 << 20;
    const std::string fullPath = getFullPath(path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(fullPath, error);
    if (error || size > LARGEST_FILE) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(fullPath, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool Files::writeAtomically(const std::string& path, std::string_view bytes) const {
    const std::string draft = path + ".new";
    if (writeDurably(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    log("cannot save %s: %s", path.c_str(), std::strerror(errno));
    ::unlink(draft.c_str());
    return false;
}

bool Files::moveAside(const std::string& path) const {
    const auto isThere = [](const fs::path& candidate) {
        std::error_code ignored;
        return fs::exists(fs::symlink_status(candidate, ignored));
    };
    std::string aside = path + ".damaged";
    for (int n = 2; isThere(aside); ++n) aside = path + ".damaged" + std::to_string(n);
    std::error_code error;
    fs::rename(path, aside, error);
    const std::string outcome = error ? "nor be moved: " + error.message() : "and is now " + aside;
    log("%s cannot be read, %s", path.c_str(), outcome.c_str());
    return !error;
}

Files& files() {
    static Immortal<Files> instance;
    return *instance;
}

}  // namespace vx
