/*
 * Builds a skeleton of bones from a loaded rig and plays the rig's movements on it. Each timer
 * step adds to the movement's time, turns its key tracks into poses, places the bones and then
 * reports events. After a change of movement the shown pose is blended from the old one to the new
 * one. Callbacks may start another movement, pause or take the armature off the stage, so each
 * report is followed by a check whether the same play is still going on.
 */
#include "engine/armature/Armature.h"

#include <algorithm>

#include "engine/armature/RigCache.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace vx {
namespace {

const char* const TIMER_KEY = "Armature::advance";

}  // namespace

Armature* Armature::create(const std::string& rigName) {
    return vx::create<Armature>(rigName);
}

bool Armature::init(const std::string& rigName) {
    rig = rigs().find(rigName);
    if (!rig) {
        logMissingAsset(rigName, "no rig of that name is loaded");
        return false;
    }
    setName(rigName);
    // Bones are added in the order of the rig's designs, so one index serves `bones`, `poses` and
    // `rig->bones` alike.
    for (const Rig::BoneDesign& design : rig->bones) {
        Bone* bone = vx::create<Bone>(design);
        if (!bone) return false;
        addChild(bone);
        keptBones.emplace_back(bone);
        bones.push_back(bone);
    }
    // Parents are linked once all the bones exist, so a parent may come after its child in the
    // list.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (const int above = rig->bones[i].parent; above != Rig::NO_PARENT)
            bones[i]->parentBone = bones[above];
    }
    poses.resize(bones.size());
    returnToRest();
    placeBones();
    measure();
    return true;
}

Bone* Armature::getBone(const std::string& boneName) const {
    const auto found = std::ranges::find(bones, boneName, &Bone::getName);
    return found == bones.end() ? nullptr : *found;
}

Node* Armature::getDisplayNode(const std::string& boneName) const {
    const Bone* bone = getBone(boneName);
    return bone ? bone->getDisplayNode() : nullptr;
}

// An unknown name is logged and leaves the current movement as it is.
void Armature::play(const std::string& movementName, Loop loop) {
    const auto found = std::ranges::find(rig->movements, movementName, &Rig::Movement::name);
    if (found == rig->movements.end())
        return logMissingAsset(movementName, "is no movement of " + rig->name);
    start(*found, loop);
}

void Armature::playIndex(int index, Loop loop) {
    if (index < 0 || index >= std::ssize(rig->movements))
        return logMissingAsset(rig->name, "has no movement " + std::to_string(index));
    start(rig->movements[index], loop);
}

void Armature::pauseMovement() {
    if (state == State::Playing) state = State::Paused;
}

void Armature::resumeMovement() {
    if (state == State::Paused) state = State::Playing;
}

void Armature::stopMovement() {
    state = State::Stopped;
}

// Negative values count as 0. At 0 the movement stays in the playing state, but its time stands
// still.
void Armature::setSpeedScale(float value) {
    speed = std::max(value, 0.0f);
}

const std::string& Armature::getMovement() const {
    static const std::string NONE;
    return movement ? movement->name : NONE;
}

void Armature::setAnchor(Vec2 value) {
    // From now on `measure` leaves the anchor alone. It sets its own through `Node::setAnchor` so
    // as not to raise this flag.
    anchored = true;
    Node::setAnchor(value);
}

void Armature::onEnter() {
    ensureTimer();
    Node::onEnter();
}

void Armature::start(const Rig::Movement& next, Loop loop) {
    std::vector<Pose> shown;
    // Must come before the fields below change: the shown pose depends on the old movement and on
    // what is left of its blend. A movement that is interrupted in mid-blend thus passes on what
    // was really to be seen.
    for (std::size_t bone = 0; bone < bones.size(); ++bone) shown.push_back(getShownPose(bone));
    posesBefore = std::move(shown);

    movement = &next;
    looping = loop == Loop::AsDesigned ? next.loop : loop == Loop::Forever;
    state = State::Playing;
    startReported = false;
    // Tells a callback's caller that another play has begun, even if it is the same movement
    // again.
    ++playCount;
    // With no blend left, the placing and measuring below use the pure first frame.
    time = blendLeft = 0;
    rewind();
    ensureTimer();

    // The box is that of the first frame, also when a blend is still on its way there.
    returnToRest();
    applyTracks();
    placeBones();
    measure();
    blendLeft = next.blend;
    // Puts the bones back to the old pose, from which the blend sets out, now that the box has
    // been measured.
    if (blendLeft > 0) placeBones();
}

// The callback ignores the time it is given and counts each call as one fixed step, scaled by the
// speed.
void Armature::ensureTimer() {
    // Not `update`, which is a subclass's to use. A removal with clean-up cancels the timer.
    if (!getTimers().has(TIMER_KEY))
        getTimers().every(TIMER_KEY, 0, [this](float) { advance(STEP_SECONDS * speed); });
}

