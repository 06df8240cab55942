/*
 * Calls the services in a process where no Java side answers, and checks what they return and log.
 * Some must stay silent, while others report each failed call. The log capture has to exist before
 * the first call, or lines would be missed.
 */
#include <gmock/gmock.h>

#include "Classes/services/AdsManager.h"
#include "Classes/services/Analytics.h"
#include "Classes/services/BQSystemFunction.h"
#include "Classes/services/HostActivityJNI.h"
#include "Classes/services/HostPages.h"
#include "Classes/services/PWXInternalLibManager.h"
#include "Classes/services/PWXMoreGameManager.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(WithoutJava, AdsAnalyticsAndThePrivacyPageDoNothingQuietly) {
    const LogCapture log;
    HostActivityJNI::getInstance()->init(nullptr);
    HostPages::showPrivacy();
    Analytics::getInstance()->sendScreenEvent("home");
    // Besides staying silent, it must tell the caller that no ad was shown.
    EXPECT_FALSE(AdsManager::getInstance()->showAds(ADS_CROSSPROMO));
    EXPECT_THAT(log.linesWith(""), testing::IsEmpty());
}

TEST(WithoutJava, TheOtherServicesSayWhatFailed) {
    const LogCapture log;
    PWXMoreGameManager::getInstance()->refresh();
    PWXInternalLibManager::getInstance()->endSession();
    EXPECT_EQ(BQSystemFunction().getSDCardPath(), "");
    // ElementsAre also compares the order and the number of lines, so the calls above must stay in
    // this sequence and none may report its failure twice.
    EXPECT_THAT(log.linesWith("failed"),
                testing::ElementsAre("from jni: MoreGamesJNI::refresh() failed!",
                                     "from jni: SystemFunctionJNI::endSession() failed!",
                                     "from jni: SystemFunctionManager::getSDCardPath() failed!"));
}

}  // namespace
