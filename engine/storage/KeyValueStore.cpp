#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string storePath() {
    return files().getWritablePath() + "progress.json";
}

bool isThere(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

void KeyValueStore::reload() {
    values.clear();
    writable = true;
    if (!isThere(storePath())) return;

    const json stored = json::parse(files().read(storePath()).value_or(""), nullptr, false);
    if (stored.is_object() && std::ranges::all_of(stored, &json::is_string))
        stored.get_to(values);
    else
        writable = files().moveAside(storePath());
}

std::string KeyValueStore::getString(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

bool KeyValueStore::setString(const std::string& key, const std::string& value) {
    values[key] = value;
    if (!writable) {
        log("cannot save %s: a file that cannot be read is in the way", storePath().c_str());
        return false;
    }
    const std::string text = json(values).dump(2, ' ', false, json::error_handler_t::replace);
    return files().writeAtomically(storePath(), text + "\n");
}

KeyValueStore& store() {
    static Immortal<KeyValueStore> instance;
    return *instance;
}

}  // namespace vx
