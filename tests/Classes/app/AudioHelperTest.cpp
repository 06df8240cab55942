/*
 * Checks when music and sounds start, through the audio engine's signal that a file has started.
 * The fixture writes short silent files, collects the started names in a list, and heard() lets
 * time pass and then empties it. Volumes are kept in the settings file, so several tests destroy
 * the helper to make the next call build one that reads them again.
 */
#include <fstream>

#include "Classes/app/AppDelegate.h"
#include "Classes/app/AudioHelper.h"
#include "Classes/app/DataHelper.h"
#include "engine/audio/Audio.h"
#include "tests/support/EngineTest.h"

using namespace vx;
using Files = std::vector<std::string>;

class Sound : public EngineTest {
protected:
    // A file lasts 8192 / 8000 = 1.024 seconds, so a wait of 1.1 seconds outlasts it.
    Sound() {
        using namespace std::string_literals;
        // 8192 samples of 8-bit silence at 8 kHz.
        const std::string wave =
            "RIFF\x24\x20\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0"
            "\1\0\x08\0data\0\x20\0\0"s +
            std::string(8192, '\x80');
        writeFile("a", wave);
        writeFile("b", wave);
        for (const char* voice : {STORY, RULES, PRAISE, HINT}) writeFile(voice, wave);
    }

    static constexpr const char* STORY = "Levels/VoiceOver/story1.mp3";
    static constexpr const char* RULES = "Levels/VoiceOver/mini_1.mp3";
    static constexpr const char* PRAISE = "Sounds/Voice/goodjob.mp3";
    // Lies in the same folder as PRAISE and yet is treated as a line that waits, so the folder
    // alone does not decide.
    static constexpr const char* HINT = "Sounds/Voice/tryanothertool.mp3";

    static AudioHelper& helper() { return *AudioHelper::getInstance(); }

    /// What has started since the last call, and in so many more seconds.
    Files heard(double seconds = 0) {
        player.wait(seconds);
        // Leaves the list empty, so each call reports just what is new.
        return std::exchange(started, {});
    }

    Files started;
    // Declared after the list it writes to, and so destroyed first.
    Subscription listening =
        audio().started.connect([this](const std::string& file) { started.push_back(file); });
};

TEST_F(Sound, ATrackRestartsOnlyWhenItIsNotPlaying) {
    helper().playMusic("a", true);
    // The same track is already playing, so this call starts nothing. After stopMusic the same
    // name does start again, hence "b" twice.
    helper().playMusic("a", true);
    helper().playMusic("b", true);
    audio().stopMusic();
    helper().playMusic("b", true);
    EXPECT_EQ(heard(), (Files{"a", "b", "b"}));
}

TEST_F(Sound, TheMusicRestsInTheBackground) {
    Application::install(std::make_unique<AppDelegate>());
    helper().playMusic("a", true);
    player.goToBackground();
    EXPECT_FALSE(audio().isMusicPlaying());
    player.returnToForeground();
    EXPECT_TRUE(audio().isMusicPlaying());
}

TEST_F(Sound, MutingSilencesAndIsRemembered) {
    helper().playMusic("a", true);
    helper().changeMusicVolume(0);
    helper().changeSoundVolume(0);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(DataHelper::getInstance()->getFloat("BQKMOLUME", 1), 0);
    EXPECT_EQ(DataHelper::getInstance()->getFloat("BQKSOLUME", 1), 0);

    // A new helper has to learn from the stored settings that it is mute. A sound then returns 0
    // instead of an id, and "a" from before the muting remains the one start heard.
    AudioHelper::destroy();
    helper().playMusic("b", true);
    EXPECT_EQ(helper().playSound("b"), 0u);
    EXPECT_EQ(heard(), Files{"a"});

    helper().reset();
    // Resetting brings the volume back but does not resume the music by itself.
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_NE(helper().playSound("b"), 0u);
}

TEST_F(Sound, AVolumeThatIsNoNumberFromZeroToOneIsFullAndWrittenAnew) {
    const std::string path = saves.path() / "BQUserDefault.xml";
    // Covers text without a number, overflow, values outside 0 to 1, and a number with something
    // behind it.
    for (const std::string garbled : {"abc", "\xff\xfe", "1e999", "-7", "nan", "1.5", "0.5kg"}) {
        // The helper goes before the file is rewritten, so the next one reads the garbled text.
        AudioHelper::destroy();
        log.clear();
        std::ofstream(path) << "<BQUserDefaultRoot><BQKMOLUME>" + garbled +
                                   "</BQKMOLUME><BQKSOLUME>" + garbled +
                                   "</BQKSOLUME></BQUserDefaultRoot>";
        helper().playMusic("a", true);
        EXPECT_EQ(heard(), Files{"a"}) << garbled;
        EXPECT_NE(helper().playSound("b"), 0u) << garbled;
        for (const std::string key : {"BQKMOLUME", "BQKSOLUME"}) {
            EXPECT_TRUE(log.has("the volume " + key + " in " + path + " is \"" + garbled + "\""));
            // The bad text is replaced in the file by full volume, not just ignored.
            EXPECT_EQ(DataHelper::getInstance()->getString(key, ""), "1.000000") << garbled;
        }
        helper().stopMusic();
        // Drops the start of "b", which would otherwise show up in the next round.
        heard();
    }
}

TEST_F(Sound, ALoopSoundPlaysItsCountAndThenStaysActiveInSilence) {
    helper().playLoopSound("a", 1, 1);
    EXPECT_EQ(heard(), Files{"a"});
    // The count leaves out the immediate start: a count of 1 gives one at once and one more a
    // second later, then silence.
    EXPECT_EQ(heard(3.5), Files{"a"});

    // The loop is still active, so nothing starts at once. 3.5 seconds have passed, and the next
    // beat falls at 4, between the waits of 0.4 and 0.2.
    helper().playLoopSound("a", 1, 2);
    EXPECT_EQ(heard(0.4), Files{});
    EXPECT_EQ(heard(0.2), Files{"a"}) << "it keeps its beat";

    // Takes over from "a", whose remaining repeat is dropped, and waits a full interval of 2
    // seconds first.
    helper().playLoopSound("b", 2, 2);
    EXPECT_EQ(heard(1.9), Files{});
    EXPECT_EQ(heard(10), (Files{"b", "b"}));
}

TEST_F(Sound, AStoppedLoopSoundStartsAfresh) {
    helper().playLoopSound("a", 1, 100);
    helper().stopLoopSound();
    EXPECT_EQ(heard(3), Files{"a"});
    // After a stop the sound starts at once again, unlike a second call during an active loop.
    helper().playLoopSound("a", 1, 100);
    EXPECT_EQ(heard(), Files{"a"});
}

TEST_F(Sound, APraiseNeverCutsIntoALineAndALineWaitsItsTurn) {
    helper().playSound(STORY);
    helper().playSound(PRAISE);
    helper().playSound(HINT);
    helper().playSound("a");
    // The praise is dropped, the hint waits for the story to end, and "a" is no voice and plays
    // over it.
    EXPECT_EQ(heard(), (Files{STORY, "a"}));
    EXPECT_EQ(heard(1.1), Files{HINT});
    helper().playSound(RULES);
    EXPECT_EQ(heard(1.1), Files{RULES});
    // Nothing is left waiting: the praise was discarded, not put off. With no line playing, it
    // starts at once below.
    EXPECT_EQ(heard(1.1), Files{});
    helper().playSound(PRAISE);
    EXPECT_EQ(heard(), Files{PRAISE});
}
