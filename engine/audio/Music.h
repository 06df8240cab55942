#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

struct _Mix_Music;

namespace vx {

/// The one track that plays. A tune comes in after the last has faded out, and stopping fades it
/// out. Tracks are opened once and kept: the game has a handful, and each holds only its file.
class Music {
public:
    explicit Music(bool hasDevice);
    ~Music();

    /// False when the file is missing or damaged, which stops what played.
    bool play(const std::string& file, bool loop);
    void preload(const std::string& file);
    void stop();
    void pause();
    void resume();
    /// Paused music does not count, a track that waits for the last to fade out does.
    bool isPlaying() const;
    void setVolume(float volume);
    /// Starts the track that waited for the last to fade out, once it has.
    void step();

private:
    enum class State { Stopped, Playing, Paused };
    using Owned = std::unique_ptr<_Mix_Music, void (*)(_Mix_Music*)>;
    struct Tune {
        _Mix_Music* track;
        bool loop;
    };

    /// Nothing for a bad file; null without a device.
    std::optional<_Mix_Music*> get(const std::string& file);
    bool fadeIn(const Tune& tune);

    bool hasDevice;
    State state = State::Stopped;
    std::optional<Tune> next;
    /// A bad file is remembered too, so that it is logged once.
    std::map<std::string, std::optional<Owned>> tracks;
};

}  // namespace vx
