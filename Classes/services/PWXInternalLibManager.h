#pragma once

#include <functional>
#include <string>

#include "Classes/libs/SingleTon.h"

namespace vx {
struct Image;
}

/// The phone's system functions. Without them the results are false, 0 or empty.
class PWXInternalLibManager : public SingleTon<PWXInternalLibManager> {
public:
    /// Tells the phone that the player is leaving the game.
    void endSession();

    void popAlertDialog(const std::string& message);
    void makeToast(const std::string& message);
    void refreshDCIM(const std::string& path);
    int listAssetFiles(const std::string& folder);
    std::string getSDCardPath();
    bool checkNetworkAvailable();
    bool isTablet();
    float densityScale();
    void rateUs();
    bool hasRated();
    void sendEmail(const std::string& subject, const std::string& body);
    void sendEmailAndFilePic(const std::string& subject, const std::string& body,
                             const std::string& picturePath);
    void showMoreGames();
    void doNewsBlast();

    /// True when a directory is at `path` afterwards.
    bool createDirectory(const std::string& path);
    /// Saves a JPEG named after the local time in `folder` of the SD card, tells `callback` whether
    /// that worked, and has the phone's gallery look at the file.
    void saveToAlbum(const vx::Image& image, const std::function<void(bool saved)>& callback,
                     const std::string& folder);
};
