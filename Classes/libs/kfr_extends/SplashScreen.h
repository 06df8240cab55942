#pragma once

#include <functional>
#include <string>

#include "Classes/app/ScreenFiles.h"
#include "Classes/libs/kfr_extends/BQWidgetLayer.h"
#include "Classes/services/AdEvent.h"

enum class TextureResType { Texture = 0, SpriteSheet = 1 };

/// Covers a screen, and keeps every touch from it, while files load in the background or a
/// full-screen ad is awaited. Shortly after both are over it calls back and removes itself. A cover
/// that is given neither a load nor `loadAdOnly` stays.
class SplashScreen : public namespaceBQ::BQWidgetLayer {
public:
    static constexpr const char* NAME = "__SplashScreen__";

    /// Both are null when the cover's picture is missing.
    static SplashScreen* create() { return vx::create<SplashScreen>(); }
    /// It also asks for an ad of this type.
    static SplashScreen* create(ADS_TYPE type) { return vx::create<SplashScreen>(type); }
    bool init() override;
    bool init(ADS_TYPE type);

    /// Adds a see-through cover for a cross-promotion ad to `parent`, at `AD_COVER_Z`.
    static void addAdCover(vx::Node& parent);

    /// Whether some cover has been created, and neither closed nor destroyed.
    static bool isSplashScreenExist();

    void setCloseCallback(std::function<void()> callback) { closeCallback = std::move(callback); }

    /// Lays the cover over a screen, at `LOADING_COVER_Z`, with `build` as its close callback.
    void coverUntilLoaded(vx::Node& screen, std::function<void()> build);

    /// These two ignore an empty path.
    void loadImageAsync(const std::string& path, const std::string& plist, TextureResType type);
    void loadArmatureFileAsync(const std::string& path);
    /// Each of the table's pictures, sheets and rigs, as the two calls above do; its sounds are
    /// decoded in the background, and the cover does not wait for them.
    void load(const ScreenFiles& files);
    /// Counts one more load, and one as done.
    void startLoad();
    void onLoadArmatureFile(float /*progress*/) { --pendingLoads; }
    /// Hides the picture and waits for the ad alone.
    void loadAdOnly();

    void closeCoverLayer();

    void onEnter() override;
    void update(float seconds) override;
    void uiButtonCallback(vx::Widget*, vx::TouchEvent) override {}
    void uiCheckboxCallback(vx::Widget*, vx::CheckEvent) override {}

    ~SplashScreen() override;

private:
    /// `AdsManager` has one set of callbacks, and every open cover with an ad has to hear them:
    /// one that misses the closing of its ad would wait for ever.
    static void listenToAds();
    /// Takes it out of the open covers. The last one with an ad empties the callbacks.
    void withdraw();

    void onAdOpened();
    void onAdClosed();
    void onAdTimeOut();

    bool loading = false;
    int pendingLoads = 0;
    bool hasAd = false;
    bool canClose = true;
    bool waitingForAd = true;
    float closeDelay = 2.0f;
    std::function<void()> closeCallback;
    vx::Sprite* coverPicture = nullptr;
};
