/*
 * Translates an event type and an index into texts, logs them and sends the label to analytics.
 * describe does the translation from constant tables, and sendEvent drops whatever it cannot
 * describe.
 */
#include "Classes/app/EventHelper.h"

#include <array>
#include <optional>

#include "Classes/services/Analytics.h"
#include "engine/core/Log.h"

namespace {

using Texts = std::array<const char*, 4>;

// Names and labels are paired by position, so a new entry needs the same index in both tables, and
// the size in Texts has to grow with them.
constexpr Texts LEVEL_NAMES{"teethclean", "dentaldecay", "molarsurgery", "teethdecorate"};
constexpr Texts LEVEL_LABELS{"vexal1.0_core_teethclean", "vexal1.0_core_dentaldecay",
                             "vexal1.0_core_molarsurgery", "vexal1.0_core_teethdecorate"};
constexpr Texts GAME_NAMES{"Whac-A-Mole", "racing", "superman", "sorting"};
constexpr Texts GAME_LABELS{"vexal1.0_minigame_hitmice", "vexal1.0_minigame_squirreljump",
                            "vexal1.0_minigame_flappybird(superman)", "vexal1.0_minigame_soritng"};

// The pointers refer to string literals, so an Event can be copied and kept freely.
struct Event {
    const char* category;
    const char* action;
    const char* label;
    long value = 0;
};

std::optional<Event> describe(EventType type, int index) {
    const auto pick = [index](const Texts& names, const char* action,
                              const Texts& labels) -> std::optional<Event> {
        // Indexes 0 to 3 pass. EVENT_LEVEL_EXIT with index 2 gives \"molarsurgery\", \"exit\" and
        // \"vexal1.0_core_molarsurgery\".
        if (index < 0 || index >= std::ssize(names)) return std::nullopt;
        return Event{names[index], action, labels[index]};
    };
    switch (type) {
        case EVENT_LEVEL_ENTRY: return pick(LEVEL_NAMES, "entry", LEVEL_LABELS);
        case EVENT_LEVEL_EXIT: return pick(LEVEL_NAMES, "exit", LEVEL_LABELS);
        case EVENT_LEVEL_SKIP: return pick(LEVEL_NAMES, "skip", LEVEL_LABELS);
        case EVENT_MINIGAME_ENTRY: return pick(GAME_NAMES, "entry", GAME_LABELS);
        case EVENT_MINIGAME_EXIT: return pick(GAME_NAMES, "exit", GAME_LABELS);
        case EVENT_MINIGAME_RESTART: return pick(GAME_NAMES, "restart", GAME_LABELS);
        case EVENT_HOME: return Event{"home", "home", "vexal1.0_home"};
        case EVENT_INTRO_PICTURES:
            return Event{"story picture", "story picture", "vexal1.0_noncore_storypicture"};
        case EVENT_RECEPTION:
            return Event{"eceptionroom", "eceptionroom", "vexal1.0_noncore_choosepatient"};
        // The index is not checked against a table here; it is reported counting from one, so
        // index 0 gives the value 1.
        case EVENT_LEVEL_FINISH:
            return Event{"levelfinish", "levelfinish", "levelfinish", index + 1L};
    }
    // Reached by a number that is no enumerator, such as 2, which EventType leaves out.
    return std::nullopt;
}

}  // namespace

void EventHelper::sendEvent(EventType type, int index) {
    const std::optional<Event> event = describe(type, index);
    if (!event) return;
    vx::log("category: %s action: %s label: %s value: %ld", event->category, event->action,
            event->label, event->value);
    // Category, action and value go to the log alone.
    Analytics::getInstance()->sendScreenEvent(event->label);
}
