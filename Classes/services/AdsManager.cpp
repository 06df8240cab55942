/*
 * Wires five ad facades to one manager and passes their events on to the game. The constructor
 * registers the facades; afterwards requests go out through them, and events come back on two
 * paths: the lambdas call the manager's std::function callbacks, while onAdEvent counts open
 * full-screen ads and then tells the optional delegate. Only inline ads have shown and pauseCount,
 * which decide whether a resumed ad reappears.
 */
#include "Classes/services/AdsManager.h"

#include <type_traits>

#include "Classes/libs/CallIfSet.h"
#include "Classes/services/Ads.h"

// The lambdas read the callback members when an event arrives, so a callback set long after
// construction is still heard.
template <class Facade>
void AdsManager::manage(ADS_TYPE type) {
    Facade* ads = Facade::getInstance();
    facades[type] = ads;
    if constexpr (std::is_base_of_v<InlineAds, Facade>) inlineStates[type] = {ads};

    ads->setDelegate(this);
    ads->onLoaded = [this, type] { callIfSet(onAdsLoaded, type); };
    ads->onFailed = [this, type](const std::string& message) {
        callIfSet(onAdsLoadFailed, message, type);
    };
    ads->onClicked = [this, type] { callIfSet(onAdsClicked, type); };
    ads->onExpanded = [this, type] { callIfSet(onAdsExpanded, type); };
    ads->onCollapsed = [this, type] { callIfSet(onAdsCollapsed, type); };
}

AdsManager::AdsManager() {
    manage<BannerAds>(ADS_BANNER);
    manage<RectAds>(ADS_RECT);
    manage<InterstitialAds>(ADS_INTERSTITIAL);
    manage<CrosspromoAds>(ADS_CROSSPROMO);
    manage<RewardedAds>(ADS_REWARDED);
    RewardedAds::getInstance()->onRewarded = [this](const std::string& name, int amount,
                                                    bool flag) {
        callIfSet(onAdsRewarded, name, amount, flag);
    };
}

// Null for a type that is not inline. Entries are added only during construction and std::map does
// not move its nodes, so the pointer stays valid.
AdsManager::InlineState* AdsManager::findInline(ADS_TYPE type) {
    const auto found = inlineStates.find(type);
    return found == inlineStates.end() ? nullptr : &found->second;
}

bool AdsManager::showAds(ADS_TYPE type) {
    // The casts between ADS_TYPE and AdKind need both enums to number the kinds alike.
    if (isFullScreen(static_cast<AdKind>(type)))
        return static_cast<FullScreenAds*>(facades.at(type))->show();
    InlineState* state = findInline(type);
    if (!state) return false;
    state->ads->show();
    state->shown = true;
    // Showing starts over and forgets pauses that were not resumed.
    state->pauseCount = 0;
    return true;
}

void AdsManager::preloadAllAds() {
    for (const auto& [type, ads] : facades) {
        // First, or an ad that loads quickly would show itself.
        if (findInline(type)) ads->setAutoShow(false);
        ads->preload();
    }
}

void AdsManager::preloadAds(ADS_TYPE type) {
    if (facades.contains(type)) facades.at(type)->preload();
}

void AdsManager::setDebugMode(bool debug) {
    for (const auto& [type, ads] : facades) ads->setDebugMode(debug);
}

void AdsManager::removeAds(ADS_TYPE type) {
    InlineState* state = findInline(type);
    if (!state) return;
    state->ads->remove();
    state->shown = false;
}

// Neither shown nor pauseCount changes, so a later resumeAds can override this.
void AdsManager::setVisiable(ADS_TYPE type, bool visible) {
    if (InlineState* state = findInline(type)) state->ads->setVisible(visible);
}

void AdsManager::pauseAds(ADS_TYPE type) {
    InlineState* state = findInline(type);
    if (!state) return;
    ++state->pauseCount;
    state->ads->setVisible(false);
}

// After two pauses the first resume leaves 1 and does nothing; the second reaches 0 and restores
// shown, so an ad removed in between stays hidden.
void AdsManager::resumeAds(ADS_TYPE type) {
    InlineState* state = findInline(type);
    if (state && --state->pauseCount <= 0) state->ads->setVisible(state->shown);
}

void AdsManager::setLayoutBanner(int layout) {
    BannerAds::getInstance()->setLayout(layout);
}

int AdsManager::getBannerWidth() {
    return BannerAds::getInstance()->getBannerWidth();
}

int AdsManager::getBannerHeight() {
    return BannerAds::getInstance()->getBannerHeight();
}

void AdsManager::onAdEvent(AdKind kind, const AdEvent& event) {
    // The count changes before the delegate is told, so isFullScreenShowing() is already true
    // inside its onAdsExpanded for a full-screen ad.
    if (isFullScreen(kind) && event.type == AdEvent::EXPANDED) ++fullScreenCount;
    if (isFullScreen(kind) && event.type == AdEvent::COLLAPSED) --fullScreenCount;
    if (delegate) notifyDelegate(static_cast<ADS_TYPE>(kind), event);
}

// Needs a delegate; onAdEvent checks for one.
void AdsManager::notifyDelegate(ADS_TYPE type, const AdEvent& event) {
    switch (event.type) {
        case AdEvent::LOADED: return delegate->onAdsLoaded(type);
        case AdEvent::FAILED: return delegate->onAdsLoadFailed(event.text, type);
        case AdEvent::CLICKED: return delegate->onAdsClicked(type);
        case AdEvent::EXPANDED: return delegate->onAdsExpanded(type);
        case AdEvent::COLLAPSED: return delegate->onAdsCollapsed(type);
        case AdEvent::REWARDED:
            return delegate->onAdsRewarded(event.text, event.rewardAmount, event.rewardFlag);
    }
}
