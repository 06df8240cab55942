#pragma once

#include <optional>
#include <string>

#include "Classes/libs/kfr_extends/BQXML.h"

namespace namespaceBQ {

/// Typed settings in "BQUserDefault.xml" of the save folder. Nothing is cached: every call reads
/// the file. A set is true when the value was stored.
class BQUserDefault : public BQXML {
public:
    /// Creates the file when it is not there. Something there that cannot be read or holds no XML
    /// document is moved aside first, as the key-value store does. Null when either fails.
    static BQUserDefault* getInstance();
    static void destroy();

    /// Only the exact text "true" is true.
    bool getBoolForKey(const char* key, bool fallback) const;
    int getIntegerForKey(const char* key, int fallback) const;
    float getFloatForKey(const char* key, float fallback) const;
    double getDoubleForKey(const char* key, double fallback) const;
    std::string getStringForKey(const char* key, const std::string& fallback) const;

    bool setBoolForKey(const char* key, bool value);
    bool setIntegerForKey(const char* key, int value);
    /// Fractions are written with six decimals.
    bool setFloatForKey(const char* key, float value);
    bool setDoubleForKey(const char* key, double value);
    bool setStringForKey(const char* key, const std::string& value);

    /// Deletes the file.
    void reset();

    static bool isXMLFileExist();
    static void initXMLFilePath();
    static bool createXMLFile();
    static const std::string& getXMLFilePath();

private:
    BQUserDefault() = default;

    std::optional<std::string> findText(const char* key) const;
};

}  // namespace namespaceBQ
