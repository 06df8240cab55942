/*
 * Keeps texts by key in memory and mirrors them to one JSON file. A reload fills the map and
 * decides whether saving is allowed. Setting a text changes the map first and then writes the
 * whole file anew, while reading a text uses the map alone.
 */
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace vx {
namespace {

using nlohmann::json;

std::string storePath() {
    return files().getWritablePath() + "progress.json";
}

}  // namespace

void KeyValueStore::reload() {
    values.clear();
    json stored;
    const auto judge = [&](const std::string& bytes) -> std::string {
        // The last argument turns exceptions off, so malformed text comes back as a discarded
        // value that the next line can test.
        stored = json::parse(bytes, nullptr, false);
        if (stored.is_discarded()) return "is not JSON";
        if (!stored.is_object() || !std::ranges::all_of(stored, &json::is_string))
            return "holds something other than texts by key";
        return "";
    };
    const SavedFile file = files().loadSave(storePath(), judge);
    writable = !file.blocked;
    if (file.bytes) stored.get_to(values);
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
    // Bytes that are not valid UTF-8 are replaced, since the default handler would throw here.
    const std::string text = json(values).dump(2, ' ', false, json::error_handler_t::replace);
    return files().writeAtomically(storePath(), text + "\n");
}

KeyValueStore& store() {
    static Immortal<KeyValueStore> instance;
    return *instance;
}

}  // namespace vx
