#include "Classes/app/AudioHelper.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "Classes/app/DataHelper.h"
#include "Classes/app/Sounds.h"
#include "Classes/libs/kfr_extends/BQUserDefault.h"
#include "engine/audio/Audio.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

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

/// The whole text as a volume from 0 to 1, blanks around it aside; nothing for any other text.
std::optional<float> toVolume(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    text.remove_suffix(text.size() - std::min(text.find_last_not_of(BLANKS) + 1, text.size()));
    double volume = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), volume);
    if (error != std::errc() || end != text.end() || !(volume >= 0 && volume <= 1))
        return std::nullopt;
    return static_cast<float>(volume);
}

/// A volume that is missing is full. One that is no volume, which would silence the game, is
/// full as well, and is written anew so that the file holds a volume again.
float readVolume(const char* key) {
    constexpr std::size_t LONGEST_SHOWN = 40;
    DataHelper& data = *DataHelper::getInstance();
    const std::string text = data.getString(key, "");
    if (text.empty()) return FULL_VOLUME;
    if (const std::optional<float> volume = toVolume(text)) return *volume;
    log("the volume %s in %s is \"%s\", which is not a number from 0 to 1, and is taken as 1", key,
        namespaceBQ::BQUserDefault::getXMLFilePath().c_str(),
        text.substr(0, LONGEST_SHOWN).c_str());
    data.setFloat(key, FULL_VOLUME);
    return FULL_VOLUME;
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
    : musicVolume(readVolume(MUSIC_VOLUME_KEY)), soundVolume(readVolume(SOUND_VOLUME_KEY)) {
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
