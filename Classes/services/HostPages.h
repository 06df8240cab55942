#pragma once

#include <functional>

/// The pages that the host shows over the game. On a phone they are Java's; a host without Java
/// sets a stand-in that shows them its own way. For the main thread only.
class HostPages {
public:
    enum Page { PRIVACY, MORE_GAMES };

    static void showPrivacy();

    /// An empty function gives the pages back to Java.
    static void setStandIn(std::function<void(Page)> show);
    /// False when there is no stand-in.
    static bool showStandIn(Page page);
};
