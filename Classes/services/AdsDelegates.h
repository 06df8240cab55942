/*
 * Declares listener interfaces for five ad kinds over a common entry, onAdEvent, so that a
 * subclass overrides just the named operations it needs. An event enters through onAdEvent, which
 * calls the matching operation. A subclass that overrides onAdEvent itself replaces that step, and
 * the named operations are then no longer called from it.
 */
#pragma once

#include <string>

#include "Classes/services/AdEvent.h"

/// Hears the events of an ad. The interface of each kind below turns them into named operations,
/// which do nothing unless they are overridden.
class AdListener {
public:
    virtual ~AdListener() = default;
    // The kind matters to a listener that hears several ads; the interfaces below ignore it.
    virtual void onAdEvent(AdKind kind, const AdEvent& event) = 0;
};

// AdListener is not a virtual base, so a class that combines several of these interfaces has one
// AdListener in each and cannot convert to AdListener without naming the interface to go through.
class BannerAdsDelegate : public AdListener {
public:
    virtual void onBannerLoaded() {}
    virtual void onBannerFailed(const std::string& /*message*/) {}
    virtual void onBannerClicked() {}
    virtual void onBannerExpanded() {}
    virtual void onBannerCollapsed() {}

    void onAdEvent(AdKind kind, const AdEvent& event) override;
};

class RectAdsDelegate : public AdListener {
public:
    virtual void onRectLoaded() {}
    virtual void onRectFailed(const std::string& /*message*/) {}
    virtual void onRectClicked() {}
    virtual void onRectExpanded() {}
    virtual void onRectCollapsed() {}

    void onAdEvent(AdKind kind, const AdEvent& event) override;
};

class InterstitialAdsDelegate : public AdListener {
public:
    virtual void onInterstitialLoaded() {}
    virtual void onInterstitialFailed(const std::string& /*message*/) {}
    virtual void onInterstitialClicked() {}
    virtual void onInterstitialExpanded() {}
    virtual void onInterstitialCollapsed() {}

    void onAdEvent(AdKind kind, const AdEvent& event) override;
};

class CrosspromoAdsDelegate : public AdListener {
public:
    virtual void onCrosspromoLoaded() {}
    virtual void onCrosspromoFailed(const std::string& /*message*/) {}
    virtual void onCrosspromoClicked() {}
    virtual void onCrosspromoExpanded() {}
    virtual void onCrosspromoCollapsed() {}

    void onAdEvent(AdKind kind, const AdEvent& event) override;
};

class RewardedAdsDelegate : public AdListener {
public:
    virtual void onRewardedLoaded() {}
    virtual void onRewardedFailed(const std::string& /*message*/) {}
    virtual void onRewardedClicked() {}
    virtual void onRewardedExpanded() {}
    virtual void onRewardedCollapsed() {}
    // The event's text, rewardAmount and rewardFlag arrive here in that order.
    virtual void onRewarded(const std::string& /*name*/, int /*amount*/, bool /*flag*/) {}

    void onAdEvent(AdKind kind, const AdEvent& event) override;
};
