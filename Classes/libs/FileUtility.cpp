/*
 * Wraps std::filesystem and POSIX calls so that a failure in the file system comes back as false
 * and not as an exception. Deletion is a recursion between removeEntry and emptyDirectory, which
 * goes by an entry's own type, so a symbolic link counts as a link and not as its target.
 */
#include "Classes/libs/FileUtility.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/Files.h"

namespace fs = std::filesystem;

namespace {

fs::file_type ownType(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type();
}

bool removeOne(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    return !error;
}

bool emptyDirectory(const fs::path& directory);

bool removeEntry(const fs::path& path) {
    switch (ownType(path)) {
        // A subdirectory that keeps a link is not empty, so removeOne fails on it and the result
        // is false.
        case fs::file_type::directory: return emptyDirectory(path) && removeOne(path);
        case fs::file_type::regular: return removeOne(path);
        case fs::file_type::none: return false;  // It could not even be looked at.
        // Links, pipes and devices stay and still count as success. So does a path where nothing
        // exists, as there is nothing to delete.
        default: return true;
    }
}

bool emptyDirectory(const fs::path& directory) {
    bool emptied = true;
    std::error_code error;
    for (fs::directory_iterator entry(directory, error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        // One failure does not stop the loop: the other entries are still deleted, and the result
        // remembers it.
        if (!removeEntry(entry->path())) emptied = false;
    }
    return emptied && !error;
}

}  // namespace

std::string FileUtility::getStoragePath() {
    return vx::files().getWritablePath();
}

bool FileUtility::createDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directory(path, error);
    // create_directory gives false for a directory that was there before, so the answer comes from
    // looking at the path afterwards.
    return fs::is_directory(path, error);
}

std::string FileUtility::getFileDirectory(const std::string& path) {
    constexpr std::size_t SHORTEST_DIRECTORY = 2;
    const std::size_t slash = path.rfind('/');
    // Without a slash rfind gives npos, which is not below the bound, and substr then returns the
    // whole path. "/a" has its slash at 0 and also comes back whole, while "/a/b" gives "/a".
    return slash < SHORTEST_DIRECTORY ? path : path.substr(0, slash);
}

bool FileUtility::isFileExist(const std::string& path) {
    // Opening a pipe for reading would wait for a writer, and a device may do anything.
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return false;
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return false;
    struct stat status {};
    // The path may have changed between the check and the open, so the open file itself is asked
    // again.
    const bool regular = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    ::close(file);
    return regular;
}

bool FileUtility::createFile(const std::string& path) {
    std::ofstream file(path);
    file.close();
    return file.good();
}

bool FileUtility::removeDir(const std::string& path) {
    const fs::file_type type = ownType(path);
    if (type == fs::file_type::directory) return emptyDirectory(path);
    return removeEntry(path);
}

std::string FileUtility::get_file_path(const std::string& dir, const std::string& name) {
    return dir.ends_with('/') ? dir + name : dir + '/' + name;
}

bool FileUtility::is_dir(const std::string& path) {
    return ownType(path) == fs::file_type::directory;
}

bool FileUtility::is_file(const std::string& path) {
    return ownType(path) == fs::file_type::regular;
}
