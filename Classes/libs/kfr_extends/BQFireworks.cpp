/*
 * Builds a layer of sprites that play one shared animation, at places, scales and delays taken
 * from a table. loadFinish can put the sheet into the frame cache beforehand. initFinish looks
 * there first, and loads the sheet itself only when the animation cannot be made from what is
 * there.
 */
#include "Classes/libs/kfr_extends/BQFireworks.h"

#include "Classes/app/VisibleRect.h"
#include "engine/actions/Actions.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Text.h"
#include "engine/scene/Sprite.h"

using namespace vx;

namespace namespaceBQ {

namespace {

// One sprite's row in the table. The delay is in seconds, and the offset is added to the screen
// point that `from` gives.
struct Burst {
    Vec2 from;  ///< In fractions of the screen.
    Vec2 offset;
    float delay;
    float scale;
    bool mirrored;
};

constexpr Burst BURSTS[] = {
    {anchor::MIDDLE, {-80, -130}, 0, 1.5f, false},
    {anchor::MIDDLE, {200, -150}, 0.1f, 1.7f, false},
    {anchor::MIDDLE, {-150, -250}, 0.15f, 1.0f, true},
    {anchor::BOTTOM, {-50, 50}, 0.2f, 1.5f, false},
    {anchor::BOTTOM, {0, 100}, 0.25f, 2.0f, true},
    {anchor::BOTTOM, {150, 80}, 0.3f, 1.5f, true},
};

// Twelve frames of 0.15 s last 1.8 s, so the burst with the longest delay, 0.3 s, is over after
// 2.1 s. initFinish takes a null from here as the sign that the sheet still has to be loaded.
FrameAnimation* findAnimation() {
    constexpr int FRAME_COUNT = 12;
    constexpr float SECONDS_PER_FRAME = 0.15f;
    std::vector<SpriteFrame*> pictures;
    for (int number = 1; number <= FRAME_COUNT; ++number)
        pictures.push_back(frames().find(format("Z_F_%.3d.png", number)));
    return FrameAnimation::create(pictures, SECONDS_PER_FRAME);
}

Sprite* makeBurst(const Burst& burst, FrameAnimation& animation) {
    Sprite* sprite = Sprite::createWithFrame(animation.getFrames().front());
    sprite->setAnchor(anchor::BOTTOM);
    // The anchor is at the bottom, so this places the sprite's foot: {-80, -130} from the middle
    // lies 80 to the left of it and 130 below.
    sprite->setPosition(VisibleRect::getVisibleRect().at(burst.from) + burst.offset);
    sprite->setScale(burst.scale);
    sprite->setFlippedX(burst.mirrored);
    // A delayed sprite would otherwise stand on its first frame until its turn comes.
    sprite->setVisible(burst.delay == 0);
    sprite->runAction(act::sequence(
        {act::delay(burst.delay), act::show(), act::animate(&animation), act::hide()}));
    return sprite;
}

}  // namespace

const ScreenFiles& BQFireworks::getFiles() {
    static const ScreenFiles files{
        .sheets = {{"Levels/fireworks_1.plist", "Levels/fireworks_1.png"}}, .shownLater = true};
    return files;
}

void BQFireworks::loadFinish() {
    const SheetFiles& sheet = getFiles().sheets.front();
    // The callback keeps its own copy of the plist name and refers to no layer, so it does not
    // matter what exists when the load ends.
    textures().loadAsync(sheet.picture, nullptr, [plist = sheet.plist](Texture* texture) {
        frames().addSheet(plist, texture);
    });
}

BQFireworks* BQFireworks::createFinish() {
    return createWith<BQFireworks>([](BQFireworks& fireworks) { return fireworks.initFinish(); });
}

bool BQFireworks::initFinish() {
    FrameAnimation* animation = findAnimation();
    if (!animation && frames().addSheet(getFiles().sheets.front().plist))
        animation = findAnimation();
    if (!animation) return false;
    for (const Burst& burst : BURSTS) addChild(makeBurst(burst, *animation));
    return true;
}

}  // namespace namespaceBQ
