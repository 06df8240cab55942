#include "Classes/libs/kfr_extends/SplashScreen.h"

#include <algorithm>
#include <vector>

#include "Classes/app/Notifications.h"
#include "Classes/app/Screens.h"
#include "Classes/app/VisibleRect.h"
#include "Classes/libs/CallIfSet.h"
#include "Classes/services/AdsManager.h"
#include "engine/actions/Actions.h"
#include "engine/armature/RigCache.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"

using namespace vx;

namespace {

constexpr float CLOSE_DELAY_AFTER_AD = 0.01f;

std::vector<SplashScreen*>& openCovers() {
    static Immortal<std::vector<SplashScreen*>> covers;
    return *covers;
}

}  // namespace

bool SplashScreen::init() {
    if (!BQWidgetLayer::init()) return false;
    coverPicture = Sprite::create(LOADING_PICTURE);
    if (!coverPicture) return false;
    // It covers nearly every change of screen, which would otherwise decode it each time.
    textures().pin(LOADING_PICTURE);
    openCovers().push_back(this);
    coverPicture->setPosition(VisibleRect::center());
    addChild(coverPicture);
    setName(NAME);
    swallowTouches();
    return true;
}

bool SplashScreen::init(ADS_TYPE type) {
    constexpr float CROSS_PROMOTION_DELAY = 3.2f;
    constexpr float AD_DELAY = 0.1f;
    constexpr float AD_TIME_OUT = 5.0f;
    if (!init()) return false;
    hasAd = true;
    canClose = false;
    runAction(act::after(type == ADS_CROSSPROMO ? CROSS_PROMOTION_DELAY : AD_DELAY,
                         [type] { AdsManager::getInstance()->showAds(type); }));
    listenToAds();
    getTimers().once("SplashScreen::timeOut", AD_TIME_OUT, [this] { onAdTimeOut(); });
    return true;
}

SplashScreen::~SplashScreen() {
    withdraw();
}

void SplashScreen::addAdCover(Node& parent) {
    SplashScreen* cover = create(ADS_CROSSPROMO);
    if (!cover) return;
    cover->loadAdOnly();
    parent.addChild(cover, AD_COVER_Z);
}

void SplashScreen::coverUntilLoaded(Node& screen, std::function<void()> build) {
    screen.addChild(this, LOADING_COVER_Z);
    setCloseCallback(std::move(build));
}

bool SplashScreen::isSplashScreenExist() {
    return !openCovers().empty();
}

void SplashScreen::listenToAds() {
    const auto tellCovers = [](void (SplashScreen::*handler)()) {
        return [handler](ADS_TYPE type) {
            if (type != ADS_INTERSTITIAL && type != ADS_CROSSPROMO) return;
            for (SplashScreen* cover : openCovers()) {
                if (cover->hasAd) (cover->*handler)();
            }
        };
    };
    AdsManager* ads = AdsManager::getInstance();
    ads->onAdsLoadFailed = [](const std::string&, ADS_TYPE) {};
    ads->onAdsLoaded = [](ADS_TYPE type) {
        if (type == ADS_CROSSPROMO) log("加载广告成功");
    };
    ads->onAdsExpanded = tellCovers(&SplashScreen::onAdOpened);
    ads->onAdsCollapsed = tellCovers(&SplashScreen::onAdClosed);
}

void SplashScreen::withdraw() {
    std::erase(openCovers(), this);
    if (std::ranges::any_of(openCovers(), &SplashScreen::hasAd)) return;
    AdsManager* ads = AdsManager::getInstance();
    ads->onAdsLoadFailed = nullptr;
    ads->onAdsLoaded = nullptr;
    ads->onAdsExpanded = nullptr;
    ads->onAdsCollapsed = nullptr;
}

void SplashScreen::onAdOpened() {
    waitingForAd = false;
    closeDelay = CLOSE_DELAY_AFTER_AD;
}

void SplashScreen::onAdClosed() {
    canClose = true;
    closeDelay = CLOSE_DELAY_AFTER_AD;
}

void SplashScreen::onAdTimeOut() {
    if (!waitingForAd) return;
    log("!!!! There is no any ad callback!");
    canClose = true;
}

void SplashScreen::loadImageAsync(const std::string& path, const std::string& plist,
                                  TextureResType type) {
    if (path.empty()) return;
    startLoad();
    textures().loadAsync(path, this, [this, plist, type](Texture* texture) {
        if (type == TextureResType::SpriteSheet) frames().addSheet(plist, texture);
        --pendingLoads;
    });
}

void SplashScreen::load(const ScreenFiles& files) {
    for (const std::string& picture : files.pictures)
        loadImageAsync(picture, "", TextureResType::Texture);
    for (const SheetFiles& sheet : files.sheets)
        loadImageAsync(sheet.picture, sheet.plist, TextureResType::SpriteSheet);
    for (const std::string& rig : files.rigs) loadArmatureFileAsync(rig);
    for (const std::string& rig : files.borrowedRigs) loadArmatureFileAsync(rig);
    files.prepareAhead();
}

void SplashScreen::loadArmatureFileAsync(const std::string& path) {
    if (path.empty()) return;
    startLoad();
    rigs().loadAsync(path, this, [this] { onLoadArmatureFile(1); });
}

void SplashScreen::startLoad() {
    ++pendingLoads;
    loading = true;
    scheduleUpdate();
}

void SplashScreen::loadAdOnly() {
    pendingLoads = 0;
    loading = true;
    coverPicture->setVisible(false);
    scheduleUpdate();
}

void SplashScreen::onEnter() {
    BQWidgetLayer::onEnter();
    notifications().post(SPLASH_SHOW, true);
}

void SplashScreen::update(float) {
    if (!loading || pendingLoads > 0 || !canClose) return;
    loading = false;
    unscheduleUpdate();
    runAction(act::after(closeDelay, [this] { closeCoverLayer(); }));
}

void SplashScreen::closeCoverLayer() {
    callIfSet(closeCallback);
    withdraw();
    removeFromParent();
    notifications().post(SPLASH_SHOW, false);
}
