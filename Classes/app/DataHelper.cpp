/*
 * Gives typed access to the settings in BQUserDefault. Each typed method passes the matching
 * member function to the set or get template, which fetches the file anew and copes with there
 * being none. setData picks the typed setter from the value's own type.
 */
#include "Classes/app/DataHelper.h"

#include "Classes/libs/kfr_extends/BQUserDefault.h"

using namespaceBQ::BQUserDefault;

namespace {

// False means either that there is no file or that the setter itself reported false. The method
// passed in must not be overloaded, or its type could not be deduced.
template <class Setter, class T>
bool set(Setter setter, const std::string& key, const T& value) {
    BQUserDefault* file = BQUserDefault::getInstance();
    return file && (file->*setter)(key.c_str(), value);
}

// Without a file the caller's fallback comes back, so a caller cannot tell that case from a
// missing key. The result is a copy, so the fallback may be a temporary.
template <class Getter, class T>
T get(Getter getter, const std::string& key, const T& fallback) {
    BQUserDefault* file = BQUserDefault::getInstance();
    return file ? (file->*getter)(key.c_str(), fallback) : fallback;
}

}  // namespace

// get_if matches the exact type held, with no conversion: an int of 1 goes to setInt and never to
// setBool. The order of the tests therefore does not matter.
bool DataHelper::setData(const std::string& key, const vx::Value& value) {
    if (const auto* number = std::get_if<int>(&value)) return setInt(key, *number);
    if (const auto* number = std::get_if<float>(&value)) return setFloat(key, *number);
    if (const auto* number = std::get_if<double>(&value)) return setDouble(key, *number);
    if (const auto* flag = std::get_if<bool>(&value)) return setBool(key, *flag);
    if (const auto* text = std::get_if<std::string>(&value)) return setString(key, *text);
    return false;
}

bool DataHelper::setInt(const std::string& key, int value) {
    return set(&BQUserDefault::setIntegerForKey, key, value);
}

int DataHelper::getInt(const std::string& key, int fallback) {
    return get(&BQUserDefault::getIntegerForKey, key, fallback);
}

bool DataHelper::setFloat(const std::string& key, float value) {
    return set(&BQUserDefault::setFloatForKey, key, value);
}

float DataHelper::getFloat(const std::string& key, float fallback) {
    return get(&BQUserDefault::getFloatForKey, key, fallback);
}

bool DataHelper::setDouble(const std::string& key, double value) {
    return set(&BQUserDefault::setDoubleForKey, key, value);
}

double DataHelper::getDouble(const std::string& key, double fallback) {
    return get(&BQUserDefault::getDoubleForKey, key, fallback);
}

bool DataHelper::setBool(const std::string& key, bool value) {
    return set(&BQUserDefault::setBoolForKey, key, value);
}

bool DataHelper::getBool(const std::string& key, bool fallback) {
    return get(&BQUserDefault::getBoolForKey, key, fallback);
}

bool DataHelper::setString(const std::string& key, const std::string& value) {
    return set(&BQUserDefault::setStringForKey, key, value);
}

std::string DataHelper::getString(const std::string& key, const std::string& fallback) {
    return get(&BQUserDefault::getStringForKey, key, fallback);
}

// Does nothing when there is no file.
void DataHelper::reset() {
    if (BQUserDefault* file = BQUserDefault::getInstance()) file->reset();
}
