/*
 * Stores settings as text elements of one XML file and converts them to and from bool, int, float
 * and double. The getters all end in `findText`, which parses the file anew, and the setters all
 * end in `setStringForKey`, which has `BQXML` rewrite the whole file. The path and the single
 * instance live in `shared()`. A set needs a file with a root element, and `getInstance` is what
 * provides one.
 */
#include "Classes/libs/kfr_extends/BQUserDefault.h"

#include <array>
#include <charconv>
#include <limits>

#include "engine/core/Immortal.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"

using namespace vx;

namespace namespaceBQ {

namespace {

struct Shared {
    std::string path;  ///< Empty until it has been worked out.
    RefPtr<BQUserDefault> instance;
};

// Built at the first call, so it is ready even when a static initializer elsewhere asks for it.
Shared& shared() {
    static Immortal<Shared> held;
    return *held;
}

/// "%f", whatever the locale.
std::string toFixedText(double value) {
    constexpr int DECIMALS = 6;
    // The largest double has 309 digits before the point. With a sign, the point and 6 decimals
    // that makes 317 characters, and the buffer holds 308 + 6 + 4 = 318.
    std::array<char, std::numeric_limits<double>::max_exponent10 + DECIMALS + 4> text;
    char* const start = text.data();
    return {
        start,
        std::to_chars(start, start + text.size(), value, std::chars_format::fixed, DECIMALS).ptr};
}

/// What keeps the file from holding settings, if anything.
std::string faultOf(const std::string& bytes) {
    // No XML holds one, and the parser would stop there, taking the rest for nothing.
    if (bytes.find('\0') != std::string::npos) return "holds a NUL byte";
    tinyxml2::XMLDocument document;
    if (document.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS)
        return format("is not XML (%s at line %d)", document.ErrorName(), document.ErrorLineNum());
    // A text with nothing but a comment parses without error, yet has no element to put keys
    // under.
    return document.RootElement() ? "" : "has no root element";
}

}  // namespace

BQUserDefault* BQUserDefault::getInstance() {
    // Whatever is there and cannot be read, such as a file of another user's, a pipe or text that
    // is not XML, is kept aside rather than overwritten, and the game starts a fresh file.
    const SavedFile file = files().loadSave(getXMLFilePath(), faultOf);
    // Checked at every call, not just the first, so a file deleted by `reset` is created again
    // here.
    if (file.blocked || (!file.bytes && !createXMLFile())) return nullptr;
    if (!shared().instance) shared().instance = new BQUserDefault;
    return shared().instance;
}

void BQUserDefault::destroy() {
    shared().instance = nullptr;
}

std::optional<std::string> BQUserDefault::findText(const char* key) const {
    tinyxml2::XMLElement* root = nullptr;
    Document document;
    const auto* element = getXMLNodeForKey(getXMLFilePath().c_str(), key, root, document);
    // An element without text counts as not set, so the getter gives its fallback.
    if (!element || !element->GetText()) return std::nullopt;
    // The text belongs to `document`, which is freed on return, so it is copied into the result.
    return element->GetText();
}

bool BQUserDefault::getBoolForKey(const char* key, bool fallback) const {
    const auto text = findText(key);
    // The fallback is for a missing value only: a stored "1" gives false even when `fallback` is
    // true.
    return text ? *text == "true" : fallback;
}

int BQUserDefault::getIntegerForKey(const char* key, int fallback) const {
    const auto text = findText(key);
    return text ? toInt(*text) : fallback;
}

float BQUserDefault::getFloatForKey(const char* key, float fallback) const {
    return static_cast<float>(getDoubleForKey(key, fallback));
}

double BQUserDefault::getDoubleForKey(const char* key, double fallback) const {
    const auto text = findText(key);
    return text ? toDouble(*text) : fallback;
}

std::string BQUserDefault::getStringForKey(const char* key, const std::string& fallback) const {
    return findText(key).value_or(fallback);
}

bool BQUserDefault::setBoolForKey(const char* key, bool value) {
    return setStringForKey(key, value ? "true" : "false");
}

bool BQUserDefault::setIntegerForKey(const char* key, int value) {
    return setStringForKey(key, std::to_string(value));
}

bool BQUserDefault::setFloatForKey(const char* key, float value) {
    return setDoubleForKey(key, value);
}

bool BQUserDefault::setDoubleForKey(const char* key, double value) {
    // Rounds to six decimals: 0.1234567 is stored as "0.123457", and 0.0000001 as "0.000000",
    // which reads back as 0.
    return setStringForKey(key, toFixedText(value));
}

bool BQUserDefault::setStringForKey(const char* key, const std::string& value) {
    return setValueForKey(getXMLFilePath().c_str(), key, value.c_str());
}

void BQUserDefault::reset() {
    // Until the file is created again, getters give their fallbacks and setters return false.
    removeXMLFile(getXMLFilePath().c_str());
}

bool BQUserDefault::isXMLFileExist() {
    return BQXML::isXMLFileExist(getXMLFilePath().c_str());
}

void BQUserDefault::initXMLFilePath() {
    if (shared().path.empty()) shared().path = files().getWritablePath() + "BQUserDefault.xml";
}

bool BQUserDefault::createXMLFile() {
    tinyxml2::XMLDocument document;
    // The declaration must go in before the root: both calls append, and XML allows it only at the
    // start.
    addDefaultHeader(&document);
    document.InsertEndChild(document.NewElement("BQUserDefaultRoot"));
    return BQXML::createXMLFile(getXMLFilePath().c_str(), &document);
}

const std::string& BQUserDefault::getXMLFilePath() {
    initXMLFilePath();
    return shared().path;
}

}  // namespace namespaceBQ
