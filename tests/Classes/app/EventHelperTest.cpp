/*
 * Sends events by type and index and compares the line that each one logs.
 */
#include <gtest/gtest.h>

#include "Classes/app/EventHelper.h"
#include "tests/support/LogCapture.h"

// Minigame 3 is accepted and 4 is not; a level of -1 and the type 2 log nothing either. A finished
// level reports its index plus one, so 2 gives 3, while EVENT_HOME accepts even 7.
TEST(EventHelper, DescribesEachEventAndDropsThoseOutOfRange) {
    const struct {
        EventType type;
        int index;
        std::vector<std::string> lines;
    } CASES[] = {
        {EVENT_LEVEL_SKIP,
         1,
         {"category: dentaldecay action: skip label: vexal1.0_core_dentaldecay value: 0"}},
        {EVENT_MINIGAME_RESTART,
         3,
         {"category: sorting action: restart label: vexal1.0_minigame_soritng value: 0"}},
        {EVENT_LEVEL_FINISH,
         2,
         {"category: levelfinish action: levelfinish label: levelfinish value: 3"}},
        {EVENT_HOME, 7, {"category: home action: home label: vexal1.0_home value: 0"}},
        {EVENT_MINIGAME_ENTRY, 4, {}},
        {EVENT_LEVEL_ENTRY, -1, {}},
        {EventType(2), 0, {}},
    };
    for (const auto& [type, index, lines] : CASES) {
        // A new capture for each case keeps out the lines of the one before.
        LogCapture log;
        EventHelper::sendEvent(type, index);
        EXPECT_EQ(log.linesWith("category:"), lines);
    }
}
