#pragma once

#include <map>
#include <string>

namespace vx {

/// Texts by key, kept in one file of the save folder.
class KeyValueStore {
public:
    /// Reads the file. One that cannot be read or understood is moved aside, never overwritten.
    void reload();

    /// Empty when there is none.
    std::string getString(const std::string& key) const;
    /// Whether it reached the disk. If not, it still holds until the game ends.
    bool setString(const std::string& key, const std::string& value);

private:
    std::map<std::string, std::string> values;
    bool writable = true;  ///< False while an unreadable file is in the way.
};

KeyValueStore& store();

}  // namespace vx
