#pragma once

#include <functional>
#include <string>

#include "Classes/libs/SingleTon.h"
#include "Classes/services/AdsDelegates.h"

class AdsJNI;

/// What the facades of all ad kinds share: the calls to Java, and the way back for its events.
class Ads {
public:
    void preload();
    void setAutoShow(bool autoShow);
    bool isAutoShow();
    void setDebugMode(bool debug);

    /// Hands an event over from any thread. On the main thread, in the order of arrival, its
    /// callback runs and then the listener.
    void report(AdEvent event);

    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailed;
    std::function<void()> onClicked;
    std::function<void()> onExpanded;
    std::function<void()> onCollapsed;

protected:
    explicit Ads(AdsJNI& java) : java(java) {}
    virtual ~Ads() = default;

    virtual void runCallback(const AdEvent& event);

    AdsJNI& java;
    AdListener* listener = nullptr;
};

/// An ad that covers the game until the player closes it.
class FullScreenAds : public Ads {
public:
    /// True when an ad is going to be shown.
    bool show();
    bool isPreloaded();

protected:
    using Ads::Ads;
};

/// An ad that takes a piece of the screen while the game goes on.
class InlineAds : public Ads {
public:
    void show();
    void setVisible(bool visible);
    void remove();

protected:
    using Ads::Ads;
};

/// An inline ad whose place can be chosen; the layouts are numbered by the Java side.
class PlacedAds : public InlineAds {
public:
    void setLayout(int layout);

protected:
    using InlineAds::InlineAds;
};

class BannerAds : public PlacedAds, public SingleTon<BannerAds> {
public:
    void setDelegate(BannerAdsDelegate* delegate) { listener = delegate; }
    int getBannerWidth();
    int getBannerHeight();

private:
    friend SingleTon;
    BannerAds();
};

class RectAds : public InlineAds, public SingleTon<RectAds> {
public:
    void setDelegate(RectAdsDelegate* delegate) { listener = delegate; }

private:
    friend SingleTon;
    RectAds();
};

/// The native banner. It has callbacks but no listener.
class PWXNativeAds : public PlacedAds, public SingleTon<PWXNativeAds> {
    friend SingleTon;
    PWXNativeAds();
};

class InterstitialAds : public FullScreenAds, public SingleTon<InterstitialAds> {
public:
    void setDelegate(InterstitialAdsDelegate* delegate) { listener = delegate; }

private:
    friend SingleTon;
    InterstitialAds();
};

class CrosspromoAds : public FullScreenAds, public SingleTon<CrosspromoAds> {
public:
    void setDelegate(CrosspromoAdsDelegate* delegate) { listener = delegate; }

private:
    friend SingleTon;
    CrosspromoAds();
};

class RewardedAds : public FullScreenAds, public SingleTon<RewardedAds> {
public:
    void setDelegate(RewardedAdsDelegate* delegate) { listener = delegate; }

    std::function<void(const std::string& name, int amount, bool flag)> onRewarded;

private:
    friend SingleTon;
    RewardedAds();

    void runCallback(const AdEvent& event) override;
};
