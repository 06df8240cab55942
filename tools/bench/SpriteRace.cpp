/*
 * Times the engine against a bare drawing loop on the same picture and the same motion. `run` puts
 * the sprites in a scene of their own, gives each side its own swarm, and lets the two draw in
 * turn for 600 frames. The swarms move in step, so the last frame of both must look alike, which
 * shows that the two times stand for equal work.
 */
#include "tools/bench/SpriteRace.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "tools/bench/BareLoop.h"

using namespace vx;

namespace {

/// A ball with a soft edge, which has to be blended as the game's pictures do.
Texture::Pixels paintBall() {
    constexpr int SIDE = SpriteRace::SIDE;
    constexpr float RADIUS = SIDE / 2;
    Image ball{SIDE, SIDE, {}};
    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            // How far the pixel's middle lies inside the circle, cut to 0..1, is its opacity, so
            // the edge fades over about one pixel. In row 16, column 0 the middle is 15.51 from
            // the centre, which leaves 0.49 and an alpha of about 125.
            const float inside = RADIUS - std::hypot(column + 0.5f - RADIUS, row + 0.5f - RADIUS);
            ball.pixels.emplace_back(255 * column / SIDE, 255 * row / SIDE, 200,
                                     255 * std::clamp(inside, 0.0f, 1.0f));
        }
    }
    return ball;
}

/// Points that bounce about the screen, the same way in every swarm.
class Swarm {
public:
    explicit Swarm(Size screen) : screen(screen) {
        constexpr Size SPEED_RANGE{6, 6};
        // Left at its default seed, which is fixed, so two swarms of one screen size hold equal
        // points and speeds.
        std::mt19937 dice;
        std::uniform_real_distribution<float> fraction;
        for (int i = 0; i < SpriteRace::SPRITE_COUNT; ++i) {
            points.push_back(screen.at({fraction(dice), fraction(dice)}));
            speeds.push_back(SPEED_RANGE.at({fraction(dice) - 0.5f, fraction(dice) - 0.5f}));
        }
    }

    const std::vector<Vec2>& move() {
        for (std::size_t i = 0; i < points.size(); ++i) {
            points[i] += speeds[i];
            // The turn comes after the step, so a point may lie just outside for one frame.
            if (points[i].x < 0 || points[i].x > screen.width) speeds[i].x = -speeds[i].x;
            if (points[i].y < 0 || points[i].y > screen.height) speeds[i].y = -speeds[i].y;
        }
        return points;
    }

private:
    Size screen;
    std::vector<Vec2> points;
    std::vector<Vec2> speeds;
};

Scene& showSprites(const Texture::Pixels& picture) {
    SpriteFrame* frame = SpriteFrame::create(Texture::create(picture));
    Scene* scene = Scene::create();
    for (int i = 0; i < SpriteRace::SPRITE_COUNT; ++i)
        scene->addChild(Sprite::createWithFrame(frame));
    stage().replace(scene);
    return *scene;
}

// Needs at least as many points as the scene has children, since the iterator is not checked.
void drawSprites(Scene& scene, const std::vector<Vec2>& points) {
    auto point = points.begin();
    for (Node* sprite : scene.getChildren()) sprite->setPosition(*point++);
    Engine::get().step(Engine::Rasterise::Yes);
    renderer().finish();
}

/// Rounding may differ, and nothing else.
bool lookAlike(const Image& one, const Image& other) {
    constexpr int TOLERANCE = 8;
    // The limit is on the sum of the three differences: 3 + 3 + 2 passes, 3 + 3 + 3 does not.
    // Alpha is left out, and pictures of different sizes are never alike.
    return std::ranges::equal(one.pixels, other.pixels, [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= TOLERANCE;
    });
}

}  // namespace

SpriteRace SpriteRace::run() {
    constexpr int FRAMES = 600;
    const Size screen = view().getWindowSize();
    const Texture::Pixels ball = paintBall();
    Scene& scene = showSprites(ball);
    BareLoop loop(ball.image, SPRITE_COUNT, screen);
    Swarm engineSwarm(screen);
    Swarm bareSwarm(screen);

    SpriteRace race;
    for (int frame = 1; frame <= FRAMES; ++frame) {
        Timings::Clock::time_point start = Timings::Clock::now();
        drawSprites(scene, engineSwarm.move());
        race.engine.addSince(start);
        // Read after the time is taken, so that it does not count, and before the bare loop draws
        // over it.
        const Image shown = frame == FRAMES ? renderer().readScreen() : Image{};

        loop.enter();
        start = Timings::Clock::now();
        loop.draw(bareSwarm.move());
        race.bare.addSince(start);
        const bool differs = frame == FRAMES && !lookAlike(shown, renderer().readScreen());
        loop.leave();
        // Thrown only after `leave`, so that each `enter` has its counterpart.
        if (differs) throw std::runtime_error("the bare loop draws another picture");
    }
    return race;
}
