/*
 * Follows the level of the mix while one looped tune replaces another, to show a fade out followed
 * by a fade in.
 */
#include <gmock/gmock.h>

#include "engine/assets/Loader.h"
#include "engine/audio/Audio.h"
#include "tests/engine/audio/SoundFixture.h"

using namespace vx;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

TEST_P(SoundOnEachClock, ATuneFadesIntoTheNext) {
    useDriver("disk");
    audio().playMusic("low.wav", true);
    EXPECT_TRUE(hears(LOW));
    audio().playMusic("high.wav", true);
    EXPECT_TRUE(audio().isMusicPlaying());
    // The checks run in the order of the fade, as each reads only newly mixed samples. Levels from
    // 51 to 949 can only be the first tune sinking, and those between 1050 and 7950 the second one
    // rising.
    EXPECT_TRUE(hearsA([](double sample) { return sample > 50 && sample < LOW - 50; }))
        << "the first fades out";
    EXPECT_TRUE(hearsA([](double sample) { return sample > LOW + 50 && sample < HIGH - 50; }))
        << "the next fades in";
    EXPECT_TRUE(hears(HIGH));
}

}  // namespace
