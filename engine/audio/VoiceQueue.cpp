/*
 * Keeps one speaking line and a first-in, first-out queue behind it. Ending the speaker does not
 * promote anybody: the caller follows `end` with `next` to move the front line up.
 */
#include "engine/audio/VoiceQueue.h"

#include <algorithm>

namespace vx {

VoiceQueue::Turn VoiceQueue::offer(Line line, bool waits) {
    if (isSaying(line.file)) return Turn::Never;
    // Busy includes lines that wait, so one offered between `end` and `next` cannot jump the
    // queue.
    if (!isBusy()) {
        speaking = std::move(line);
        return Turn::Now;
    }
    if (!waits) return Turn::Never;
    waiting.push_back(std::move(line));
    return Turn::Later;
}

bool VoiceQueue::isSaying(const std::string& file) const {
    return (speaking && speaking->file == file) ||
           std::ranges::any_of(waiting, [&](const Line& line) { return line.file == file; });
}

bool VoiceQueue::end(unsigned id) {
    std::erase_if(waiting, [id](const Line& line) { return line.id == id; });
    if (!speaking || speaking->id != id) return false;
    speaking.reset();
    return true;
}

VoiceQueue::Line* VoiceQueue::next() {
    // The pointer handed back is into `speaking`, so it holds only until that line ends or is
    // forgotten.
    if (speaking || waiting.empty()) return nullptr;
    speaking = std::move(waiting.front());
    waiting.pop_front();
    return &*speaking;
}

void VoiceQueue::forget(const std::function<bool(const Line&)>& test) {
    std::erase_if(waiting, test);
    if (speaking && test(*speaking)) speaking.reset();
}

void VoiceQueue::keepTo(const Ref* screen) {
    // Lines that no screen asked for stay, and so does the line whose turn it is.
    std::erase_if(waiting, [screen](const Line& line) {
        return line.hasScreen && line.screen.get() != screen;
    });
}

bool VoiceQueue::uses(const Mix_Chunk* chunk) const {
    // A chunk counts from the moment its line is accepted, before its channel starts.
    return (speaking && speaking->chunk == chunk) ||
           std::ranges::any_of(waiting, [chunk](const Line& line) { return line.chunk == chunk; });
}

void VoiceQueue::clear() {
    speaking.reset();
    waiting.clear();
}

}  // namespace vx
