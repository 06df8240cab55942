/*
 * Checks when decoded effects are kept, freed or decoded again, mostly through the audio system
 * and in places on EffectCache and the decoders directly. The usual proof is to delete the sound
 * file: a later playEffect then gives an id only if the decoded sound was still held, and 0 if it
 * had to be read again. Background decodes pass through the loader, so those tests wait for the
 * workers and then let the game run briefly for the result to arrive.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/assets/DecodeLog.h"
#include "engine/assets/Loader.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Decoders.h"
#include "engine/audio/EffectCache.h"
#include "host/Folders.h"
#include "tests/engine/audio/SoundFixture.h"

using namespace vx;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

TEST_F(Sound, AnEffectIsReadOnceUntilItIsUnloaded) {
    audio().preloadEffect("low.wav");
    std::filesystem::remove(resources.path() / "low.wav");
    EXPECT_NE(audio().playEffect("low.wav"), 0u);
    // Unloading forces a fresh read, which now fails because the file is gone.
    audio().unloadEffect("low.wav");
    EXPECT_EQ(audio().playEffect("low.wav"), 0u);
}

TEST_F(Sound, ReleasingFreesTheEffectsThatNothingPlaysNorPreloaded) {
    useDriver("disk");
    audio().preloadEffect("high.wav");
    audio().playEffect("long_line.wav", true);
    audio().playEffect("low.wav");
    for (const char* file : {"high.wav", "long_line.wav", "low.wav"})
        std::filesystem::remove(resources.path() / file);
    // Both sounds are at LOW, so the mix stands at 2000 until the short one ends. Reaching 1000
    // proves that low.wav no longer plays when the release comes.
    EXPECT_TRUE(hears(LOW)) << "the short effect is over, the loop plays on";
    audio().releaseUnusedEffects();
    // Of the three, low.wav was merely played and is over, high.wav was preloaded and
    // long_line.wav still loops, so only the first is freed.
    EXPECT_EQ(audio().playEffect("low.wav"), 0u);
    EXPECT_NE(audio().playEffect("high.wav"), 0u);
    EXPECT_NE(audio().playEffect("long_line.wav"), 0u);
}

TEST_F(Sound, TheEffectsPlayedLongestAgoAreFreedOnceTheyTakeTooMuch) {
    // 24 seconds in all, which take 8.5 MB in float, against the 6 MB that are kept.
    constexpr int CLIPS = 8;
    useDriver("disk");
    const auto clip = [](int index) { return "clip" + std::to_string(index) + ".wav"; };
    for (int index = 0; index < CLIPS; ++index) {
        writeFile(clip(index), steadyWave(LOW, 3));
        // Stopped at once, because an effect that still plays would be spared whatever the budget.
        audio().stopEffect(audio().playEffect(clip(index)));
    }
    for (int index = 0; index < CLIPS; ++index)
        std::filesystem::remove(resources.path() / clip(index));
    // Each clip takes a little over 1 MB, so about five fit: the last one played must still be
    // there and the first must be gone.
    EXPECT_NE(audio().playEffect(clip(CLIPS - 1)), 0u);
    EXPECT_EQ(audio().playEffect(clip(0)), 0u);
}

TEST_F(Sound, OnlyTheEffectsThatWouldGoAreLookedForAmongThosePlaying) {
    // Asking the mixer takes its lock, which its thread holds while it mixes.
    useDriver("disk");
    std::vector<const Mix_Chunk*> asked;
    const auto clip = [](char name) { return std::string(1, name) + ".wav"; };
    for (const char name : {'a', 'b', 'c'}) writeFile(clip(name), steadyWave(LOW, 1));
    // The decoded size of one clip, measured in a cache without a limit, so that the budgets below
    // do not depend on the output format.
    const std::size_t each = [&] {
        EffectCache measure(SIZE_MAX, [](const Mix_Chunk*) { return false; });
        return (*measure.get(clip('a'), true))->alen;
    }();
    // Three clips fit the first budget exactly. The second has room for two and a half, so freeing
    // a single clip is enough.
    for (const std::size_t budget : {3 * each, 2 * each + each / 2}) {
        asked.clear();
        // Notes which chunks the cache asks about and answers that none of them is playing.
        EffectCache cache(budget, [&](const Mix_Chunk* chunk) {
            asked.push_back(chunk);
            return false;
        });
        std::vector<const Mix_Chunk*> chunks;
        // Fetched out of alphabetical order, so the oldest is c and an order by name would not
        // pass.
        for (const char name : {'c', 'a', 'b'}) chunks.push_back(*cache.get(clip(name), true));
        cache.trim();
        if (budget == 3 * each)
            EXPECT_THAT(asked, IsEmpty()) << "all fit";
        else
            EXPECT_THAT(asked, ElementsAre(chunks[0])) << "the one played longest ago";
    }
}

TEST_F(Sound, AnEffectDecodedInTheBackgroundIsReadyWhenItIsFirstPlayed) {
    useDriver("disk");
    for (const char* file : {"low.wav", "absent.wav"}) audio().preloadEffectAsync(file);
    loader().waitForWork();
    // Lets the finished decodes be delivered before the file is deleted.
    player.wait(0.02);
    std::filesystem::remove(resources.path() / "low.wav");
    EXPECT_NE(audio().playEffect("low.wav", true), 0u) << "the decoded sound was not kept";
    EXPECT_TRUE(hears(LOW));
    EXPECT_THAT(log.missingAssets(), IsEmpty()) << "a missing file is logged when it is played";
    EXPECT_EQ(audio().playEffect("absent.wav"), 0u);
    EXPECT_THAT(log.missingAssets(), SizeIs(1));
}

TEST_F(Sound, AnEffectAskedForBeforeItsDecodeAheadLandsIsDecodedOnce) {
    useDriver("disk");
    decodes().watchThisThread();
    // Decoded on a worker, not yet delivered.
    loader().setHeld(true);
    audio().preloadEffectAsync("low.wav");
    loader().waitForWork();
    // The finished result is picked up although its delivery is held, so nothing is decoded on
    // this thread.
    EXPECT_NE(audio().playEffect("low.wav"), 0u);
    EXPECT_THAT(decodes().take(), IsEmpty()) << "decoded again on the stepping thread";

    // Before any worker has begun: both are kept busy meanwhile.
    std::atomic<bool> busy = true;
    // One spinning job for each heavy worker keeps the decode of high.wav queued, so playing it
    // has to decode here.
    for (std::size_t worker = 0; worker < Loader::HEAVY_WORKERS; ++worker)
        loader().run(
            nullptr,
            [&] {
                while (busy) std::this_thread::yield();
            },
            [] {});
    audio().preloadEffectAsync("high.wav");
    EXPECT_NE(audio().playEffect("high.wav"), 0u);
    // This must come before waitForWork, which would otherwise wait forever for the spinning jobs.
    // That wait in turn must end before `busy` goes out of scope, as the jobs hold a reference to
    // it.
    busy = false;
    loader().waitForWork();
    loader().setHeld(false);
    player.wait(0.02);
    EXPECT_THAT(decodes().take(), ElementsAre("high.wav"));
    // By now the queued decode has had its chance to land too, and the effect must still be there.
    std::filesystem::remove(resources.path() / "high.wav");
    EXPECT_NE(audio().playEffect("high.wav"), 0u) << "the effect decoded on asking was not kept";
}

TEST_F(Sound, ReleasingAnEffectFreesItUnlessItPlaysAndDropsItsDecodeStillUnderWay) {
    useDriver("disk");
    for (const char* file : {"low.wav", "long_line.wav"}) audio().preloadEffectAsync(file);
    loader().waitForWork();
    player.wait(0.02);
    audio().playEffect("long_line.wav", true);
    loader().setHeld(true);
    audio().preloadEffectAsync("high.wav");
    loader().waitForWork();
    // The three are in different states: low.wav is idle, long_line.wav is playing and high.wav is
    // decoded but not delivered.
    for (const char* file : {"low.wav", "long_line.wav", "high.wav"}) audio().releaseEffect(file);
    // Deliveries resume only after the release, so the result for high.wav arrives late and must
    // be dropped rather than stored.
    loader().setHeld(false);
    player.wait(0.02);
    for (const char* file : {"low.wav", "long_line.wav", "high.wav"})
        std::filesystem::remove(resources.path() / file);
    EXPECT_EQ(audio().playEffect("low.wav"), 0u);
    EXPECT_EQ(audio().playEffect("high.wav"), 0u) << "the decode under way was kept";
    EXPECT_NE(audio().playEffect("long_line.wav"), 0u) << "the effect that plays was freed";
}

TEST_F(Sound, ReleasingSparesTheNamedEffectsSoThatAskingAgainDecodesNothing) {
    useDriver("disk");
    for (const char* file : {"low.wav", "high.wav"}) audio().preloadEffectAsync(file);
    loader().waitForWork();
    player.wait(0.02);
    // Neither effect is playing, so being named is all that keeps low.wav.
    audio().releaseUnusedEffects({"low.wav"});
    for (const char* file : {"low.wav", "high.wav"})
        std::filesystem::remove(resources.path() / file);
    // Asked for again, as the screens that are still there do after every release.
    for (const char* file : {"low.wav", "high.wav"}) audio().preloadEffectAsync(file);
    loader().waitForWork();
    player.wait(0.02);
    // With the files gone the second request cannot bring high.wav back, while low.wav needs no
    // file.
    EXPECT_EQ(audio().playEffect("high.wav"), 0u);
    EXPECT_NE(audio().playEffect("low.wav"), 0u) << "the spared effect was freed";
}

TEST_F(Sound, AnEffectDecodedAsItIsPlayedOrPreloadedIsSeenAsADecodeOnTheSteppingThread) {
    decodes().watchThisThread();
    audio().preloadEffectAsync("low.wav");
    loader().waitForWork();
    player.wait(0.02);
    audio().playEffect("low.wav");
    audio().playEffect("high.wav");
    audio().playEffect("high.wav");
    audio().preloadEffect("line1.wav");
    audio().playEffect("line1.wav");
    // low.wav was decoded on a worker and does not count. high.wav counts for its first play only,
    // and line1.wav for its preload but not for the play after it.
    EXPECT_THAT(decodes().take(), ElementsAre("high.wav", "line1.wav"));
}

TEST_F(Sound, WhatAScreenHadDecodedAheadOutlastsTheBudgetUntilItsPicturesGo) {
    constexpr int CLIPS = 8;  // 24 seconds in all, against the 6 MB that are kept
    useDriver("disk");
    const auto clip = [](int index) { return "clip" + std::to_string(index) + ".wav"; };
    for (int index = 0; index <= CLIPS; ++index) writeFile(clip(index), steadyWave(LOW, 3));
    audio().preloadEffectAsync(clip(0));
    loader().waitForWork();
    player.wait(0.02);
    // These eight alone exceed the budget, and clip 0 is older than all of them, so by age it
    // would be the first to go.
    for (int index = 1; index <= CLIPS; ++index)
        audio().stopEffect(audio().playEffect(clip(index)));
    std::filesystem::remove(resources.path() / clip(0));
    EXPECT_NE(audio().playEffect(clip(0)), 0u);
    // The clip has just been started again, and a playing effect would survive the release.
    audio().stopAllEffects();
    audio().releaseUnusedEffects();
    EXPECT_EQ(audio().playEffect(clip(0)), 0u);
}

TEST_F(Sound, AnEffectDecodedForADeviceThatClosedIsDropped) {
    useDriver("disk");
    audio().preloadEffectAsync("low.wav");
    // Opening again closes the device for which the decode was asked. The wait then gives the
    // stale result time to arrive before the file is removed.
    useDriver("disk");
    player.wait(0.02);
    std::filesystem::remove(resources.path() / "low.wav");
    EXPECT_EQ(audio().playEffect("low.wav"), 0u);
}

TEST_F(Sound, AMissingOrDamagedFileLogsOneLine) {
    writeFile("noise.mp3", "this is no sound at all");
    writeFile("empty.mp3", "");
    for (const char* file : {"absent.mp3", "noise.mp3", "empty.mp3"}) {
        log.clear();
        audio().preloadEffect(file);
        // The preload has already logged the failure, so the play that follows adds no second
        // line. Asking for the same file as music does add one.
        EXPECT_EQ(audio().playEffect(file), 0u);
        EXPECT_THAT(log.missingAssets(), SizeIs(1)) << file;
        audio().playMusic(file, true);
        EXPECT_FALSE(audio().isMusicPlaying());
        EXPECT_THAT(log.missingAssets(), SizeIs(2)) << file;
    }
    EXPECT_THAT(started, IsEmpty());
}

TEST_F(Sound, EffectsDecodeSideBySideWhileATunePlays) {
    const std::filesystem::path baked = findResourceFolder();
    const std::vector<std::string> voices = {"Amazing", "Fantastic",  "Gorgeous", "goodjob",
                                             "great",   "muchbetter", "welldone", "tryanothertool"};
    useDriver("disk");
    // Two slots for each voice, sized before the threads start: every worker writes only its own
    // element, so no lock is needed and no reallocation can move the slots.
    std::vector<Mix_Chunk*> decoded(voices.size() * 2);
    {
        std::vector<std::jthread> workers;
        for (std::size_t i = 0; i < decoded.size(); ++i) {
            const std::string path = baked / ("Sounds/Voice/" + voices[i % voices.size()] + ".mp3");
            // The path is captured by value because the loop's string is gone before the thread
            // may have read it.
            workers.emplace_back(
                [&decoded, i, path] { decoded[i] = decoders::decodeEffect(path); });
        }
        audio().playMusic((baked / "Sounds/StartPage/bgm_home.mp3").string(), true);
    }
    // The jthreads joined at the end of the block above, so all the slots are filled from here on.
    EXPECT_TRUE(audio().isMusicPlaying());
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        ASSERT_NE(decoded[i], nullptr) << voices[i % voices.size()];
        EXPECT_GT(decoders::bytesOf(*decoded[i]), 0u);
        // Slot 11, for example, is compared with slot 3, the first decode of the same file.
        EXPECT_EQ(decoders::bytesOf(*decoded[i]), decoders::bytesOf(*decoded[i % voices.size()]))
            << "each the same twice";
    }
    // decodeEffect leaves the chunk to its caller, outside any cache, so each one is released
    // here.
    for (Mix_Chunk* chunk : decoded) decoders::release(chunk);
}

}  // namespace
