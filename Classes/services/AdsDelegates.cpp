/*
 * Turns a typed AdEvent into a call of the named operation that the listener interface of its kind
 * declares. Each onAdEvent pairs the five shared event types with its own members and hands the
 * list to route, which picks one by event.type. Only the rewarded interface looks at the event
 * first, since a reward has an operation there and in none of the others.
 */
#include "Classes/services/AdsDelegates.h"

namespace {

/// What the interface of one kind calls the events that all kinds have.
template <class Delegate>
struct Operations {
    // The order matters: the braced lists below fill these by position, and four of the five have
    // the same type, so two swapped entries would compile and report the wrong event.
    void (Delegate::*loaded)();
    void (Delegate::*failed)(const std::string&);
    void (Delegate::*clicked)();
    void (Delegate::*expanded)();
    void (Delegate::*collapsed)();
};

// Calling through a pointer to a virtual member still dispatches at run time, so a subclass's
// override runs.
template <class Delegate>
void route(const AdEvent& event, Delegate* delegate, const Operations<Delegate>& operations) {
    switch (event.type) {
        case AdEvent::LOADED: return (delegate->*operations.loaded)();
        case AdEvent::FAILED: return (delegate->*operations.failed)(event.text);
        case AdEvent::CLICKED: return (delegate->*operations.clicked)();
        case AdEvent::EXPANDED: return (delegate->*operations.expanded)();
        case AdEvent::COLLAPSED: return (delegate->*operations.collapsed)();
        case AdEvent::REWARDED: return;
    }
}

}  // namespace

void BannerAdsDelegate::onAdEvent(AdKind, const AdEvent& event) {
    using Self = BannerAdsDelegate;
    route(event, this,
          {&Self::onBannerLoaded, &Self::onBannerFailed, &Self::onBannerClicked,
           &Self::onBannerExpanded, &Self::onBannerCollapsed});
}

void RectAdsDelegate::onAdEvent(AdKind, const AdEvent& event) {
    using Self = RectAdsDelegate;
    route(event, this,
          {&Self::onRectLoaded, &Self::onRectFailed, &Self::onRectClicked, &Self::onRectExpanded,
           &Self::onRectCollapsed});
}

void InterstitialAdsDelegate::onAdEvent(AdKind, const AdEvent& event) {
    using Self = InterstitialAdsDelegate;
    route(event, this,
          {&Self::onInterstitialLoaded, &Self::onInterstitialFailed, &Self::onInterstitialClicked,
           &Self::onInterstitialExpanded, &Self::onInterstitialCollapsed});
}

void CrosspromoAdsDelegate::onAdEvent(AdKind, const AdEvent& event) {
    using Self = CrosspromoAdsDelegate;
    route(event, this,
          {&Self::onCrosspromoLoaded, &Self::onCrosspromoFailed, &Self::onCrosspromoClicked,
           &Self::onCrosspromoExpanded, &Self::onCrosspromoCollapsed});
}

void RewardedAdsDelegate::onAdEvent(AdKind, const AdEvent& event) {
    // Has to come before route, which drops REWARDED.
    if (event.type == AdEvent::REWARDED)
        return onRewarded(event.text, event.rewardAmount, event.rewardFlag);
    using Self = RewardedAdsDelegate;
    route(event, this,
          {&Self::onRewardedLoaded, &Self::onRewardedFailed, &Self::onRewardedClicked,
           &Self::onRewardedExpanded, &Self::onRewardedCollapsed});
}
