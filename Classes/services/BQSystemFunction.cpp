/*
 * Forwards each system function by name to the SystemFunctionManager singleton and returns what
 * comes back from the call. No state is kept here, so an object of the class is just a handle, and
 * any number of them act on the same service.
 */
#include "Classes/services/BQSystemFunction.h"

#include "Classes/services/ServicesJNI.h"

namespace {

SystemFunctionManager& java() {
    return *SystemFunctionManager::getInstance();
}

}  // namespace

void BQSystemFunction::sendEmail(const std::string& subject, const std::string& body) {
    java().call("sendEmail", subject, body);
}

void BQSystemFunction::popAlertDialog(const std::string& message) {
    java().call("popAlertDialog", message);
}

void BQSystemFunction::makeToast(const std::string& message) {
    java().call("makeToast", message);
}

void BQSystemFunction::showMoreGame() {
    java().call("showMoreGame");
}

void BQSystemFunction::showNewsBlast() {
    java().call("showNewsBlast");
}

void BQSystemFunction::go2MarketDetail(const std::string& package) {
    java().call("go2MarketDetail", package);
}

void BQSystemFunction::rating() {
    java().call("rating");
}

void BQSystemFunction::contactUs() {
    java().call("contactUs");
}

void BQSystemFunction::sendEmailAndAssetPic(const std::string& subject, const std::string& body,
                                            const std::string& assetPath) {
    java().call("sendEmailAndAssetPic", subject, body, assetPath);
}

void BQSystemFunction::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                           const std::string& picturePath) {
    java().call("sendEmailAndFilePic", subject, body, picturePath);
}

// An empty path can mean that the bridge gave no answer, so test for it before appending a file
// name.
std::string BQSystemFunction::getSDCardPath() {
    return java().call<std::string>("getSDCardPath");
}

// False can mean that the bridge is off as well as that there is no network.
bool BQSystemFunction::checkNetworkAvailable() {
    return java().call<bool>("checkNetworkAvailable");
}

bool BQSystemFunction::isTablet() {
    return java().call<bool>("isTablet");
}

// Can be 0 while the bridge is off, so a caller must not divide by it unchecked.
float BQSystemFunction::densityScale() {
    return java().call<float>("densityScale");
}

void BQSystemFunction::endSession() {
    java().call("endSession");
}
