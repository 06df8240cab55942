/*
 * Forwards the calls of the ad facades to the AdsJNI object each was built with, and brings ad
 * events back to the main thread. There runCallback() picks the std::function that matches the
 * event, and the listener follows if one is set. RewardedAds overrides runCallback() to pass on
 * the reward.
 */
#include "Classes/services/Ads.h"

#include <utility>

#include "Classes/libs/CallIfSet.h"
#include "Classes/services/AdsJNI.h"
#include "engine/core/MainThread.h"

void Ads::preload() {
    java.call("preload");
}

void Ads::setAutoShow(bool autoShow) {
    java.call("setAutoShow", autoShow);
}

bool Ads::isAutoShow() {
    return java.call<bool>("isAutoShow");
}

void Ads::setDebugMode(bool debug) {
    java.call("setDebugMode", debug);
}

void Ads::report(AdEvent event) {
    // The task can run after report() has returned, so it owns its event. It holds a bare this, so
    // the facade has to outlive it.
    vx::postToMainThread([this, event = std::move(event)] {
        runCallback(event);
        if (listener) listener->onAdEvent(java.kind, event);
    });
}

void Ads::runCallback(const AdEvent& event) {
    switch (event.type) {
        case AdEvent::LOADED: return callIfSet(onLoaded);
        case AdEvent::FAILED: return callIfSet(onFailed, event.text);
        case AdEvent::CLICKED: return callIfSet(onClicked);
        case AdEvent::EXPANDED: return callIfSet(onExpanded);
        case AdEvent::COLLAPSED: return callIfSet(onCollapsed);
        // The base class has no callback for a reward, yet report() still hands the event to the
        // listener.
        case AdEvent::REWARDED: return;
    }
}

bool FullScreenAds::show() {
    return java.call<bool>("show");
}

bool FullScreenAds::isPreloaded() {
    return java.call<bool>("isPreloaded");
}

void InlineAds::show() {
    java.call("show");
}

void InlineAds::setVisible(bool visible) {
    java.call("setVisible", visible);
}

void InlineAds::remove() {
    java.call("remove");
}

void PlacedAds::setLayout(int layout) {
    java.call("setLayout", layout);
}

BannerAds::BannerAds() : PlacedAds(*BannerAdsJNI::getInstance()) {}

int BannerAds::getBannerWidth() {
    return java.call<int>("getAdViewWidth");
}

int BannerAds::getBannerHeight() {
    return java.call<int>("getAdViewHeight");
}

RectAds::RectAds() : InlineAds(*RectAdsJNI::getInstance()) {}

PWXNativeAds::PWXNativeAds() : PlacedAds(*NativeBannerAdsJNI::getInstance()) {}

InterstitialAds::InterstitialAds() : FullScreenAds(*InterstitialAdsJNI::getInstance()) {}

CrosspromoAds::CrosspromoAds() : FullScreenAds(*CrosspromoAdsJNI::getInstance()) {}

RewardedAds::RewardedAds() : FullScreenAds(*RewardedAdsJNI::getInstance()) {}

void RewardedAds::runCallback(const AdEvent& event) {
    // The qualified call runs the base version; an unqualified one would enter this override again
    // without end.
    if (event.type != AdEvent::REWARDED) return Ads::runCallback(event);
    callIfSet(onRewarded, event.text, event.rewardAmount, event.rewardFlag);
}
