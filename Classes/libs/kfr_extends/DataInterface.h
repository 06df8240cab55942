#pragma once

#include <string>

#include "engine/core/Value.h"

namespace namespaceBQ {

/// Typed settings by key. A set is true when the value was stored, and a get gives `fallback` when
/// none is.
class DataInterface {
public:
    virtual ~DataInterface() = default;

    virtual bool setData(const std::string& key, const vx::Value& value) = 0;
    virtual bool setInt(const std::string& key, int value) = 0;
    virtual int getInt(const std::string& key, int fallback) = 0;
    virtual bool setFloat(const std::string& key, float value) = 0;
    virtual float getFloat(const std::string& key, float fallback) = 0;
    virtual bool setDouble(const std::string& key, double value) = 0;
    virtual double getDouble(const std::string& key, double fallback) = 0;
    virtual bool setBool(const std::string& key, bool value) = 0;
    virtual bool getBool(const std::string& key, bool fallback) = 0;
    virtual bool setString(const std::string& key, const std::string& value) = 0;
    virtual std::string getString(const std::string& key, const std::string& fallback) = 0;
};

}  // namespace namespaceBQ
