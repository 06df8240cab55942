/*
 * Describes in one table which Java methods each ad kind has to offer, and builds the native half
 * of an ad from its row. The constructor looks the row up by kind and passes its name and methods
 * to JavaObject, which keeps only a span of the methods, so the tables must have static storage.
 */
#include "Classes/services/AdsJNI.h"

#include <algorithm>
#include <span>

namespace {

constexpr JavaMethod FULL_SCREEN_METHODS[] = {
    {"preload", "()V"},    {"setAutoShow", "(Z)V"}, {"show", "()Z"},
    {"isAutoShow", "()Z"}, {"isPreloaded", "()Z"},  {"setDebugMode", "(Z)V"},
};

/// Ordered so that every kind shown inside the screen answers a leading stretch of it.
constexpr JavaMethod INLINE_METHODS[] = {
    {"preload", "()V"},         {"setAutoShow", "(Z)V"}, {"show", "()V"},
    {"isAutoShow", "()Z"},      {"setVisible", "(Z)V"},  {"remove", "()V"},
    {"setDebugMode", "(Z)V"},   {"setLayout", "(I)V"},   {"getAdViewWidth", "()I"},
    {"getAdViewHeight", "()I"},
};

constexpr std::span<const JavaMethod> inlineMethodsUpTo(std::string_view last) {
    // The + 1 takes in the named row itself: setDebugMode is at index 6, which gives 7 methods,
    // and setLayout at 7 gives 8. A name not in the table fails to compile, as KINDS is constexpr.
    return {INLINE_METHODS, std::ranges::find(INLINE_METHODS, last, &JavaMethod::name) + 1};
}

struct KindRow {
    AdKind kind;
    const char* name;
    std::span<const JavaMethod> methods;
};

constexpr KindRow KINDS[] = {
    {AdKind::Banner, "BannerAdsJNI", INLINE_METHODS},
    {AdKind::Rect, "RectAdsJNI", inlineMethodsUpTo("setDebugMode")},
    {AdKind::NativeBanner, "NativeBannerAdsJNI", inlineMethodsUpTo("setLayout")},
    {AdKind::Interstitial, "InterstitialAdsJNI", FULL_SCREEN_METHODS},
    {AdKind::Crosspromo, "CrosspromoAdsJNI", FULL_SCREEN_METHODS},
    {AdKind::Rewarded, "RewardedAdsJNI", FULL_SCREEN_METHODS},
};

// The result is dereferenced unchecked, so a kind passed in needs a row.
const KindRow& rowOf(AdKind kind) {
    return *std::ranges::find(KINDS, kind, &KindRow::kind);
}

}  // namespace

AdsJNI::AdsJNI(AdKind kind)
    : JavaObject(*JNIHelper::getInstance(), rowOf(kind).name, WhenOff::Silent, rowOf(kind).methods),
      kind(kind) {}
