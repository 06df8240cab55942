/*
 * Opens one treatment and gives tests short ways to its tools, bones and logged events, with a
 * dentist who does the playing. A test calls enter first, since the other helpers look things up
 * in the running scene. Where a tool, a bone or a step of the dentist is not to be had, the helper
 * ends the test with a complaint that names it or the step.
 */
#pragma once

#include <algorithm>

#include "Classes/clinic/WaitingRoomScene.h"
#include "Classes/levels/PatientLevel.h"
#include "tests/support/GameTest.h"
#include "tools/players/Dentist.h"

/// The game in one of its treatments, with a dentist to play it.
class TreatmentTest : public GameTest {
protected:
    /// Level 1 to 4, ready for the first tool.
    void enter(int number, int model = 1, vx::Size size = {640, 960}) {
        start({.screen = "level" + std::to_string(number), .model = model, .size = size});
        require(dentist.waitForPatient(), "the treatment did not open");
    }

    static PatientLevel& level() { return *findFirst<PatientLevel>(); }
    static BQTool& tool(const std::string& name) {
        require(Dentist::findTool(name), "there is no " + name);
        return *Dentist::findTool(name);
    }
    static vx::Bone& bone(const std::string& name) {
        const std::vector<vx::Bone*> bones = findAll<vx::Bone>();
        // Compares by getName; if several bones share the name, the first one found is taken.
        const auto found = std::ranges::find(bones, name, &vx::Bone::getName);
        require(found != bones.end(), "there is no bone " + name);
        return **found;
    }
    /// 0 for a bone that shows nothing.
    static int opacityOf(const std::string& boneName) {
        const vx::Node* display = bone(boneName).getDisplayNode();
        return display ? display->getOpacity() : 0;
    }

    void use(const std::string& name) { require(dentist.use(name), "cannot use the " + name); }
    void use(const std::string& name, const std::string& region) {
        require(dentist.use(name, region), "cannot use the " + name + " on " + region);
    }
    void pick(int item) { require(dentist.pickItem(item), "cannot pick an item"); }
    void confirm(const std::string& button) {
        // The second press looks for its button at once, without waiting, so the popup has to be
        // visible as soon as the first press returns.
        press(button);
        press("btn_yes");
    }

    int eventsSent(const std::string& action) const {
        // Matches part of a line, so asking for "skip" would also count a line with "action:
        // skipped".
        return static_cast<int>(log.linesWith("action: " + action).size());
    }
    static double now() { return vx::Engine::get().getTime(); }
    /// Until the fade to the waiting room begins.
    double secondsToLeave() {
        const double begun = now();
        // Stops as soon as the waiting room can be found. waitFor would also wait for the scene to
        // settle, and so count the fade in.
        require(player.waitUntil([] { return findFirst<WaitingRoomScene>(); }), "it never ended");
        return now() - begun;
    }

    Dentist dentist{player};
};
