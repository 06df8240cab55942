#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/libs/SingleTon.h"
#include "Classes/services/ServiceTypes.h"

/// How the more-games page comes in. What each looks like is up to the Java side.
enum MoreGameAnimationType : int {
    MORE_GAMES_DEFAULT = 1,
    MORE_GAMES_FROM_TITLE = 2,
};

class PWXMoreGameDelegate {
public:
    virtual ~PWXMoreGameDelegate() = default;
    virtual void downloadImagesFinished() {}
    virtual void moreGameDidAppear() {}
    virtual void moreGameDidDisappear() {}
};

/// The host's more-games page and the pictures for its button. A path is empty when there is no
/// such picture.
class PWXMoreGameManager : public SingleTon<PWXMoreGameManager> {
public:
    void show(MoreGameAnimationType type, const StringMap* parameters = nullptr);
    /// Asks Java to prepare the pictures; it reports when they are there.
    void refresh();

    std::vector<std::string> getIconsPath();
    std::string getButtonImagePath();
    std::string getDefaultAppIconPath();
    std::string getFirstAppIconPath();
    std::string getSmallButtonImagePath();

    PWXMoreGameDelegate* getDelegate() const { return delegate; }
    void setDelegate(PWXMoreGameDelegate* listener) { delegate = listener; }

    /// Hands the event over from any thread; the callback and then the delegate hear it on the main
    /// thread.
    void reportIconsDownloaded();

    std::function<void()> downloadImagesFinished;

private:
    void onDownloadImagesFinished();

    PWXMoreGameDelegate* delegate = nullptr;
};