void Armature::advance(double seconds) {
    if (state != State::Playing) return;
    // The start is reported on the first step and not from within `play`, so a callback set just
    // after `play` still hears it.
    if (!std::exchange(startReported, true) && !report(MovementEvent::Start)) return;
    time += seconds;
    blendLeft -= seconds;

    // A mere pose, which has no length, can be told to loop as well.
    const double length = std::max<double>(movement->duration, looping ? STEP_SECONDS : 0);
    // Goes round more than once when a step spans several loops. With a length of 1 and a time of
    // 2.25, two loops are completed and reported, and the pose ends up at 0.25.
    do {
        applyTracks();
        placeBones();
        if (!reportFrameEvents() || time + TIME_TOLERANCE < length) return;
        if (looping) {
            // Keeps the overshoot, so loops do not drift.
            time -= length;
            rewind();
        } else {
            // Set before the report, whose check then fails and ends the loop. A callback can
            // already start the next movement.
            state = State::Stopped;
        }
    } while (report(looping ? MovementEvent::LoopComplete : MovementEvent::Complete));
}

void Armature::rewind() {
    // With -1 as its last key, each track counts as having just reached a key when it is next
    // applied.
    currentKeys.assign(movement->tracks.size(), -1);
    nextEvent = 0;
}

// False when the caller must not go on, because the callback has paused, stopped or replaced the
// movement or taken the armature off the stage.
bool Armature::report(MovementEvent event) {
    const unsigned play = playCount;
    // A copy: the callback may replace itself.
    if (const MovementCallback callback = movementCallback) callback(event, movement->name);
    return isStillPlaying(play);
}

bool Armature::reportFrameEvents() {
    const unsigned play = playCount;
    const std::vector<Rig::Event>& events = movement->events;
    while (nextEvent < events.size() && events[nextEvent].time <= time + TIME_TOLERANCE) {
        // Moves on before the callback, so an event that pauses the movement is not reported again
        // after it resumes.
        const Rig::Event& event = events[nextEvent++];
        if (const FrameCallback callback = frameCallback) callback(event.name);
        if (!isStillPlaying(play)) return false;
    }
    return true;
}

bool Armature::isStillPlaying(unsigned play) const {
    return play == playCount && state == State::Playing && isOnStage();
}

void Armature::returnToRest() {
    // A display that has a track is left to it: showing another in between would restart particles.
    std::vector<bool> displayHasTrack(bones.size());
    if (movement) {
        for (const Rig::KeyTrack& track : movement->tracks) {
            if (track.property == Rig::Property::Display) displayHasTrack[track.bone] = true;
        }
    }
    // Clears what the previous movement left on bones for which the new one has no track.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Rig::BoneDesign& rest = rig->bones[i];
        poses[i] = rest.pose;
        bones[i]->poseOpacity(rest.opacity, false);
        if (!displayHasTrack[i]) bones[i]->poseDisplay(rest.display, false);
    }
}

void Armature::applyTracks() {
    for (std::size_t i = 0; i < movement->tracks.size(); ++i) {
        const Rig::KeyTrack& track = movement->tracks[i];
        // The search starts from the key found last time; the limit of 0 covers the -1 that
        // `rewind` sets.
        const int key = track.findKey(time, std::max(currentKeys[i], 0));
        // True only in the step in which the track arrives at another key.
        const bool atKey = std::exchange(currentKeys[i], key) != key;
        const Vec2 value = track.valueAt(time, key);
        switch (track.property) {
            case Rig::Property::Position: poses[track.bone].position = value; break;
            case Rig::Property::Rotation: poses[track.bone].rotation = value.x; break;
            case Rig::Property::Scale: poses[track.bone].scale = value; break;
            case Rig::Property::Opacity: bones[track.bone]->poseOpacity(value.x, atKey); break;
            case Rig::Property::Display:
                bones[track.bone]->poseDisplay(static_cast<int>(value.x), atKey);
                break;
        }
    }
}

Pose Armature::getShownPose(std::size_t bone) const {
    const Pose& pose = poses[bone];
    // Also keeps the division below from meeting a movement without a blend, or no movement at
    // all.
    if (blendLeft <= TIME_TOLERANCE) return pose;
    const Pose& before = posesBefore[bone];
    // Falls from 1, the old pose, to 0, the new one.
    const auto weight = static_cast<float>(blendLeft / movement->blend);
    // From 350 to 10 degrees the difference of 340 becomes -20, so halfway the bone is at 10 - 10
    // = 0 rather than swinging back through 180.
    const float shortestTurn = std::remainder(before.rotation - pose.rotation, 360.0f);
    return {lerp(pose.position, before.position, weight), pose.rotation + shortestTurn * weight,
            lerp(pose.scale, before.scale, weight)};
}

void Armature::placeBones() {
    for (const int bone : rig->parentsFirst) bones[bone]->place(getShownPose(bone));
}

// Joins the boxes of the bones that have a picture. Without any, the size is zero and the anchor
// stays as it was, which avoids dividing by zero. A box that begins at x = -30 and is 120 wide
// gives an anchor x of 0.25.
void Armature::measure() {
    std::optional<Rect> around;
    for (const Bone* bone : bones) {
        if (const std::optional<Rect> box = bone->getPictureBox())
            around = around ? around->united(*box) : *box;
    }
    const Rect box = around.value_or(Rect{});
    boxOrigin = box.origin;
    setContentSize(box.size);
    // So that `getAnchor` tells where in the box the position lies, as it does for other nodes.
    if (!anchored && box.size.area() > 0)
        Node::setAnchor({-box.minX() / box.size.width, -box.minY() / box.size.height});
}

}  // namespace vx
