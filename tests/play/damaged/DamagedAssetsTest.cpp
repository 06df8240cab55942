/*
 * Damages all assets of one kind at a time, then visits every screen and pokes at it, to see that
 * the game survives. Each kind is a test of its own. The damage is done before the first start,
 * and touches are drawn from a generator with a fixed seed, so a crash can be met again.
 */
#include <random>

#include "Classes/libs/runtimetool/tool_core/Tool.h"
#include "engine/storage/Files.h"
#include "engine/ui/Widget.h"
#include "host/Folders.h"
#include "tests/support/GameTest.h"
#include "tools/Screens.h"
#include "tools/fuzz/AssetKinds.h"
#include "tools/players/Gamer.h"

using namespace vx;

namespace {

struct Loss {
    std::string name;
    AssetKind kind;
};

// GoogleTest names each test by what is printed here, so the names in the table must be unique and
// made of letters, digits or underscores.
void PrintTo(const Loss& loss, std::ostream* out) {
    *out << loss.name;
}

const Loss LOSSES[] = {
    {"png", AssetKind::Png},
    {"jpeg", AssetKind::Jpeg},
    {"sheets", AssetKind::Sheet},
    {"rigs", AssetKind::Rig},
    {"layouts", AssetKind::Layout},
    {"particles", AssetKind::Particles},
    {"bitmapFonts", AssetKind::BitmapFont},
    {"typeface", AssetKind::Typeface},
    {"tables", AssetKind::Table},
    {"sounds", AssetKind::Sound},
};

class DamagedAssets : public GameTest, public testing::WithParamInterface<Loss> {
protected:
    /// Every other file of the kind is cut short, and the rest are missing.
    void spoil(AssetKind kind) {
        // It flips with each file: the first is cut, the second taken away, and so on. A cut file
        // keeps its first two fifths, so 1000 bytes become 400.
        bool cut = false;
        for (const std::string& path : findAssets(kind)) {
            const std::string bytes = files().read(findResourceFolder() / path).value();
            (cut = !cut) ? replaceResource(path, bytes.substr(0, bytes.size() * 2 / 5))
                         : takeAway(path);
        }
    }

    /// Taps and drags, on what takes touches and anywhere, and then presses the back key.
    void rummage() {
        constexpr int ROUNDS = 8;
        if (!playMiniGame()) player.wait(3);
        for (int round = 0; round < ROUNDS; ++round) {
            player.swipe(pickTarget(), pickPoint());
            player.tap(pickPoint());
            player.wait(0.5);
            // The first four rounds only drag from a target and tap anywhere. The last four also
            // tap a target, which is likelier to leave the screen.
            if (round >= ROUNDS / 2) player.tap(pickTarget());
        }
        player.step(Engine::Rasterise::Yes);
        player.pressBack();
        player.wait(1);
    }

private:
    /// Past the rules and far enough to score, where there is a game.
    bool playMiniGame() {
        Gamer gamer(player);
        if (!Gamer::findGame() || !gamer.passRules()) return false;
        // The condition is never met, so the play ends after its three seconds.
        gamer.playUntil([] { return false; }, Gamer::Move::Good, 0, 3);
        return true;
    }

    Vec2 pickPoint() {
        return {static_cast<float>(dice() % 640), static_cast<float>(dice() % 960)};
    }

    Vec2 pickTarget() {
        // Gathered anew for each pick, since the touch before may have removed nodes or changed
        // the screen.
        std::vector<Node*> targets = getRunningNodes();
        std::erase_if(targets, [](Node* node) {
            const auto* widget = dynamic_cast<Widget*>(node);
            // A widget counts if its touch is enabled, and any other node only if it is a tool.
            const bool reacts =
                widget ? widget->isTouchEnabled() : dynamic_cast<Tool*>(node) != nullptr;
            return !reacts || !node->isVisibleInTree();
        });
        // With nothing to touch, any point will do; this also keeps the remainder below from
        // dividing by zero.
        return targets.empty() ? pickPoint()
                               : targets[dice() % targets.size()]->getWorldBox().center();
    }

    // Left at its default seed, and built anew for each test, so every kind of damage starts from
    // the same sequence of numbers.
    std::mt19937 dice;
};

}  // namespace

TEST_P(DamagedAssets, CrashNoScreen) {
    spoil(GetParam().kind);
    start();
    // Long enough for the logo to give way to the title screen, which comes after seven seconds.
    player.wait(8);
    for (const std::string& screen : getScreenNames()) {
        start({.screen = screen});
        rummage();
    }
    // Getting here means that no screen crashed. The log must also name missing assets, or the
    // damage was never met and the test proved nothing.
    EXPECT_THAT(log.missingAssets(), testing::Not(testing::IsEmpty()));
}

INSTANTIATE_TEST_SUITE_P(, DamagedAssets, testing::ValuesIn(LOSSES),
                         testing::PrintToStringParamName());
