#pragma once

#include <functional>
#include <map>

#include "tools/Dice.h"

/// Everything that happens to the game apart from the finger, and whatever that is doing: the back
/// key, the background, ad events and slow loads.
class Phone {
public:
    explicit Phone(Dice& dice) : dice(dice) {}

    /// Call it between steps. Ends what is due, and may begin something.
    void interrupt();
    /// Ends all that is under way: ads close, the key comes up and loads arrive.
    void calmDown();

private:
    void pressBack();
    void visitBackground();
    void reportAdEvent();
    void openAd();
    void slowLoadsDown();
    void endWithin(float mostSeconds, std::function<void()> end);

    Dice& dice;
    /// By the game time at which they are due.
    std::multimap<double, std::function<void()>> endings;
};
