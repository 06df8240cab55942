/*
 * Reads resources and saves whole, and writes saves through a draft that is renamed over the old
 * file. `loadSave` reads with `readRegular`, lets the judge look at the bytes and hands anything
 * faulty to `moveAside`, which `openDraft` also uses to clear the draft's place. Failures come
 * back as return values and reason texts, not as exceptions of its own. `setFolders` has to come
 * before paths are asked for, since the two folders are the only state.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

/// Anything larger is taken for damage rather than read into memory.
constexpr std::uintmax_t LARGEST_FILE = 64 << 20;

// One call may take only part: if 4 of 10 bytes are written, the next round goes on with the other
// 6. An interrupted call is repeated with nothing removed.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

// All `size` bytes or nothing: a file that ends early counts as a failure. A size of 0 gives an
// empty string without reading.
std::optional<std::string> readAll(int file, std::size_t size) {
    std::string bytes(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(file, bytes.data() + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        done += got;
    }
    return bytes;
}

std::string reasonText(int reason) {
    return std::strerror(reason);
}

/// What a thing that is not a regular file is, as a log line says it.
std::string kindOf(const struct stat& status) {
    if (S_ISLNK(status.st_mode)) return "is a link";
    if (S_ISDIR(status.st_mode)) return "is a folder";
    if (S_ISFIFO(status.st_mode)) return "is a pipe";
    if (S_ISSOCK(status.st_mode)) return "is a socket";
    return "is not a regular file";
}

/// Why a path could not be opened when something is there; empty when nothing is. Only a path
/// that was followed can be a loop of links.
std::string openingProblem(const std::string& path, int reason, bool followed) {
    // `lstat` looks at a link itself rather than its target. That is why a path that failed with
    // ENOENT and is still found here is taken for a link to nothing.
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return {};
    if (reason == ELOOP) return followed ? "is a loop of links" : "is a link";
    if (reason == ENOENT) return "is a link to nothing";
    if (S_ISREG(status.st_mode)) return "cannot be opened: " + reasonText(reason);
    return kindOf(status);
}

/// Closes a descriptor on every way out.
struct Descriptor {
    // The number is -1 after a failed open, and after `openDraft` has handed its descriptor to the
    // caller, which then has to close it.
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }
    int number;
};

}  // namespace

void Files::setFolders(const fs::path& resources, const fs::path& saves) {
    // Made absolute at once, so that a later change of the working directory does not move the
    // folders.
    resourceFolder = fs::absolute(resources);
    saveFolder = fs::absolute(saves);
    std::error_code error;
    fs::create_directories(saveFolder, error);
    if (error)
        log("cannot make the save folder %s: %s", saveFolder.c_str(), error.message().c_str());
}

std::string Files::getFullPath(const std::string& path) const {
    // An absolute path replaces the resource folder instead of being added to it.
    return resourceFolder / path;
}

std::string Files::getWritablePath() const {
    // Joining an empty name is what adds the "/" at the end.
    return saveFolder / "";
}

std::optional<std::string> Files::read(const std::string& path) const {
    const TraceZone zone([&] { return "read " + path; });
    const std::string fullPath = getFullPath(path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(fullPath, error);
    if (error || size > LARGEST_FILE) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(fullPath, std::ios::binary);
    // A read that comes up short fails the stream, so a file that shrank after it was measured
    // gives nothing rather than a tail of zeros.
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::optional<std::string> Files::readRegular(const std::string& path, std::string& problem) const {
    problem.clear();
    // Without blocking, a pipe opens at once rather than waiting for a writer; a regular file
    // reads as ever.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.number < 0) {
        problem = openingProblem(path, errno, true);
        return std::nullopt;
    }
    struct stat status {};
    // Examines the open descriptor, not the path, so the checks hold for the very file that is
    // read below, even if the path is given to another meanwhile.
    if (::fstat(file.number, &status) != 0) {
        problem = "cannot be examined: " + reasonText(errno);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = kindOf(status);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > LARGEST_FILE) {
        problem = "is larger than 64 MB";
        return std::nullopt;
    }
    // Reaching the end too early sets no `errno`. Cleared here, it stays 0 in that case and is
    // reported as EIO, not as some older error.
    errno = 0;
    std::optional<std::string> bytes = readAll(file.number, status.st_size);
    if (!bytes) problem = "cannot be read: " + reasonText(errno ? errno : EIO);
    return bytes;
}

SavedFile Files::loadSave(const std::string& path, const Judge& judge) const {
    std::string problem;
    std::optional<std::string> bytes = readRegular(path, problem);
    if (bytes && bytes->empty()) problem = "is empty";
    // With no file at all, bytes and problem are both empty: the judge is not asked, nothing is
    // moved and saving is not blocked.
    if (bytes && problem.empty()) problem = judge(*bytes);
    if (problem.empty()) return {.bytes = std::move(bytes)};
    return {.bytes = std::nullopt, .blocked = !moveAside(path, problem)};
}

int Files::openDraft(const std::string& draft, std::string& problem) const {
    // Without following a link, which could lead anywhere, and without waiting on a pipe.
    constexpr int FLAGS = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    // If something is in the way, the first try moves it aside and the second makes the draft. A
    // second obstacle ends the attempt.
    for (bool firstTry : {true, false}) {
        Descriptor file{::open(draft.c_str(), FLAGS, 0666)};
        // Kept now, because `fstat` and the calls after it may change `errno`.
        const int reason = errno;
        struct stat status {};
        if (file.number >= 0 && ::fstat(file.number, &status) == 0 && S_ISREG(status.st_mode)) {
            // Emptied only now that it is known to be a file, which a killed save may have left.
            if (::ftruncate(file.number, 0) == 0) return std::exchange(file.number, -1);
            problem = reasonText(errno);
            return -1;
        }
        const std::string inTheWay =
            file.number >= 0 ? kindOf(status) : openingProblem(draft, reason, false);
        problem = inTheWay.empty() ? reasonText(reason) : draft + " " + inTheWay;
        if (inTheWay.empty() || !firstTry || !moveAside(draft, inTheWay)) return -1;
    }
    return -1;
}

bool Files::writeAtomically(const std::string& path, std::string_view bytes) const {
    // Beside the file itself, so that the rename stays within one folder.
    const std::string draft = path + ".new";
    std::string problem;
    if (const int file = openDraft(draft, problem); file >= 0) {
        // The bytes are forced out before the rename; otherwise a crash could leave the real name
        // on a file whose contents never reached the disk.
        const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
        // `close` stands first so that the descriptor is released even when writing failed. The
        // rename runs only if all before it succeeded.
        if (::close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0)
            return true;
        problem = reasonText(errno);
        ::unlink(draft.c_str());
    }
    log("cannot save %s: %s", path.c_str(), problem.c_str());
    return false;
}

bool Files::moveAside(const std::string& path, const std::string& problem) const {
    const auto isThere = [](const fs::path& candidate) {
        std::error_code ignored;
        // Looks at the link itself, so that a name held by a link to nothing counts as taken; the
        // rename would replace it.
        return fs::exists(fs::symlink_status(candidate, ignored));
    };
    std::string aside = path + ".damaged";
    // With "a.damaged" and "a.damaged2" there, the loop stops at "a.damaged3".
    for (int n = 2; isThere(aside); ++n) aside = path + ".damaged" + std::to_string(n);
    std::error_code error;
    fs::rename(path, aside, error);
    const std::string outcome = error ? "cannot be moved: " + error.message() : "is now " + aside;
    log("%s %s, and %s", path.c_str(), problem.c_str(), outcome.c_str());
    return !error;
}

Files& files() {
    static Immortal<Files> instance;
    return *instance;
}

}  // namespace vx
