/*
 * Passes requests for the phone's system functions on to Java and saves pictures to an album on
 * the SD card. Most methods name an operation, which SystemFunctionJNI's table in ServicesJNI.cpp
 * maps to a Java method and its signature. The arguments and the result type given here have to
 * agree with that signature. More games and the news blast go through their own singletons
 * instead.
 */
#include "Classes/services/PWXInternalLibManager.h"

#include "Classes/libs/CallIfSet.h"
#include "Classes/libs/FileUtility.h"
#include "Classes/libs/kfr_extends/BQUtility.h"
#include "Classes/services/PWXMoreGameManager.h"
#include "Classes/services/ServicesJNI.h"
#include "engine/assets/Image.h"

namespace {

SystemFunctionJNI& java() {
    return *SystemFunctionJNI::getInstance();
}

std::string localTimeText() {
    using namespaceBQ::BQUtility;
    // Gives for example "2031-05-04 16:07:09", which sorts by time as plain text.
    return BQUtility::formatTime(BQUtility::getCurrentTimeSeconds(), "%Y-%m-%d %H:%M:%S");
}

}  // namespace

void PWXInternalLibManager::endSession() {
    // Goes through the method of SystemFunctionJNI rather than call(), so that the end of the
    // session is also logged.
    java().endSession();
}

void PWXInternalLibManager::popAlertDialog(const std::string& message) {
    java().call("popAlertDialog", message);
}

void PWXInternalLibManager::makeToast(const std::string& message) {
    java().call("makeToast", message);
}

void PWXInternalLibManager::refreshDCIM(const std::string& path) {
    java().call("refreshDCIM", path);
}

int PWXInternalLibManager::listAssetFiles(const std::string& folder) {
    return java().call<int>("listAssetFiles", folder);
}

std::string PWXInternalLibManager::getSDCardPath() {
    // This is the operation's name; the Java method behind it is spelt getSdCardPath.
    return java().call<std::string>("getSDCardPath");
}

bool PWXInternalLibManager::checkNetworkAvailable() {
    return java().call<bool>("checkNetworkAvailable");
}

bool PWXInternalLibManager::isTablet() {
    return java().call<bool>("isTablet");
}

float PWXInternalLibManager::densityScale() {
    return java().call<float>("densityScale");
}

void PWXInternalLibManager::rateUs() {
    java().call("rateUs");
}

bool PWXInternalLibManager::hasRated() {
    return java().call<bool>("hasRated");
}

void PWXInternalLibManager::sendEmail(const std::string& subject, const std::string& body) {
    // Runs sendMailByIntent on the Java side, with the subject first.
    java().call("sendEmail", subject, body);
}

void PWXInternalLibManager::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                                const std::string& picturePath) {
    java().call("sendEmailAndFilePic", subject, body, picturePath);
}

void PWXInternalLibManager::showMoreGames() {
    // No parameters are given, so Java receives an empty HashMap.
    PWXMoreGameManager::getInstance()->show(MORE_GAMES_DEFAULT);
}

void PWXInternalLibManager::doNewsBlast() {
    NewsBlastJNI::getInstance()->call("doNewsBlast");
}

bool PWXInternalLibManager::createDirectory(const std::string& path) {
    return FileUtility::createDirectory(path);
}

void PWXInternalLibManager::saveToAlbum(const vx::Image& image,
                                        const std::function<void(bool)>& callback,
                                        const std::string& folder) {
    // Also empty when the Java side is not available.
    const std::string card = getSDCardPath();
    // Without a card the album would end up in the root of the file system.
    if (card.empty()) return callIfSet(callback, false);

    const std::string album = card + "/" + folder;
    const std::string file = FileUtility::get_file_path(album, localTimeText() + ".jpg");
    // The picture is written only once the album directory exists; if either step fails, the
    // callback hears false.
    callIfSet(callback, createDirectory(album) && image.saveJpeg(file));
    // The gallery is told last, since it can only pick up a file that has been written.
    refreshDCIM(file);
}
