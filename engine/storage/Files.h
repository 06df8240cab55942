#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

/// The resource folder and the save folder. Reading is safe on any thread.
class Files {
public:
    /// Makes the save folder when it is not there.
    void setFolders(const std::filesystem::path& resources, const std::filesystem::path& saves);

    /// A relative path counts from the resource folder.
    std::string getFullPath(const std::string& path) const;
    /// The save folder, absolute and ending in "/".
    std::string getWritablePath() const;

    /// The whole file; nothing, silently, when it cannot be read.
    std::optional<std::string> read(const std::string& path) const;
    /// Replaces the file in one go: whatever happens, it holds either the old bytes or the new.
    /// False, after a line in the log that says why, when it still holds the old.
    bool writeAtomically(const std::string& path, std::string_view bytes) const;
    /// Renames a file that cannot be read to the first free name of "PATH.damaged",
    /// "PATH.damaged2", ..., so that nothing overwrites it, and logs which. False, after a line
    /// in the log that says why, when it is still in the way.
    bool moveAside(const std::string& path) const;

private:
    std::filesystem::path resourceFolder;
    std::filesystem::path saveFolder;
};

Files& files();

}  // namespace vx
