/*
 * Forwards requests about the more-games page to Java and brings the download event back. The
 * event arrives on a Java thread through reportIconsDownloaded(), which only posts it; the
 * callback and the delegate are looked up later, on the main thread.
 */
#include "Classes/services/PWXMoreGameManager.h"

#include "Classes/libs/CallIfSet.h"
#include "Classes/services/HostPages.h"
#include "Classes/services/ServicesJNI.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

using namespace vx;

namespace {

MoreGamesJNI& java() {
    return *MoreGamesJNI::getInstance();
}

std::string askForPath(std::string_view operation) {
    std::string path = java().call<std::string>(operation);
    // Logged even when the path is empty, which shows in the log that Java had no picture.
    logTagged(JNI_LOG_TAG, "----+++---%s", path.c_str());
    return path;
}

}  // namespace

void PWXMoreGameManager::show(MoreGameAnimationType type, const StringMap* parameters) {
    if (HostPages::showStandIn(HostPages::MORE_GAMES)) return;
    // The Java method takes an int and a HashMap, hence the cast and the empty map in place of
    // null.
    java().call("show", static_cast<int>(type), parameters ? *parameters : StringMap());
}

void PWXMoreGameManager::refresh() {
    // The operation "refresh" runs the Java method init.
    java().call("refresh");
}

std::vector<std::string> PWXMoreGameManager::getIconsPath() {
    return java().call<std::vector<std::string>>("getIconsPath");
}

std::string PWXMoreGameManager::getButtonImagePath() {
    return askForPath("getButtonImagePath");
}

std::string PWXMoreGameManager::getDefaultAppIconPath() {
    return askForPath("getDefaultAppIconPath");
}

std::string PWXMoreGameManager::getFirstAppIconPath() {
    return askForPath("getFirstAppIconPath");
}

std::string PWXMoreGameManager::getSmallButtonImagePath() {
    return askForPath("getSmallButtonImagePath");
}

void PWXMoreGameManager::reportIconsDownloaded() {
    // The delegate is read when the posted call runs, so a button destroyed in the meantime, which
    // has deregistered itself, is not called.
    postToMainThread([this] { onDownloadImagesFinished(); });
}

void PWXMoreGameManager::onDownloadImagesFinished() {
    logTagged(JNI_LOG_TAG, "----------->MoreGamesJNI::onDownloadImagesFinished()");
    if (downloadImagesFinished) {
        logTagged(JNI_LOG_TAG, "----------->MoreGamesJNI::downloadImagesFinished is not null");
        callIfSet(downloadImagesFinished);
    }
    if (delegate) {
        logTagged(JNI_LOG_TAG, "----------->MoreGamesJNI:delegate is not null");
        delegate->downloadImagesFinished();
    }
}
