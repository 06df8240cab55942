/*
 * Sends touches to sprites and to a joystick and compares what their callbacks report, in order.
 * Sprite listeners write words into one string, while the joystick fixture collects its reports in
 * a vector. Creating things from missing pictures is expected to give null.
 */
#include "Classes/libs/kfr_extends/BQArmature.h"
#include "Classes/libs/kfr_extends/BQJoystick.h"
#include "Classes/libs/kfr_extends/BQTouchableSprite.h"
#include "tests/support/EngineTest.h"

using namespace namespaceBQ;
using namespace vx;

using Touching = EngineTest;

TEST_F(Touching, AClaimedTouchIsSwallowedAndOnlyTheLastListenerIsRemoved) {
    std::string story;
    BQTouchableSprite* sprite = add(BQTouchableSprite::create());
    const auto note = [&](const char* word) {
        // word is captured by value because it is a parameter and is gone once note returns. The
        // result claims the touch when x is below 100.
        return [&story, word](Touch& touch) {
            story += word;
            return touch.getLocation().x < 100;
        };
    };
    sprite->setTouchDisable();
    sprite->setTouchEnable(note("first "));
    // The listener added last is asked first. At x = 10 it claims the touch and the first one
    // hears nothing; at x = 200 it declines, so the first is asked too.
    sprite->setTouchEnable(note("began "), note("moved "), note("ended "), note("cancelled "));

    player.swipe({10, 10}, {20, 10}, 1);
    EXPECT_EQ(std::exchange(story, ""), "began moved ended ");
    player.swipe({200, 10}, {20, 10}, 1);
    EXPECT_EQ(std::exchange(story, ""), "began first ");
    sprite->setTouchDisable();
    // The second call finds nothing of its own to remove, so the first listener still answers the
    // tap.
    sprite->setTouchDisable();
    player.tap({10, 10});
    EXPECT_EQ(story, "first ");
}

TEST_F(Touching, NothingIsMadeOfWhatIsMissing) {
    EXPECT_EQ(BQTouchableSprite::create("missing.png"), nullptr);
    EXPECT_EQ(BQTouchableSprite::createWithSpriteFrameName("missing.png"), nullptr);
    EXPECT_EQ(BQArmature::create("missing"), nullptr);
}

class Joystick : public EngineTest {
protected:
    struct Report {
        Vec2 offset;
        Vec2 previous;
        BQJoystickEnum direction;
        // Lets EXPECT_EQ compare whole vectors of reports.
        bool operator==(const Report&) const = default;
    };

    static constexpr Vec2 MIDDLE{300, 300};

    Joystick() {
        writePicture("base.png", 100, 100, WHITE);
        writePicture("knob.png", 20, 20, BLACK);
        joystick = add(BQJoystick::createWithPath("base.png", "knob.png"));
        joystick->setPosition(MIDDLE);
        joystick->joystickCallback = [this](Vec2 offset, Vec2 previous, BQJoystickEnum direction) {
            reports.push_back({offset, previous, direction});
        };
        joystick->setActive();
    }

    BQJoystick* joystick;
    std::vector<Report> reports;
};

TEST_F(Joystick, TheKnobFollowsInsideTheBaseAndSpringsBack) {
    using enum BQJoystickEnum;
    // The base is 100 wide, so a touch 60 from the middle starts outside it and produces no
    // report.
    player.swipe(MIDDLE + Vec2{60, 0}, MIDDLE);
    player.down(MIDDLE + Vec2{10, 0});
    // The knob has to stay inside the base: radius 50 less the knob's 10 leaves 40, so a pull of
    // 160 is cut to (0, 40) with its direction kept.
    player.move(MIDDLE + Vec2{0, 160});
    EXPECT_EQ(joystick->getVelocity(), (Vec2{0, 40}));
    player.up();
    EXPECT_EQ(reports,
              (std::vector<Report>{{{10, 0}, {}, Right}, {{0, 40}, {10, 0}, Up}, {{}, {}, None}}));
    EXPECT_EQ(joystick->getVelocity(), Vec2{});
}

TEST_F(Joystick, HasEightDirections) {
    using enum BQJoystickEnum;
    // Directions follow the angle and not the nearest whole axis value: (9, 1) is about 6 degrees
    // and still Right, (5, 6) about 50 and UpRight. The two Left cases lie on either side of 180
    // degrees, where the sign of an angle from atan2 flips.
    const std::pair<Vec2, BQJoystickEnum> CASES[] = {
        {{9, 1}, Right},      {{5, 6}, UpRight},    {{-1, 9}, Up},   {{-5, 6}, UpLeft},
        {{-9, 1}, Left},      {{-5, -6}, DownLeft}, {{1, -9}, Down}, {{-9, -1}, Left},
        {{5, -6}, DownRight}, {{-1, 0}, DownRight}};
    for (const auto& [vector, direction] : CASES) {
        joystick->changeAngle(vector);
        EXPECT_EQ(joystick->getDirection(), direction) << vector;
    }
}

TEST_F(Joystick, DisablingUnderTheFingerReportsOneRelease) {
    player.down(MIDDLE + Vec2{10, 0});
    // Disabling reports the release itself, so the move and the lift that follow must add nothing
    // to the two reports.
    joystick->setDisable();
    player.move(MIDDLE);
    player.up();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports.back().direction, BQJoystickEnum::None);
}
