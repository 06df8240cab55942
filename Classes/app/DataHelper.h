#pragma once

#include "Classes/libs/SingleTon.h"
#include "Classes/libs/kfr_extends/DataInterface.h"

/// The settings of the XML file. When that cannot be created, nothing is stored.
class DataHelper : public SingleTon<DataHelper>, public namespaceBQ::DataInterface {
public:
    /// A byte or an empty value is not stored.
    bool setData(const std::string& key, const vx::Value& value) override;
    bool setInt(const std::string& key, int value) override;
    int getInt(const std::string& key, int fallback) override;
    bool setFloat(const std::string& key, float value) override;
    float getFloat(const std::string& key, float fallback) override;
    bool setDouble(const std::string& key, double value) override;
    double getDouble(const std::string& key, double fallback) override;
    bool setBool(const std::string& key, bool value) override;
    bool getBool(const std::string& key, bool fallback) override;
    bool setString(const std::string& key, const std::string& value) override;
    std::string getString(const std::string& key, const std::string& fallback) override;

    /// Forgets every setting.
    virtual void reset();
};
