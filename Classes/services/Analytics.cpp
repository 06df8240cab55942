/*
 * Turns each request into a call by name on the AnalyticsJNI singleton, so the operation name,
 * argument order and result type written here have to agree with the Java side.
 */
#include "Classes/services/Analytics.h"

#include "Classes/services/ServicesJNI.h"

namespace {

AnalyticsJNI& java() {
    return *AnalyticsJNI::getInstance();
}

}  // namespace

void Analytics::sendScreenEvent(const std::string& label) {
    java().call("sendScreenEvent", label);
}

// Each overload of sendEvent has an operation name of its own, because a call finds its method by
// name alone, not by argument types.
void Analytics::sendEvent(const std::string& event, const std::string& value) {
    java().call("sendValueEvent", event, value);
}

void Analytics::sendEvent(const std::string& event, const StringMap& parameters) {
    java().call("sendMapEvent", event, parameters);
}

void Analytics::sendEvent(const std::string& category, const std::string& action,
                          const std::string& label, std::int64_t value) {
    java().call("sendActionEvent", category, action, label, value);
}

void Analytics::setDebugMode(bool debug) {
    java().call("setDebugMode", debug);
}

bool Analytics::getDebugMode() {
    return java().call<bool>("getDebugMode");
}

void Analytics::endSession() {
    java().call("endSession");
}
