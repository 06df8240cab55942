#pragma once

#include <tinyxml2.h>

#include <memory>

#include "engine/core/Ref.h"

namespace namespaceBQ {

/// XML files whose root holds one element for each key. A file is only ever replaced as a whole, so
/// a write that fails leaves the old one.
class BQXML : public vx::Ref {
public:
    using Document = std::unique_ptr<tinyxml2::XMLDocument>;

    /// False, and nothing is written, also for a document that could not be read back.
    static bool createXMLFile(const char* path, const tinyxml2::XMLDocument* document);
    /// The document is empty when the file cannot be read or parsed. Only a regular file is read,
    /// so that nothing such as a pipe can make it wait.
    static Document loadXMLFile(const char* path);
    static bool removeXMLFile(const char* path);
    static bool isXMLFileExist(const char* path);
    /// Both are true only for a complete copy.
    static bool backupXMLFile(const char* source, const char* destination);
    static bool copyFile(const char* source, const char* destination);

    static void addDefaultHeader(tinyxml2::XMLDocument* document);

    /// Loads the file into `document`, and returns the key's element in it or null.
    static tinyxml2::XMLElement* getXMLNodeForKey(const char* path, const char* key,
                                                  tinyxml2::XMLElement*& root, Document& document);
    /// False, and the file untouched, when the value was not stored.
    static bool setValueForKey(const char* path, const char* key, const char* value);
};

}  // namespace namespaceBQ
