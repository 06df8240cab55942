/*
 * Builds a node that carries the coin picture and its trail, and runs the whole flight as one
 * action sequence on that node.
 */
#include "Classes/app/FlyingCoin.h"

#include "Classes/app/VisibleRect.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"

using namespace vx;

FlyingCoin* FlyingCoin::create(Vec2 target, std::function<void()> onArrival) {
    constexpr float FLIGHT_SECONDS = 0.5f;
    auto* holder = make<FlyingCoin>();
    Sprite* coin = holder->coin;
    coin->setFile("Levels/coins_1.png");
    const Size size = coin->getContentSize();
    coin->setPosition(size.center());
    // Without the particle file the coin flies with no trail.
    if (auto* trail = ParticleSystem::create("MiniGames/particles/coin_fly.plist")) {
        trail->setPosition(size.center());
        coin->addChild(trail);
    }

    holder->addChild(coin);
    holder->setContentSize(size);
    holder->setAnchor(anchor::MIDDLE);
    holder->setPosition(VisibleRect::center());
    // The callback runs before the removal, so the holder has not yet removed itself when
    // onArrival is called.
    holder->runAction(act::sequence(
        {act::moveTo(FLIGHT_SECONDS, target), act::call(std::move(onArrival)), act::removeSelf()}));
    return holder;
}
