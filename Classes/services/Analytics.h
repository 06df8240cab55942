#pragma once

#include <cstdint>
#include <string>

#include "Classes/libs/SingleTon.h"
#include "Classes/services/ServiceTypes.h"

/// Passes events to the phone's analytics service; without one they are dropped silently.
class Analytics : public SingleTon<Analytics> {
public:
    void sendScreenEvent(const std::string& label);
    void sendEvent(const std::string& event, const std::string& value);
    void sendEvent(const std::string& event, const StringMap& parameters);
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   std::int64_t value);
    void setDebugMode(bool debug);
    bool getDebugMode();
    void endSession();
};
