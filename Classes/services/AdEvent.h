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
    NATIVE_BANNER = 0,
    BANNER = ADS_BANNER,
    RECT = ADS_RECT,
    INTERSTITIAL = ADS_INTERSTITIAL,
    CROSSPROMO = ADS_CROSSPROMO,
    REWARDED = ADS_REWARDED,
};

constexpr bool isFullScreen(AdKind kind) {
    return kind == AdKind::INTERSTITIAL || kind == AdKind::CROSSPROMO || kind == AdKind::REWARDED;
}

/// Something that happened to an ad.
struct AdEvent {
    enum Type { LOADED, FAILED, CLICKED, EXPANDED, COLLAPSED, REWARDED };

    Type type;
    std::string text{};  ///< Why loading failed, or the name of the reward.
    int rewardAmount = 0;
    bool rewardFlag = false;  ///< Passed on as the ad network gave it.
};
