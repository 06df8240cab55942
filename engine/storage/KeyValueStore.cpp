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

bool moveAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int n = 2; isThere(aside); ++n) aside = path + ".damaged" + std::to_string(n);
    std::error_code error;
    fs::rename(path, aside, error);
    const std::string outcome = error ? "nor be moved: " + error.message() : "and is now " + aside;
    log("%s cannot be read, %s", path.c_str(), outcome.c_str());
    return !error;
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
        writable = moveAside(storePath());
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
