/*
 * Checks particle systems built from small effect files that the tests write themselves. Each test
 * starts a system in the middle of the screen, moves the game on and then counts the particles or
 * looks at the pixels. Most expected numbers follow from the rate, lifetime and speed in the
 * fields.
 */
#include <gmock/gmock.h>

#include "engine/assets/TextureCache.h"
#include "engine/core/Trace.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Canvas.h"
#include "engine/scene/ColorLayer.h"
#include "tests/support/DrawingTest.h"

using namespace vx;

class Particles : public DrawingTest {
protected:
    Particles() { writeSquares("dot.png", {"w"}); }

    /// Adds a system with these fields in the middle of the screen.
    RefPtr<ParticleSystem> start(const std::string& fields) {
        // Each under a new name, as the files once read are kept.
        const std::string file = "effect" + std::to_string(++fileCount) + ".plist";
        // The fields are JSON members without the outer braces, since they are set between the
        // texture entry and the closing brace.
        writeFile(file, R"({"texture": "dot.png", )" + fields + "}");
        ParticleSystem* system = add(ParticleSystem::create(file));
        system->setPosition({50, 50});
        return system;
    }

    int fileCount = 0;
};

TEST_F(Particles, EachFileIsReadOnceAndWhatItNamesIsLookedUpEachTime) {
    start(R"("burst": 1, "life": [1, 1])");
    // The file was read by the first start, so creating a second system from it should leave no
    // traced zone at all.
    Trace::start();
    ASSERT_TRUE(ParticleSystem::create("effect1.plist"));
    std::vector<std::string> zones;
    for (const Trace::Event& zone : Trace::take()) zones.push_back(zone.name);
    Trace::stop();
    EXPECT_THAT(zones, testing::IsEmpty()) << "read again";

    // With the texture dropped from the cache and its file gone, the kept effect file alone is not
    // enough to create a system.
    textures().clear();
    std::filesystem::remove(resources.path() / "dot.png");
    EXPECT_FALSE(ParticleSystem::create("effect1.plist")) << "without its picture";
}

TEST_F(Particles, AreBornAtTheirRateForTheDurationAndThenTheSystemGoes) {
    const auto system = start(R"("burst": 3, "rate": 100, "duration": 0.5, "life": [1, 1])");
    system->setRemoveWhenFinished(true);
    player.wait(0.2);
    // The burst of 3 and 0.2 seconds at 100 a second make 23. By 0.8 seconds the births have
    // stopped at 3 + 50 and none has lived its full second.
    EXPECT_EQ(system->getParticleCount(), 23u);
    player.wait(0.6);
    EXPECT_EQ(system->getParticleCount(), 53u);
    player.wait(0.6);
    // At 1.4 seconds the particles born last, at about 0.5, still live until 1.5, so the system
    // must stay. At 1.6 they are gone and so is the system.
    EXPECT_NE(system->getParent(), nullptr);
    player.wait(0.2);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(Particles, StopLetsThemLiveOnAndRestartBeginsAfresh) {
    const auto system = start(R"("rate": 10, "life": [5, 5])");
    player.wait(1);
    system->stop();
    player.wait(1);
    EXPECT_EQ(system->getParticleCount(), 10u);
    system->removeFromParent();
    // Restarting off the stage must work too and drop the ten old particles: half a second later
    // there are 5, not 15.
    system->restart();
    add(system.get());
    player.wait(0.5);
    EXPECT_EQ(system->getParticleCount(), 5u);
}

TEST_F(Particles, FlyClockwiseFromUpAndFallAndGrowAndFade) {
    start(R"("burst": 1, "life": [2, 2], "direction": [90, 90], "speed": [30, 30], "fade": 1,
             "gravity": [0, -40], "endSize": [30, 30], "colors": [[255, 0, 0]])");
    player.step();
    player.wait(1);
    const Color halfRed{128, 0, 0};
    // After one second the particle is 30 to the right and, by half of 40, 20 down, so its middle
    // is at (80, 30). Halfway through its life it has grown from 10 to 20 wide, covering 70 to 90
    // and 20 to 40, and its red has faded by half.
    EXPECT_TRUE(shows({{{71, 21}, halfRed}, {{88, 38}, halfRed}, {{68, 30}, BLACK}}));
}

TEST_F(Particles, StayBehindUnlessToldToFollow) {
    for (const auto& [trail, x] : {std::pair{"true", 50.0f}, {"false", 80.0f}}) {
        const auto system = start(std::string(R"("burst": 1, "life": [9, 9], "trail": )") + trail);
        player.step();
        system->setPosition({80, 50});
        // The second point is the other of the two places, 80 when x is 50 and 50 when x is 80, so
        // a particle drawn at both would fail.
        EXPECT_TRUE(shows({{{x, 50}, WHITE}, {{130 - x, 50}, BLACK}}));
        system->removeFromParent();
    }
}

TEST_F(Particles, AdditiveOnesAddLightInTheSameBatchAsOthers) {
    add(ColorLayer::create(BLUE));
    start(R"("burst": 2, "life": [9, 9], "additive": true, "colors": [[100, 0, 0]])");
    add(Sprite::create("dot.png"));
    player.step();
    // The two particles lie on each other and add 100 red each, while the blue below stays. One
    // draw call is for the layer, the other is shared by the particles and the sprite, which use
    // the same picture.
    EXPECT_TRUE(shows({{{50, 50}, {200, 0, 255}}}));
    EXPECT_EQ(countDrawCalls(), 2);
}

TEST_F(Particles, LookTheSameFromTheSameMomentAndPlaceAndDifferentLater) {
    const std::string spray = R"("burst": 5, "life": [9, 9], "area": [80, 80])";
    const auto look = [](Node& node) { return drawOffscreen(node, 100, 100).pixels; };
    const auto first = start(spray);
    const auto twin = start(spray);
    player.step();
    // Begun one step after the others with the same fields and place, so only the moment differs.
    const auto later = start(spray);
    player.step();
    EXPECT_TRUE(look(*first) == look(*twin));
    EXPECT_FALSE(look(*first) == look(*later));
}
