/*
 * Describes to JavaObject the Java methods behind each service. An entry holds the Java name, its
 * JNI signature and, where the two differ, the operation name that C++ callers pass to call().
 * Each constructor hands its table to the base class together with the helper singleton of its
 * bridge. The Java instance itself arrives later, through init() from Natives.cpp.
 */
#include "Classes/services/ServicesJNI.h"

#include <cctype>

#include "engine/core/Log.h"

using namespace vx;

namespace {

constexpr const char* TAKES_TEXT = "(Ljava/lang/String;)V";
constexpr const char* TAKES_TWO_TEXTS = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* TAKES_THREE_TEXTS =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* GIVES_TEXT = "()Ljava/lang/String;";

// Java overloads sendEvent three times, so each overload needs an operation name of its own:
// "sendMapEvent" selects the one that takes a HashMap.
constexpr JavaMethod ANALYTICS_METHODS[] = {
    {"sendEvent", TAKES_TWO_TEXTS, "sendValueEvent"},
    {"sendEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V", "sendMapEvent"},
    {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V", "sendActionEvent"},
    {"sendScreenEvent", TAKES_TEXT},
    {"setDebugMode", "(Z)V"},
    {"endSession", "()V"},
    {"getDebugMode", "()Z"},
};

// Callers pass these operation names as plain strings, so renaming one here means changing
// PWXInternalLibManager.cpp too; the compiler does not notice a mismatch.
constexpr JavaMethod SYSTEM_FUNCTION_METHODS[] = {
    {"popAlertDialog", TAKES_TEXT},
    {"makeToast", TAKES_TEXT},
    {"refreshDCIM", TAKES_TEXT},
    {"listAssetFiles", "(Ljava/lang/String;)I"},
    {"getSdCardPath", GIVES_TEXT, "getSDCardPath"},
    {"checkNetworkAvailable", "()Z"},
    {"isTablet", "()Z"},
    {"densityScale", "()F"},
    {"rateUs", "()V"},
    {"sendMailByIntent", TAKES_TWO_TEXTS, "sendEmail"},
    {"sendEmailAndFilePic", TAKES_THREE_TEXTS},
    {"endSession", "()V"},
    {"isRate", "()Z", "hasRated"},
};

constexpr JavaMethod MORE_GAMES_METHODS[] = {
    {"init", "()V", "refresh"},          {"refreshIcons", "()V"},
    {"show", "(ILjava/util/HashMap;)V"}, {"getIconsPath", "()Ljava/util/ArrayList;"},
    {"getButtonImagePath", GIVES_TEXT},  {"getDefaultAppIconPath", GIVES_TEXT},
    {"getFirstAppIconPath", GIVES_TEXT}, {"getSmallButtonImagePath", GIVES_TEXT},
};

constexpr JavaMethod NEWS_BLAST_METHODS[] = {{"doNewsBlast_always", "()V", "doNewsBlast"}};

constexpr JavaMethod PERMISSION_METHODS[] = {{"requestRuntimePermissions", "(IJ)V"}};

// The older Java class has its own names, so the tables cannot be shared: "isTablet" runs
// isTabletAvailable here, but isTablet in the table above.
constexpr JavaMethod OLDER_SYSTEM_FUNCTION_METHODS[] = {
    {"sendMailByIntent", TAKES_TWO_TEXTS, "sendEmail"},
    {"popAlertDialog", TAKES_TEXT},
    {"makeToast", TAKES_TEXT},
    {"showMoreGame", "()V"},
    {"newsBlast", "()V", "showNewsBlast"},
    {"go2MarketDetail", TAKES_TEXT},
    {"rateUs", "()V", "rating"},
    {"contactUs", "()V"},
    {"sendEmailAndAssetPic", TAKES_THREE_TEXTS},
    {"sendEmailAndFilePic", TAKES_THREE_TEXTS},
    {"getSdCardPath", GIVES_TEXT, "getSDCardPath"},
    {"checkNetworkAvailable", "()Z"},
    {"isTabletAvailable", "()Z", "isTablet"},
    {"densityScale", "()F"},
    {"endSession", "()V"},
};

}  // namespace

AnalyticsJNI::AnalyticsJNI()
    : JavaObject(*JNIHelper::getInstance(), "AnalyticsJNI", WhenOff::Silent, ANALYTICS_METHODS) {}

SystemFunctionJNI::SystemFunctionJNI()
    : JavaObject(*JNIHelper::getInstance(), "SystemFunctionJNI", WhenOff::Logged,
                 SYSTEM_FUNCTION_METHODS) {}

void SystemFunctionJNI::endSession() {
    // Logged before the call, so the line appears whatever becomes of the call.
    logTagged(JNI_LOG_TAG, "%s %s", __FILE_NAME__, "endSession");
    call("endSession");
}

MoreGamesJNI::MoreGamesJNI()
    : JavaObject(*JNIHelper::getInstance(), "MoreGamesJNI", WhenOff::Logged, MORE_GAMES_METHODS) {}

NewsBlastJNI::NewsBlastJNI()
    : JavaObject(*JNIHelper::getInstance(), "NewsBlastJNI", WhenOff::Silent, NEWS_BLAST_METHODS) {}

PermissionJNI::PermissionJNI()
    : JavaObject(*JNIHelper::getInstance(), "PermissionJNI", WhenOff::Silent, PERMISSION_METHODS) {}

SystemFunctionManager::SystemFunctionManager()
    : JavaObject(*BQ_JNI_Helper::getInstance(), "SystemFunctionManager", WhenOff::Logged,
                 OLDER_SYSTEM_FUNCTION_METHODS) {}

void SystemFunctionManager::logMissingClass() const {
    logTagged(JNI_LOG_TAG, "get BQSystemFunction class Failed!");
}

void SystemFunctionManager::logMissingMethod(const JavaMethod& method) const {
    // Logs the operation with a capital first letter, not the Java name: for sendMailByIntent the
    // line reads "get Method SendEmail id Failed!".
    logTagged(JNI_LOG_TAG, "get Method %c%s id Failed!", std::toupper(method.operation[0]),
              method.operation + 1);
}
