#include "host/DesktopServices.h"

#include <any>
#include <memory>
#include <utility>

#include "Classes/app/Notifications.h"
#include "Classes/libs/kfr_extends/BQPopups.h"
#include "Classes/services/Ads.h"
#include "Classes/services/AdsManager.h"
#include "Classes/services/HostPages.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Stage.h"

using namespace vx;
using namespaceBQ::BQPopups;

namespace {

void answerCoverWithEmptyAd(const std::any& shown) {
    // Only a cover that waits for an ad listens for its closing.
    if (!std::any_cast<bool>(shown) || !AdsManager::getInstance()->onAdsCollapsed) return;
    CrosspromoAds::getInstance()->report({AdEvent::EXPANDED});
    CrosspromoAds::getInstance()->report({AdEvent::COLLAPSED});
}

/// A dialog that the screen below opened on the back key would lie under the message and keep it
/// from closing, so the message takes the key. Each press comes twice; it goes on the second.
void closeOnBackKey(BQPopups* popup) {
    popup->setBackFunc([popup, pressed = std::make_shared<bool>(false)] {
        if (std::exchange(*pressed, true)) popup->closeCoverLayer(popup);
        return true;
    });
}

void showMessage(const std::string& text) {
    constexpr int ABOVE_THE_GAME = 1000;
    Scene* scene = stage().getRunningScene();
    if (!scene) return;
    BQPopups* popup = BQPopups::create("UI/levelpopup_textok.ExportJson", nullptr);
    if (!popup) return;
    popup->setMessage(text);
    closeOnBackKey(popup);
    scene->addChild(popup, ABOVE_THE_GAME);
}

void showPage(HostPages::Page page) {
    showMessage(page == HostPages::PRIVACY ? "This game collects nothing and sends nothing."
                                           : "No other games are offered here.");
}

}  // namespace

DesktopServices::DesktopServices()
    : covers(notifications().observe(SPLASH_SHOW, answerCoverWithEmptyAd)) {
    HostPages::setStandIn(showPage);
}

DesktopServices::~DesktopServices() {
    HostPages::setStandIn({});
}
