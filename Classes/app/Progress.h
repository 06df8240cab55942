#pragma once

#include <string>

/// What the player has earned. It is read afresh from the settings every time.
class Progress {
public:
    static constexpr const char* COINS_KEY = "91e5cb08193255ad1ac32b39d904d9ba7b90b3cc";
    static constexpr const char* FIRST_RUN_KEY = "bc287d3f869ae523b1363bff62ad668c127ddaaf";
    static std::string getBestScoreKey(int gameIndex);

    /// On the first run, gives the starting coins and notes that it has been done.
    static void applyFirstRunDefaults();

    /// The balance as it is stored, for labels.
    static std::string getCoinText();
    static int getCoins();
    /// The balance stops at the limits of an int.
    static void addCoins(int coins);

    static std::string getBestScoreText(int gameIndex);
    static int getBestScore(int gameIndex);
    /// Keeps the score when it beats the best.
    static void recordScore(int gameIndex, int score);
};
