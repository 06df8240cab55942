#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"

struct Mix_Chunk;

namespace vx {

/// Who speaks, and who waits: one voice at a time. A line that comes while a voice speaks waits its
/// turn, with the screen that asked for it; a remark is only worth hearing at once; and what is
/// said or waits is not asked for twice.
class VoiceQueue {
public:
    struct Line {
        unsigned id = 0;
        std::string file;
        Mix_Chunk* chunk = nullptr;
        /// The screen that asked for it, null when none did.
        WeakPtr<const Ref> screen;
        bool hasScreen = false;
        /// Whether its channel has been started. A voice waits for the rest of the mix to go
        /// down before it does.
        bool sounding = false;
    };
    enum class Turn { Now, Later, Never };

    /// Whether the voice speaks now, waits its turn or is left out.
    Turn offer(Line line, bool waits);
    /// The voice whose turn it is, whether or not it sounds yet.
    Line* current() { return speaking ? &*speaking : nullptr; }
    bool isBusy() const { return speaking || !waiting.empty(); }
    bool hasWaiting() const { return !waiting.empty(); }
    /// The voice or the line has ended or been stopped. True when it was the one whose turn it was.
    bool end(unsigned id);
    /// When nobody speaks, the next line that waits takes its turn.
    Line* next();
    /// Forgets every line, speaking or waiting, for which `test` holds.
    void forget(const std::function<bool(const Line&)>& test);
    /// Forgets the lines that wait for a screen which is no longer `screen`.
    void keepTo(const Ref* screen);
    bool uses(const Mix_Chunk* chunk) const;
    void clear();

private:
    bool isSaying(const std::string& file) const;

    std::optional<Line> speaking;
    std::deque<Line> waiting;
};

}  // namespace vx
