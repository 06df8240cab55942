#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

/// A file of the save folder as it was found.
struct SavedFile {
    /// Nothing when there was no file, or when what was there had to be moved aside.
    std::optional<std::string> bytes;
    /// Something that could not be read is still in the way, so nothing may be saved over it.
    bool blocked = false;
};

/// The resource folder and the save folder. Reading is safe on any thread.
class Files {
public:
    /// Says what is wrong with the bytes of a save file, or nothing when they are sound.
    using Judge = std::function<std::string(const std::string& bytes)>;

    /// Makes the save folder when it is not there.
    void setFolders(const std::filesystem::path& resources, const std::filesystem::path& saves);

    /// A relative path counts from the resource folder.
    std::string getFullPath(const std::string& path) const;
    /// The save folder, absolute and ending in "/".
    std::string getWritablePath() const;

    /// The whole file; nothing, silently, when it cannot be read.
    std::optional<std::string> read(const std::string& path) const;
    /// The whole file, when it is a regular one or a link to one, without waiting on anything
    /// else such as a pipe. Otherwise nothing, and `problem` says what is wrong, such as "is a
    /// folder"; it stays empty when there is no file at all.
    std::optional<std::string> readRegular(const std::string& path, std::string& problem) const;
    /// The one rule for the game's save files: a file that cannot be read, is empty or that the
    /// judge finds fault with is moved aside, and the game starts afresh.
    SavedFile loadSave(const std::string& path, const Judge& judge) const;
    /// Replaces the file in one go: whatever happens, it holds either the old bytes or the new.
    /// False, after a line in the log that says why, when it still holds the old. Something other
    /// than a regular file in the place of the draft, "PATH.new", is moved aside first.
    bool writeAtomically(const std::string& path, std::string_view bytes) const;
    /// Renames a file that is of no use, for the reason given, to the first free name of
    /// "PATH.damaged", "PATH.damaged2", ..., so that nothing overwrites it, and logs which. A link
    /// is moved itself. False, after a line in the log that says why, when it is still in the way.
    bool moveAside(const std::string& path, const std::string& problem) const;

private:
    /// A regular file at the draft path, emptied, and never one that a link leads to; -1, with the
    /// reason in `problem`, when neither that nor moving aside what is there makes one.
    int openDraft(const std::string& draft, std::string& problem) const;

    std::filesystem::path resourceFolder;
    std::filesystem::path saveFolder;
};

Files& files();

}  // namespace vx
