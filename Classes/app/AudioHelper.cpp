#include "Classes/app/AudioHelper.h"

#include "Classes/app/DataHelper.h"
#include "Classes/app/Sounds.h"
#include "engine/assets/DecodeLog.h"
#include "engine/audio/Audio.h"
#include "engine/core/Immortal.h"

using namespace vx;

namespace {

constexpr const char* MUSIC_VOLUME_KEY = "BQKMOLUME";
constexpr const char* SOUND_VOLUME_KEY = "BQKSOLUME";
constexpr const char* LOOP_TIMER = "BQAudioHelper::playLoopSound";
constexpr float FULL_VOLUME = 1.0f;

RefPtr<AudioHelper>& instance() {
    static Immortal<RefPtr<AudioHelper>> held;
    return *held;
}

void stopPlayingMusic() {
    if (audio().isMusicPlaying()) audio().stopMusic();
}

/// The dentist's remarks in a treatment are praise, which is left out while another voice speaks,
/// but for the hint to try another tool. The lines of the stories, the rules and the count-down
/// wait their turn.
Audio::Voice voiceOf(const std::string& file) {
    const auto in = [&](std::string_view folder) { return file.starts_with(folder); };
    if (in("Levels/VoiceOver/") || file == "Sounds/Voice/tryanothertool.mp3")
        return Audio::Voice::Line;
    return in("Sounds/Voice/") ? Audio::Voice::Remark : Audio::Voice::None;
}

}  // namespace

AudioHelper* AudioHelper::getInstance() {
    if (!instance()) instance() = new AudioHelper;
    return instance();
}

void AudioHelper::destroy() {
    instance() = nullptr;
}

AudioHelper::AudioHelper()
    : musicVolume(DataHelper::getInstance()->getFloat(MUSIC_VOLUME_KEY, FULL_VOLUME)),
      soundVolume(DataHelper::getInstance()->getFloat(SOUND_VOLUME_KEY, FULL_VOLUME)) {
    audio().setMusicVolume(musicVolume);
    audio().setEffectsVolume(soundVolume);
    audio().setVoiceRule(voiceOf);
    // Every screen has buttons, and each screen that lets its sounds go would decode it again.
    preloadSound(BUTTON_SOUND);
}

AudioHelper::~AudioHelper() {
    DataHelper::getInstance()->setFloat(MUSIC_VOLUME_KEY, musicVolume);
    DataHelper::getInstance()->setFloat(SOUND_VOLUME_KEY, soundVolume);
}

unsigned AudioHelper::playSound(const std::string& file, bool loop) {
    return soundVolume > 0 ? audio().playEffect(file, loop) : 0;
}

void AudioHelper::stopSound(unsigned id) {
    audio().stopEffect(id);
}

void AudioHelper::pauseSound(unsigned id) {
    audio().pauseEffect(id);
}

void AudioHelper::resumeSound(unsigned id) {
    audio().resumeEffect(id);
}

void AudioHelper::stopAllSound() {
    audio().stopAllEffects();
}

void AudioHelper::preloadSound(const std::string& file) {
    vx::decodes().note(file);
    audio().preloadEffect(file);
}

void AudioHelper::preloadSoundAsync(const std::string& file) {
    audio().preloadEffectAsync(file);
}

void AudioHelper::unloadSound(const std::string& file) {
    audio().unloadEffect(file);
}

void AudioHelper::playMusic(const std::string& file, bool loop) {
    if (musicVolume <= 0) return stopPlayingMusic();
    if (file == currentTrack && audio().isMusicPlaying()) return;
    currentTrack = file;
    stopPlayingMusic();
    audio().playMusic(file, loop);
}

void AudioHelper::stopMusic() {
    currentTrack.clear();
    audio().stopMusic();
}

void AudioHelper::preloadMusic(const std::string& file) {
    audio().preloadMusic(file);
}

void AudioHelper::changeMusicVolume(float volume) {
    if (volume == musicVolume) return;
    musicVolume = volume;
    audio().setMusicVolume(volume);
    if (volume <= 0) stopPlayingMusic();
    DataHelper::getInstance()->setFloat(MUSIC_VOLUME_KEY, volume);
}

void AudioHelper::changeSoundVolume(float volume) {
    if (volume == soundVolume) return;
    soundVolume = volume;
    audio().setEffectsVolume(volume);
    DataHelper::getInstance()->setFloat(SOUND_VOLUME_KEY, volume);
}

void AudioHelper::reset() {
    changeMusicVolume(FULL_VOLUME);
    changeSoundVolume(FULL_VOLUME);
}

void AudioHelper::playLoopSound(const std::string& file, float interval, int count) {
    loopCount = count;
    if (loopActive && file == loopFile) return;
    if (!loopActive) playSound(file);
    loopFile = file;
    loopActive = true;
    timers.every(LOOP_TIMER, interval, [this](float) { replayLoopSound(); });
}

void AudioHelper::replayLoopSound() {
    if (loopCount <= 0) return;
    --loopCount;
    playSound(loopFile);
}

void AudioHelper::stopLoopSound() {
    loopCount = 0;
    loopActive = false;
    loopFile.clear();
    timers.cancel(LOOP_TIMER);
}
