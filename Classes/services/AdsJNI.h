#pragma once

#include "Classes/services/AdEvent.h"
#include "Classes/services/JavaObject.h"
#include "Classes/services/Singleton.h"

/// The native half of an ad. The kinds differ only in their row of a table.
class AdsJNI : public JavaObject {
public:
    const AdKind kind;

protected:
    explicit AdsJNI(AdKind kind);
};

template <AdKind KIND>
class AdsJNIOfKind : public AdsJNI, public Singleton<AdsJNIOfKind<KIND>> {
    friend Singleton<AdsJNIOfKind>;
    AdsJNIOfKind() : AdsJNI(KIND) {}
};

using BannerAdsJNI = AdsJNIOfKind<AdKind::BANNER>;
using RectAdsJNI = AdsJNIOfKind<AdKind::RECT>;
using InterstitialAdsJNI = AdsJNIOfKind<AdKind::INTERSTITIAL>;
using CrosspromoAdsJNI = AdsJNIOfKind<AdKind::CROSSPROMO>;
using RewardedAdsJNI = AdsJNIOfKind<AdKind::REWARDED>;
using NativeBannerAdsJNI = AdsJNIOfKind<AdKind::NATIVE_BANNER>;
