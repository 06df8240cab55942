#pragma once

#include "Classes/libs/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/libs/runtimetool/tool_core/Tool.h"
#include "Classes/libs/runtimetool/tool_effect/Effect.h"
#include "engine/actions/Actions.h"

/// The words that the effect presets are written in, for one run on one tool.
class PresetSteps {
public:
    PresetSteps(Tool& tool, bool continuing) : tool(tool), continuing(continuing) {}

protected:
    using Pictures = std::initializer_list<vx::Node*>;

    static constexpr int SHADOW_TAG = 12124;

    // Steps that take effect at once

    void stop() { tool.stopToolAction(); }
    void lock() { tool.setActionLock(true); }
    void saveOrigins() { tool.saveOriginPos(); }
    /// Null pictures are skipped.
    static void show(Pictures pictures);
    static void hide(Pictures pictures);
    static void makeOpaque(vx::Node* picture) { picture->setOpacity(255); }
    /// Puts the point `ofPicture` on the point `ofTool`, both in fractions of a size.
    void align(vx::Node* picture, vx::Vec2 ofPicture, vx::Vec2 ofTool);

    // Steps that start a movement

    static void fadeOut(vx::Node* picture, float seconds);
    /// The use picture glides to the finger.
    void follow() { tool.moveUseToTouchPos(true); }
    /// It glides there and turns to the angle.
    void turnTo(float degrees, float seconds);
    /// The select picture rises from its place and rocks, while the use picture follows.
    void liftAndRock();
    /// The resting picture fades away and back, for ever.
    void blink();
    /// Runs the actions on the picture, one after the other.
    static void play(vx::Node* picture, const std::vector<vx::Action*>& actions);

    // Actions for `play`

    vx::Action* goHome(vx::Sprite* picture, float seconds) const;
    /// Two jumps to the place where `whose` rests.
    vx::Action* hopTo(vx::Sprite* whose, float height) const;
    static vx::Action* rock(float outSeconds, float degrees, float acrossSeconds);
    static vx::Action* showing(vx::Node* picture);
    static vx::Action* makingOpaque(vx::Node* picture);
    vx::Action* unlocking() const;

    bool isActive() const;
    /// Makes the tool the active one and returns true. If it is that already, a fresh touch ends
    /// the active state.
    bool toggleActive();
    /// Null when the tool has none.
    vx::Node* shadow() const { return tool.getChildByTag(SHADOW_TAG); }

    Tool& tool;
    const bool continuing;
    vx::Sprite* const resting = tool.getDefaultSprite();
    vx::Sprite* const select = tool.getSelectSprite();
    vx::Sprite* const use = tool.getUseSprite();
};

/// Defines and registers the effect class `Name`. The block that follows is what it does, written
/// with the members of `Steps`: `PresetSteps` or a class derived from it.
#define EFFECT_PRESET(Name, Steps)                                                               \
    class Name final : public Effect {                                                           \
    public:                                                                                      \
        static vx::Ref* createRuntime() { return vx::create<Name>(); }                           \
        void execute(Tool* tool, bool continuing) override { Run(*tool, continuing).perform(); } \
                                                                                                 \
    private:                                                                                     \
        struct Run : Steps {                                                                     \
            using Steps::Steps;                                                                  \
            void perform();                                                                      \
        };                                                                                       \
    };                                                                                           \
    REGISTER_RUNTIME(Name);                                                                      \
    void Name::Run::perform()
