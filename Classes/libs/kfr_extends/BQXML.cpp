/*
 * Reads and writes XML files in which each key is an element directly under the root. A set loads
 * the document, changes or adds one element and passes it to `createXMLFile`, which prints it,
 * parses the print as a check and only then replaces the file. No document is kept between calls,
 * so each lookup parses the file again.
 */
#include "Classes/libs/kfr_extends/BQXML.h"

#include <cstdio>

#include "Classes/libs/Assertion.h"
#include "Classes/libs/FileUtility.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

using namespace tinyxml2;
using namespace vx;

namespace namespaceBQ {

bool BQXML::createXMLFile(const char* path, const XMLDocument* document) {
    if (!document) {
        logAssertion("XMLDocument point is NULL!");
        return false;
    }
    XMLPrinter printer;
    document->Print(&printer);
    // A key that is no XML name prints without complaint, and would cost all the other keys.
    if (XMLDocument().Parse(printer.CStr()) != XML_SUCCESS) return false;
    return files().writeAtomically(files().getFullPath(path), printer.CStr());
}

// The result is never null. Callers notice a failed load by the missing root element.
BQXML::Document BQXML::loadXMLFile(const char* path) {
    auto document = std::make_unique<XMLDocument>();
    const std::string fullPath = files().getFullPath(path);
    std::string problem;
    const std::string bytes = files().readRegular(fullPath, problem).value_or("");
    if (bytes.empty())
        log("can not read xml file %s", fullPath.c_str());
    else
        document->Parse(bytes.data(), bytes.size());
    return document;
}

bool BQXML::removeXMLFile(const char* path) {
    if (std::remove(files().getFullPath(path).c_str()) == 0) return true;
    log("Error deleting file");
    return false;
}

bool BQXML::isXMLFileExist(const char* path) {
    return FileUtility::isFileExist(files().getFullPath(path));
}

bool BQXML::backupXMLFile(const char* source, const char* destination) {
    if (isXMLFileExist(source)) return copyFile(source, destination);
    log("the source file is NOT exist!");
    return false;
}

bool BQXML::copyFile(const char* source, const char* destination) {
    const std::optional<std::string> bytes = files().read(source);
    // The source is in memory before the write starts, so one that cannot be read leaves the
    // destination alone.
    return bytes && files().writeAtomically(files().getFullPath(destination), *bytes);
}

void BQXML::addDefaultHeader(XMLDocument* document) {
    document->InsertEndChild(document->NewDeclaration());
}

// The element and `root` belong to `document`, so they are valid only while the caller keeps it.
// `root` tells the null results apart: it is set when just the key is missing, and null when the
// file gave no root or `key` is null.
XMLElement* BQXML::getXMLNodeForKey(const char* path, const char* key, XMLElement*& root,
                                    Document& document) {
    root = nullptr;
    if (!key) return nullptr;
    document = loadXMLFile(path);
    root = document->RootElement();
    if (root) return root->FirstChildElement(key);
    log("read root node error in %s", files().getFullPath(path).c_str());
    return nullptr;
}

bool BQXML::setValueForKey(const char* path, const char* key, const char* value) {
    if (!value) return false;
    XMLElement* root = nullptr;
    Document document;
    XMLElement* element = getXMLNodeForKey(path, key, root, document);
    // Stopping here keeps a file that could not be loaded from being replaced by one with a single
    // key.
    if (!root) return false;
    if (!element) element = root->InsertNewChildElement(key);
    // Where a key occurs twice, the first element is changed, which is also the one that lookups
    // find.
    element->SetText(value);
    return createXMLFile(path, document.get());
}

}  // namespace namespaceBQ
