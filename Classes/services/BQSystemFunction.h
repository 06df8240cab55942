#pragma once

#include <string>

/// The phone's system functions through the older bridge. Until both of its Java classes have
/// handed themselves over, a call only logs and gives false, 0 or empty text.
class BQSystemFunction {
public:
    void sendEmail(const std::string& subject, const std::string& body);
    void popAlertDialog(const std::string& message);
    void makeToast(const std::string& message);
    void showMoreGame();
    void showNewsBlast();
    void go2MarketDetail(const std::string& package);
    void rating();
    void contactUs();
    void sendEmailAndAssetPic(const std::string& subject, const std::string& body,
                              const std::string& assetPath);
    void sendEmailAndFilePic(const std::string& subject, const std::string& body,
                             const std::string& picturePath);
    std::string getSDCardPath();
    bool checkNetworkAvailable();
    bool isTablet();
    float densityScale();
    void endSession();

    // The older Java class has nothing behind these.
    void saveToAlbum() {}
    void showPrivacy() {}
    void refreshDCIM() {}
    void rateUs() {}
};
