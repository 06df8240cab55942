#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace vx {

class Track;

/// Something that a `Track` moves on in every step: a timer or a running action.
class Job {
public:
    virtual ~Job() = default;
    /// Moves on by one step.
    virtual void step() = 0;

    void stop() { stopped = true; }
    bool isStopped() const { return stopped; }

    std::string key;  ///< By which its owner finds it again; may be empty.

private:
    friend class Track;
    Track* track = nullptr;  ///< Null once that is gone.
    bool stopped = false;
};

/// One owner's jobs of one kind. They pause together and end with the track.
class Track {
public:
    /// The two passes of a step.
    enum class Pass { Timers, Actions };

    /// `owner`, when there is one, is kept alive while one of the jobs runs.
    Track(Pass pass, const Ref* owner) : pass(pass), owner(owner) {}
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;
    ~Track();

    void pause() { paused = true; }
    void resume() { paused = false; }

    bool has(const std::string& key) const;
    bool isEmpty() const;
    void cancel(const std::string& key);
    void cancelAll();

    /// Steps every job of the pass, oldest first. Jobs added meanwhile start in the next step.
    static void runPass(Pass pass);
    /// Ends every job of the pass.
    static void cancelPass(Pass pass);

protected:
    void add(std::shared_ptr<Job> job);

private:
    Pass pass;
    bool paused = false;
    const Ref* owner;
    std::vector<Job*> jobs;  ///< The pass owns them, and takes them out before it lets go.
};

}  // namespace vx
