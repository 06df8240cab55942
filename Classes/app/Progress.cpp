/*
 * Keeps the coin balance and the best score of each game as integers in the settings. The numeric
 * getters parse the stored text, which falls back to 0, and the writers read the present value
 * before they store a new one.
 */
#include "Classes/app/Progress.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Classes/app/Settings.h"
#include "engine/core/Text.h"

using namespace vx;

std::string Progress::getBestScoreKey(int gameIndex) {
    return format("fae1fa5b660%d", gameIndex);
}

// Sets the balance instead of adding to it, so it belongs before any coins are earned. The marker
// is written last: a run cut short in between gives the coins again next time.
void Progress::applyFirstRunDefaults() {
    constexpr int STARTING_COINS = 60;
    if (!readStringForKey(FIRST_RUN_KEY, "").empty()) return;
    saveIntForKey(COINS_KEY, STARTING_COINS);
    saveStringForKey(FIRST_RUN_KEY, "63bff62ad668c127");
}

std::string Progress::getCoinText() {
    return readIntStringForKey(COINS_KEY, 0);
}

int Progress::getCoins() {
    return toInt(getCoinText());
}

void Progress::addCoins(int coins) {
    // Added in 64 bits, because an int sum could overflow before the clamp sees it.
    const std::int64_t sum = std::int64_t{getCoins()} + coins;
    saveIntForKey(COINS_KEY, static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX)));
}

std::string Progress::getBestScoreText(int gameIndex) {
    return readIntStringForKey(getBestScoreKey(gameIndex), 0);
}

int Progress::getBestScore(int gameIndex) {
    return toInt(getBestScoreText(gameIndex));
}

void Progress::recordScore(int gameIndex, int score) {
    // A tie writes nothing, nor does a first score of 0, as the best starts at 0.
    if (score > getBestScore(gameIndex)) saveIntForKey(getBestScoreKey(gameIndex), score);
}
