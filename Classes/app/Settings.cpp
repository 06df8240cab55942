/*
 * Reads and writes settings as base64 text, with integers going through the string functions as
 * decimal text. `useXml` picks the store, so a value must be read with the same flag it was saved
 * with. The number 60, for example, is stored as "NjA=".
 */
#include "Classes/app/Settings.h"

#include "Classes/app/Base64.h"
#include "Classes/app/DataHelper.h"
#include "engine/storage/KeyValueStore.h"

using namespace namespaceBQ;
using namespace vx;

bool saveIntForKey(const std::string& key, int value, bool useXml) {
    return saveStringForKey(key, std::to_string(value), useXml);
}

bool saveStringForKey(const std::string& key, const std::string& value, bool useXml) {
    // The old value stays in place, so saving an empty text does not erase a key.
    if (value.empty()) return false;
    const std::string encoded = base64_encode(reinterpret_cast<const unsigned char*>(value.data()),
                                              static_cast<unsigned>(value.size()));
    return useXml ? DataHelper::getInstance()->setString(key, encoded)
                  : store().setString(key, encoded);
}

std::string readIntStringForKey(const std::string& key, int fallback, bool useXml) {
    return readStringForKey(key, std::to_string(fallback), useXml);
}

std::string readStringForKey(const std::string& key, const std::string& fallback, bool useXml) {
    const std::string encoded =
        useXml ? DataHelper::getInstance()->getString(key, "") : store().getString(key);
    // Empty means that nothing is stored, which holds because empty values are refused on saving.
    return encoded.empty() ? fallback : base64_decode(encoded);
}
