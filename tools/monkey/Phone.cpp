/*
 * Makes random trouble for the running game: each call of interrupt() first runs the endings that
 * have come due, then rolls separately for each kind of interruption. Whatever lasts, such as a
 * held key or an open ad, puts its own ending into `endings` through endWithin(), keyed by game
 * time. calmDown() runs those endings early, so nothing begun here stays open after it.
 */
#include "tools/monkey/Phone.h"

#include <array>
#include <cmath>

#include "Classes/services/Ads.h"
#include "engine/assets/Loader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

using namespace vx;

namespace {

/// The kind that the game asks for comes most often.
Ads* pickAds(Dice& dice) {
    // Half of the picks end here, and the other five kinds share the rest, about one in ten each.
    if (dice.oneIn(2)) return CrosspromoAds::getInstance();
    return dice.pick(std::array<Ads*, 5>{InterstitialAds::getInstance(), RewardedAds::getInstance(),
                                         BannerAds::getInstance(), RectAds::getInstance(),
                                         PWXNativeAds::getInstance()});
}

}  // namespace

void Phone::interrupt() {
    struct Interruption {
        const char* name;
        double meanSecondsApart;
        void (Phone::*begin)();
    };
    static constexpr Interruption INTERRUPTIONS[] = {
        {"the back key", 12, &Phone::pressBack},
        {"the background", 40, &Phone::visitBackground},
        {"an ad event", 10, &Phone::reportAdEvent},
        {"an ad", 20, &Phone::openAd},
        {"slow loads", 20, &Phone::slowLoadsDown}};

    // The ending leaves the map before it runs, and the earliest goes first.
    while (!endings.empty() && endings.begin()->first <= Engine::get().getTime())
        endings.extract(endings.begin()).mapped()();
    for (const Interruption& interruption : INTERRUPTIONS) {
        // This holds the mean only if interrupt() is called once a step: with steps of 1/60 s, 12
        // seconds would mean one chance in 720.
        if (!dice.oneIn(std::lround(interruption.meanSecondsApart / STEP_SECONDS))) continue;
        log("interrupted by %s", interruption.name);
        (this->*interruption.begin)();
    }
}

void Phone::calmDown() {
    for (const auto& [time, end] : std::exchange(endings, {})) end();
}

void Phone::endWithin(float mostSeconds, std::function<void()> end) {
    // Some endings come at once, so a key can go down and up with no step between.
    if (dice.oneIn(4)) return end();
    endings.emplace(Engine::get().getTime() + dice.between(0, mostSeconds), std::move(end));
}

void Phone::pressBack() {
    input().keyDown(Key::Back);
    endWithin(0.5f, [] { input().keyUp(Key::Back); });
}

void Phone::visitBackground() {
    // No game time passes there, however long the visit.
    Engine::get().enterBackground();
    // The ad may still be open on return, since its queued ending waits for game time.
    if (dice.oneIn(3)) openAd();
    Engine::get().step(Engine::Rasterise::No);
    Engine::get().enterForeground();
}

void Phone::reportAdEvent() {
    constexpr AdEvent::Type TYPES[] = {AdEvent::LOADED, AdEvent::FAILED, AdEvent::CLICKED,
                                       AdEvent::REWARDED};
    const AdEvent event{dice.pick(TYPES), "text", dice.roll(100), dice.oneIn(2)};
    pickAds(dice)->report(event);
}

void Phone::openAd() {
    Ads* ads = pickAds(dice);
    ads->report({AdEvent::EXPANDED});
    endWithin(8, [ads] { ads->report({AdEvent::COLLAPSED}); });
}

void Phone::slowLoadsDown() {
    loader().setHeld(true);
    endWithin(10, [] { loader().setHeld(false); });
}
