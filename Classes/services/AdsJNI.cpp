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
    return {INLINE_METHODS, std::ranges::find(INLINE_METHODS, last, &JavaMethod::name) + 1};
}

struct KindRow {
    AdKind kind;
    const char* name;
    std::span<const JavaMethod> methods;
};

constexpr KindRow KINDS[] = {
    {AdKind::BANNER, "BannerAdsJNI", INLINE_METHODS},
    {AdKind::RECT, "RectAdsJNI", inlineMethodsUpTo("setDebugMode")},
    {AdKind::NATIVE_BANNER, "NativeBannerAdsJNI", inlineMethodsUpTo("setLayout")},
    {AdKind::INTERSTITIAL, "InterstitialAdsJNI", FULL_SCREEN_METHODS},
    {AdKind::CROSSPROMO, "CrosspromoAdsJNI", FULL_SCREEN_METHODS},
    {AdKind::REWARDED, "RewardedAdsJNI", FULL_SCREEN_METHODS},
};

const KindRow& rowOf(AdKind kind) {
    return *std::ranges::find(KINDS, kind, &KindRow::kind);
}

}  // namespace

AdsJNI::AdsJNI(AdKind kind)
    : JavaObject(*JNIHelper::getInstance(), rowOf(kind).name, WhenOff::SILENT, rowOf(kind).methods),
      kind(kind) {}
