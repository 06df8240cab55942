/*
 * Reads a rig description into bones and movements, and finds the value of a key track at a given
 * time. Reading goes in a fixed order: frames, then bone names, bones and their parents-first
 * order, and movements last, because each step looks up what the earlier ones produced. Names
 * become indices on the way, and a description that breaks a rule ends the reading with an
 * exception. Playback then calls `findKey` to get a key and hands that key to `valueAt`.
 */
#include "engine/armature/Rig.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "engine/assets/Field.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace vx {
namespace {

using Property = Rig::Property;

template <class T>
using ByName = std::map<std::string, T>;

template <class T>
const T& lookUp(const ByName<T>& known, const Field& name) {
    const auto found = known.find(name.text());
    if (found == known.end()) name.fail(name.text() + " is unknown");
    return found->second;
}

ByName<int> indexByName(const std::vector<Field>& items) {
    ByName<int> indices;
    for (const Field& item : items) {
        const Field name = item["name"];
        // The size is taken before the insertion, so the first item gets 0, the next 1, and so on.
        // These are also the positions at which `Rig::read` stores the bones.
        if (!indices.emplace(name.text(), indices.size()).second)
            name.fail(name.text() + " is used twice");
    }
    return indices;
}

Rig::Display readDisplay(const Field& description, const ByName<RefPtr<SpriteFrame>>& frames) {
    const Vec2 position = description["position"].vec2(Vec2{});
    if (!description["particles"].exists())
        return {lookUp(frames, description["frame"]), "", position};
    const std::string file = description["particles"].text();
    // The system made here is dropped at once; making it shows while the rig is read whether the
    // file can be used, so that a bad one is refused with the rig.
    if (!ParticleSystem::create(file)) throw BadDependency();
    return {nullptr, file, position};
}

int readDisplayIndex(const Field& index, const Rig::BoneDesign& bone,
                     std::optional<int> fallback = {}) {
    // With two displays the range is -1 to 1; with none, -1 is the one index accepted.
    return index.integerIn(Rig::NO_DISPLAY, static_cast<int>(bone.displays.size()) - 1, fallback);
}

Rig::BoneDesign readBone(const Field& description, const ByName<int>& boneIndices,
                         const ByName<RefPtr<SpriteFrame>>& frames) {
    Rig::BoneDesign bone;
    bone.name = description["name"].text();
    // The parent may be listed after this bone, since the indices of all names are known before
    // the first bone is read.
    if (description["parent"].exists()) bone.parent = lookUp(boneIndices, description["parent"]);
    bone.pose = {description["position"].vec2(Vec2{}), description["rotation"].number(0),
                 description["scale"].vec2(Vec2{1, 1})};
    bone.opacity = description["opacity"].numberIn(0, 255, 255);
    for (const Field& display : description["displays"].items())
        bone.displays.push_back(readDisplay(display, frames));
    // Without a `display` field the first display is shown. A bone that has no displays must fall
    // back to `NO_DISPLAY`, as 0 would be out of its range.
    bone.display =
        readDisplayIndex(description["display"], bone, bone.displays.empty() ? Rig::NO_DISPLAY : 0);
    return bone;
}

// Sorts bone indices by their number of ancestors. If bone 0 follows 2, bone 1 follows 0 and bone
// 2 follows none, the depths are 1, 2, 0 and the order is 2, 0, 1. The drawing order in `bones` is
// untouched.
std::vector<int> orderParentsFirst(const std::vector<Rig::BoneDesign>& bones) {
    constexpr int DEEPEST = 64;
    std::vector<int> depths;
    for (const Rig::BoneDesign& bone : bones) {
        int depth = 0;
        for (int above = bone.parent; above != Rig::NO_PARENT; above = bones[above].parent) {
            // A circle of parents never reaches `NO_PARENT`, so the walk needs a limit: 64
            // ancestors pass, the 65th step throws.
            if (++depth > DEEPEST) throw BadAsset("the parents of " + bone.name + " do not end");
        }
        depths.push_back(depth);
    }
    std::vector<int> order(bones.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort need not be stable: bones of equal depth cannot be each other's ancestors, so their
    // mutual order is free.
    std::ranges::sort(order, {}, [&](int bone) { return depths[bone]; });
    return order;
}

float readTime(const Field& time, float duration) {
    // Times are written rounded, so the last may lie a hair past the end.
    constexpr float ROUNDING = 0.001f;
    // With a duration of 0.5, a time of 0.5005 is accepted and becomes 0.5, so no stored time lies
    // past the end.
    return std::min(time.numberIn(0, duration + ROUNDING), duration);
}

Vec2 readValue(const Field& value, Property property, const Rig::BoneDesign& bone) {
    if (property == Property::Rotation) return {value.number(), 0};
    if (property == Property::Opacity) return {value.numberIn(0, 255), 0};
    if (property == Property::Display)
        return {static_cast<float>(readDisplayIndex(value, bone)), 0};
    return value.vec2();
}

Ease readEase(const Field& ease) {
    return ease.choice<Ease>({{"linear", Ease::Linear},
                              {"step", Ease::Step},
                              {"sineIn", Ease::SineIn},
                              {"sineOut", Ease::SineOut},
                              {"sineInOut", Ease::SineInOut},
                              {"backOut", Ease::BackOut},
                              {"backInOut", Ease::BackInOut},
                              {"bounceOut", Ease::BounceOut}},
                             Ease::Linear);
}

Rig::KeyTrack readTrack(const Field& description, float duration, const Rig& rig,
                        const ByName<int>& boneIndices) {
    Rig::KeyTrack track;
    // The bone has to be known before the keys are read, since a display key is checked against
    // the displays of that very bone.
    track.bone = lookUp(boneIndices, description["bone"]);
    track.property = description["property"].choice<Property>({{"position", Property::Position},
                                                               {"rotation", Property::Rotation},
                                                               {"scale", Property::Scale},
                                                               {"opacity", Property::Opacity},
                                                               {"display", Property::Display}});
    const Field keys = description["keys"];
    const std::vector<Field> items = keys.items();
    track.keys.reserve(items.size());
    for (const Field& key : items) {
        track.keys.push_back({readTime(key["time"], duration),
                              readValue(key["value"], track.property, rig.bones[track.bone]),
                              readEase(key["ease"])});
    }
    if (track.keys.empty()) keys.fail("is empty");
    // Keys of equal time pass this check and make a jump: `findKey` steps over them together and
    // stops at the last.
    if (!std::ranges::is_sorted(track.keys, {}, &Rig::Key::time)) keys.fail("is out of order");
    return track;
}

Rig::Movement readMovement(const Field& description, const Rig& rig,
                           const ByName<int>& boneIndices) {
    constexpr float SHORTEST_LOOP = 0.01f;
    Rig::Movement movement;
    movement.name = description["name"].text();
    movement.loop = description["loop"].boolean(false);
    // A single pass may last 0 seconds, but a loop needs a length, or its passes would take no
    // time.
    movement.duration =
        description["duration"].numberIn(movement.loop ? SHORTEST_LOOP : 0, Field::LARGEST);
    // A blend never outlasts its movement: 0.3 in a movement of 0.2 is cut to 0.2.
    movement.blend =
        std::min(description["blend"].numberIn(0, Field::LARGEST, 0), movement.duration);

    std::set<std::pair<int, Property>> moved;
    const std::vector<Field> tracks = description["tracks"].items();
    movement.tracks.reserve(tracks.size());
    for (const Field& item : tracks) {
        Rig::KeyTrack track = readTrack(item, movement.duration, rig, boneIndices);
        // The pair of bone and property must be unique, so that one track alone decides a value.
        // Position and rotation of the same bone are two pairs and both pass.
        if (!moved.emplace(track.bone, track.property).second) item.fail("moves one thing twice");
        movement.tracks.push_back(std::move(track));
    }
    for (const Field& event : description["events"].items()) {
        const float time = readTime(event["time"], movement.duration);
        movement.events.emplace_back(time, event["name"].text());
    }
    // Events may be written in any order, unlike keys. Those of equal time keep the order of the
    // file, which is why the sort is stable.
    std::ranges::stable_sort(movement.events, {}, &Rig::Event::time);
    return movement;
}

}  // namespace

// The search only moves forward, so that a caller can go on from the key it found last; when time
// jumps back, it must pass an earlier `from`. With keys at 0, 0.5 and 1, time 0.6 and `from` 0,
// the result is 1.
int Rig::KeyTrack::findKey(double time, int from) const {
    int key = from;
    while (key + 1 < std::ssize(keys) && keys[key + 1].time <= time + TIME_TOLERANCE) ++key;
    return key;
}

Vec2 Rig::KeyTrack::valueAt(double time, int key) const {
    const Key& from = keys[key];
    // The tolerance in `findKey` can hand over a key slightly before its time, which would make
    // the progress negative; such a key gives its own value. Display indices hold until the next
    // key, as there is nothing between two of them.
    if (key + 1 == std::ssize(keys) || time <= from.time || property == Property::Display)
        return from.value;
    const Key& to = keys[key + 1];
    // Keys at 1 and 2 seconds with values 10 and 20 give, at 1.25 with a linear ease, progress
    // 0.25 and value 12.5. The divisor is not 0 for a key from `findKey`, which passes keys of
    // equal time together.
    const auto progress = static_cast<float>((time - from.time) / (to.time - from.time));
    return lerp(from.value, to.value, applyEase(from.ease, progress));
}

RefPtr<const Rig> Rig::read(const Field& description, Texture& texture) {
    const RefPtr<Rig> rig = new Rig;
    rig->name = description["name"].text();

    ByName<RefPtr<SpriteFrame>> frames;
    for (const auto& [frameName, frame] : description["frames"].members())
        frames[frameName] = SpriteFrame::read(frame, texture);

    const std::vector<Field> bones = description["bones"].items();
    const ByName<int> boneIndices = indexByName(bones);
    for (const Field& bone : bones) rig->bones.push_back(readBone(bone, boneIndices, frames));
    // All bones must be in place first, as the walk follows parent indices that may point further
    // down the list.
    rig->parentsFirst = orderParentsFirst(rig->bones);

    const std::vector<Field> movements = description["movements"].items();
    indexByName(movements);  // Refuses a name that is used twice.
    for (const Field& movement : movements)
        rig->movements.push_back(readMovement(movement, *rig, boneIndices));
    return rig.get();
}

}  // namespace vx
