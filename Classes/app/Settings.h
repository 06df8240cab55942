#pragma once

#include <string>

// Values stored as the base64 of their text: in the engine's key-value store or, with `useXml`, in
// the XML settings file. A save is true when the value reached the disk.

bool saveIntForKey(const std::string& key, int value, bool useXml = false);
/// An empty value is not stored.
bool saveStringForKey(const std::string& key, const std::string& value, bool useXml = false);

std::string readIntStringForKey(const std::string& key, int fallback, bool useXml = false);
std::string readStringForKey(const std::string& key, const std::string& fallback,
                             bool useXml = false);
