#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Timers.h"

/// All the game's music and effects, at volumes that are kept from one run to the next.
class AudioHelper : public vx::Ref {
public:
    static AudioHelper* getInstance();
    static void destroy();

    /// The id of the effect, or 0 while effects are muted.
    unsigned playSound(const std::string& file, bool loop = false);
    void stopSound(unsigned id);
    void pauseSound(unsigned id);
    void resumeSound(unsigned id);
    void stopAllSound();
    void preloadSound(const std::string& file);
    /// Has the effect decoded in the background, ahead of the step that first plays it.
    void preloadSoundAsync(const std::string& file);
    void unloadSound(const std::string& file);

    /// The track that is playing already goes on undisturbed.
    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void preloadMusic(const std::string& file);

    /// 0 stops the music, and raising the volume again does not restart it.
    void changeMusicVolume(float volume);
    void changeSoundVolume(float volume);
    /// Both volumes back to full.
    void reset();

    /// Plays the effect now and `count` more times, one interval apart, whatever scene is running.
    /// While a loop sound is active nothing plays at once: the same file only gets the new count,
    /// and another file takes its place.
    void playLoopSound(const std::string& file, float interval, int count);
    /// Effects that have started play to their end.
    void stopLoopSound();

private:
    AudioHelper();
    ~AudioHelper() override;

    void replayLoopSound();

    float musicVolume;
    float soundVolume;
    std::string currentTrack;
    std::string loopFile;
    bool loopActive = false;
    int loopCount = 0;  ///< Replays still to come.
    vx::Timers timers{this};
};
