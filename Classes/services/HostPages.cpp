#include "Classes/services/HostPages.h"

#include <utility>

#include "Classes/services/HostActivityJNI.h"

namespace {

std::function<void(HostPages::Page)> standIn;

}  // namespace

void HostPages::showPrivacy() {
    if (!showStandIn(PRIVACY)) HostActivityJNI::getInstance()->showPravicyPage();
}

void HostPages::setStandIn(std::function<void(Page)> show) {
    standIn = std::move(show);
}

bool HostPages::showStandIn(Page page) {
    if (!standIn) return false;
    standIn(page);
    return true;
}
