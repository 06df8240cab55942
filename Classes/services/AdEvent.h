#pragma once

#include <string>

enum ADS_TYPE : int {
    ADS_BANNER = 2720,
    ADS_RECT = 2721,
    ADS_INTERSTITIAL = 2722,
    ADS_CROSSPROMO = 2723,
    ADS_REWARDED = 2724,
};

/// The kinds of ad that Java offers. Each has the value of its `ADS_TYPE`, except the native
/// banner, which `AdsManager` does not manage.
enum class AdKind {
    NativeBanner = 0,
    Banner = ADS_BANNER,
    Rect = ADS_RECT,
    Interstitial = ADS_INTERSTITIAL,
    Crosspromo = ADS_CROSSPROMO,
    Rewarded = ADS_REWARDED,
};

constexpr bool isFullScreen(AdKind kind) {
    return kind == AdKind::Interstitial || kind == AdKind::Crosspromo || kind == AdKind::Rewarded;
}

/// Something that happened to an ad.
struct AdEvent {
    enum Type { LOADED, FAILED, CLICKED, EXPANDED, COLLAPSED, REWARDED };

    Type type;
    std::string text{};  ///< Why loading failed, or the name of the reward.
    int rewardAmount = 0;
    bool rewardFlag = false;  ///< Passed on as the ad network gave it.
};
