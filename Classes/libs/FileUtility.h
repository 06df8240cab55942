#pragma once

#include <string>

/// Directories and files in the device's file system.
class FileUtility {
public:
    /// The folder that the game may write to.
    static std::string getStoragePath();

    /// True when a directory is at `path` afterwards. Its parent has to exist.
    static bool createDirectory(const std::string& path);
    /// The text before the last "/"; the whole path when there is none after its first two
    /// characters.
    static std::string getFileDirectory(const std::string& path);
    /// True when a regular file is there that can be opened for reading. Nothing else is opened.
    static bool isFileExist(const std::string& path);
    /// Creates the file, or empties it when it exists.
    static bool createFile(const std::string& path);

    /// Deletes a regular file, or empties a directory of its files and subdirectories. The
    /// directory itself stays, and so do links and special files, which are never followed. False
    /// when something stays that should have gone.
    static bool removeDir(const std::string& path);

    /// Joins the two with one "/".
    static std::string get_file_path(const std::string& dir, const std::string& name);
    /// Neither of these follows a symbolic link.
    static bool is_dir(const std::string& path);
    static bool is_file(const std::string& path);
};
