#pragma once

#include "Classes/libs/SingleTon.h"
#include "Classes/services/AdEvent.h"
#include "Classes/services/JavaObject.h"

/// The native half of an ad. The kinds differ only in their row of a table.
class AdsJNI : public JavaObject {
public:
    const AdKind kind;

protected:
    explicit AdsJNI(AdKind kind);
};

template <AdKind KIND>
class AdsJNIOfKind : public AdsJNI, public SingleTon<AdsJNIOfKind<KIND>> {
    friend SingleTon<AdsJNIOfKind>;
    AdsJNIOfKind() : AdsJNI(KIND) {}
};

using BannerAdsJNI = AdsJNIOfKind<AdKind::Banner>;
using RectAdsJNI = AdsJNIOfKind<AdKind::Rect>;
using InterstitialAdsJNI = AdsJNIOfKind<AdKind::Interstitial>;
using CrosspromoAdsJNI = AdsJNIOfKind<AdKind::Crosspromo>;
using RewardedAdsJNI = AdsJNIOfKind<AdKind::Rewarded>;
using NativeBannerAdsJNI = AdsJNIOfKind<AdKind::NativeBanner>;
