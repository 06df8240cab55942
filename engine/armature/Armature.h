#pragma once

#include <functional>

#include "engine/armature/Bone.h"

namespace vx {

enum class MovementEvent { Start, Complete, LoopComplete };

/// A figure of bones that plays the movements of its rig. Its own space is the rig's, and its
/// position is the rig's origin until an anchor is set. Its content box is the box around what it
/// shows at rest or, once a movement is played, on that movement's first frame. Children that the
/// game adds with a z above 0 are drawn over the bones.
class Armature : public Node {
public:
    enum class Loop { AsDesigned, Once, Forever };

    using MovementCallback = std::function<void(MovementEvent event, const std::string& movement)>;
    using FrameCallback = std::function<void(const std::string& event)>;

    /// Null when `rigs()` holds no rig of that name.
    static Armature* create(const std::string& rigName);
    using Node::init;
    virtual bool init(const std::string& rigName);

    /// Null, silently, when there is none.
    Bone* getBone(const std::string& boneName) const;
    /// What the bone of that name shows; null when there is no such bone or it shows nothing.
    Node* getDisplayNode(const std::string& boneName) const;
    const std::vector<Bone*>& getBones() const { return bones; }

    /// Takes the movement's first pose at once (unless it blends) and ends a pause. `Start` is
    /// reported in the first step in which the movement runs. A movement that the rig lacks logs a
    /// `missing asset:` line and changes nothing.
    void play(const std::string& movementName, Loop loop = Loop::AsDesigned);
    void playIndex(int index, Loop loop = Loop::AsDesigned);
    /// Holds the pose. Only a paused movement can be resumed.
    void pauseMovement();
    void resumeMovement();
    void stopMovement();
    void setSpeedScale(float value);
    /// The name of the movement played last.
    const std::string& getMovement() const;

    /// Either callback may play another movement, replace itself or remove the armature.
    void setMovementCallback(MovementCallback callback) { movementCallback = std::move(callback); }
    void setFrameCallback(FrameCallback callback) { frameCallback = std::move(callback); }

    void setAnchor(Vec2 value) override;
    Rect getContentBox() const override { return {boxOrigin, getContentSize()}; }
    void onEnter() override;

protected:
    Vec2 getPivot() const override { return anchored ? Node::getPivot() : Vec2{}; }

private:
    enum class State { Stopped, Playing, Paused };

    void start(const Rig::Movement& next, Loop loop);
    void ensureTimer();
    void advance(double seconds);
    void rewind();
    /// These two return false when the callback has interrupted the movement.
    bool report(MovementEvent event);
    bool reportFrameEvents();
    bool isStillPlaying(unsigned play) const;

    void returnToRest();
    void applyTracks();
    Pose getShownPose(std::size_t bone) const;
    void placeBones();
    void measure();

    RefPtr<const Rig> rig;
    std::vector<RefPtr<Bone>> keptBones;  ///< So that `bones` survives a removal of children.
    std::vector<Bone*> bones;
    std::vector<Pose> poses;        ///< By bone, before blending.
    std::vector<Pose> posesBefore;  ///< What a blend starts from.
    Vec2 boxOrigin;
    bool anchored = false;

    const Rig::Movement* movement = nullptr;
    State state = State::Stopped;
    bool looping = false;
    bool startReported = false;
    unsigned playCount = 0;
    float speed = 1;
    double time = 0;
    double blendLeft = 0;
    std::vector<int> currentKeys;  ///< By track; -1 at the start of a pass.
    std::size_t nextEvent = 0;
    MovementCallback movementCallback;
    FrameCallback frameCallback;
};

}  // namespace vx
