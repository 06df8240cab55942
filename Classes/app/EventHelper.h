#pragma once

enum EventType : int {
    EVENT_LEVEL_ENTRY = 0,
    EVENT_MINIGAME_ENTRY = 1,
    EVENT_HOME = 3,
    EVENT_INTRO_PICTURES = 4,
    EVENT_RECEPTION = 5,
    EVENT_LEVEL_EXIT = 6,
    EVENT_MINIGAME_EXIT = 7,
    EVENT_MINIGAME_RESTART = 8,
    EVENT_LEVEL_SKIP = 9,
    EVENT_LEVEL_FINISH = 10,
};

/// Reports what the player does to the log and to the analytics service.
class EventHelper {
public:
    /// `index` is that of the treatment or mini-game. An event for one that does not exist is
    /// dropped; the events of the other screens ignore it.
    static void sendEvent(EventType type, int index);
};
