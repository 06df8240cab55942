#pragma once

#include <functional>
#include <map>
#include <string>

#include "Classes/libs/SingleTon.h"
#include "Classes/services/AdsDelegates.h"

class Ads;
class InlineAds;

/// Hears the events of all ad types, after the callbacks of `AdsManager`.
class AdsManagerDelegate {
public:
    virtual ~AdsManagerDelegate() = default;
    virtual void onAdsLoaded(ADS_TYPE) {}
    virtual void onAdsLoadFailed(const std::string& /*message*/, ADS_TYPE) {}
    virtual void onAdsClicked(ADS_TYPE) {}
    virtual void onAdsExpanded(ADS_TYPE) {}
    virtual void onAdsCollapsed(ADS_TYPE) {}
    virtual void onAdsRewarded(const std::string& /*name*/, int /*amount*/, bool /*flag*/) {}
};

/// The game's one way to ads of every type. It belongs to the main thread, where its callbacks run.
class AdsManager : public SingleTon<AdsManager>,
                   public BannerAdsDelegate,
                   public RectAdsDelegate,
                   public InterstitialAdsDelegate,
                   public CrosspromoAdsDelegate,
                   public RewardedAdsDelegate {
public:
    /// For a full-screen type, whether an ad is going to open; always true for the other two.
    bool showAds(ADS_TYPE type);
    /// Changes only after the callback for the opening or closing has run.
    bool isFullScreenShowing() const { return fullScreenCount > 0; }

    void preloadAllAds();
    void preloadAds(ADS_TYPE type);
    void setDebugMode(bool debug);

    // These concern the banner and the rectangle, and ignore the other types.
    void removeAds(ADS_TYPE type);
    void setVisiable(ADS_TYPE type, bool visible);
    /// Hides the ad until every pause has been resumed.
    void pauseAds(ADS_TYPE type);
    void resumeAds(ADS_TYPE type);

    void setLayoutBanner(int layout);
    int getBannerWidth();
    int getBannerHeight();

    void setDelegate(AdsManagerDelegate* listener) { delegate = listener; }

    std::function<void(ADS_TYPE)> onAdsLoaded;
    std::function<void(const std::string& message, ADS_TYPE)> onAdsLoadFailed;
    std::function<void(ADS_TYPE)> onAdsClicked;
    std::function<void(ADS_TYPE)> onAdsExpanded;
    std::function<void(ADS_TYPE)> onAdsCollapsed;
    std::function<void(const std::string& name, int amount, bool flag)> onAdsRewarded;

private:
    struct InlineState {
        InlineAds* ads;
        bool shown = false;
        int pauseCount = 0;
    };

    friend SingleTon;
    AdsManager();

    template <class Facade>
    void manage(ADS_TYPE type);
    InlineState* findInline(ADS_TYPE type);

    /// Stands in for the named operations of all five listener interfaces.
    void onAdEvent(AdKind kind, const AdEvent& event) override;
    void notifyDelegate(ADS_TYPE type, const AdEvent& event);

    std::map<ADS_TYPE, Ads*> facades;
    std::map<ADS_TYPE, InlineState> inlineStates;
    int fullScreenCount = 0;
    AdsManagerDelegate* delegate = nullptr;
};
