/*
 * Checks bodies and contacts in a physics scene that starts without gravity. A shared listener
 * writes each contact as two names joined by a plus and then runs a reaction if the test has set
 * one. Tests place boxes of 40 by 40, step the game and compare the contacts noted and where the
 * nodes ended up. Two such boxes at normal scale touch once their middles are 40 apart or less on
 * both axes.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Stage.h"
#include "tests/support/EngineTest.h"

using namespace vx;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr PhysicsMaterial MASSLESS{0, 0, 0};
constexpr PhysicsMasks SOLID{.contact = ~0u};
// Nothing pushes this body and it pushes nothing, but its touches are still reported.
constexpr PhysicsMasks GHOST{.collision = 0, .contact = ~0u};

class Physics : public EngineTest {
protected:
    Physics() {
        scene = Scene::create();
        scene->enablePhysics();
        scene->getPhysicsWorld()->setGravity({});
        stage().replace(scene);
        // The names are noted before the reaction runs, because a reaction may take the nodes away
        // and leave the bodies without one.
        listener = make<ContactListener>([this](PhysicsBody& a, PhysicsBody& b) {
            contacts.push_back(a.getNode()->getName() + "+" + b.getNode()->getName());
            if (reaction) reaction(a, b);
        });
        scene->addListener(listener);
        // Lets the new scene take the stage before a test adds anything to it.
        player.step();
    }

    /// A dynamic box of 40 by 40 around the point.
    Node* addBox(const std::string& name, Vec2 middle, PhysicsMasks masks = SOLID,
                 PhysicsMaterial material = {}) {
        Node* node = add(Node::create());
        node->setName(name);
        node->setContentSize({40, 40});
        node->setAnchor(anchor::MIDDLE);
        node->setPosition(middle);
        node->setPhysicsBody(PhysicsBody::createBox({40, 40}, material, masks));
        return node;
    }

    Node* addWall(const std::string& name, Vec2 middle, PhysicsMasks masks = SOLID) {
        Node* node = addBox(name, middle, masks);
        // A static body stays where it is put, whatever hits it, but can still be moved through
        // its node.
        node->getPhysicsBody()->setDynamic(false);
        return node;
    }

    Listener* listener = nullptr;
    std::vector<std::string> contacts;
    // Empty unless a test sets it, and then run at each contact.
    ContactListener::Handler reaction;
};

TEST_F(Physics, ABodyFallsInPointsAndStartsFromRestAfterBeingStatic) {
    scene->getPhysicsWorld()->setGravity({0, -1000});
    Node* hero = addBox("hero", {100, 0});
    PhysicsBody* body = hero->getPhysicsBody();
    body->setGravityEnabled(false);
    player.wait(2);
    EXPECT_EQ(hero->getPosition(), (Vec2{100, 0}));

    body->setGravityEnabled(true);
    player.wait(3);
    // Half of 1000 times three seconds squared is 4500. The 30 points allow for the error of
    // falling in steps.
    EXPECT_NEAR(hero->getPosition().y, -4500, 30);

    body->setDynamic(false);
    const Vec2 frozen = hero->getPosition();
    player.wait(1);
    body->setDynamic(true);
    player.step();
    // From rest, one step falls about 0.3 points. With the 3000 points a second gained before the
    // pause it would be 50, so the tolerance tells the two apart.
    EXPECT_TRUE(isNear(hero->getPosition(), frozen, 0.5f));
}

TEST_F(Physics, PushingAndReportingEachNeedBothBodiesMasks) {
    // Each set of masks holds what the body is, what it collides with and what it reports. The
    // hero is 1, collides with 2 and reports 2 and 4. A wall {4, 1, 1} accepts the hero on both
    // counts, but the hero collides only with 2, so the touch is reported without a push.
    const struct {
        PhysicsMasks wall;
        bool bounces;
        bool reports;
    } cases[] = {
        {{2, 1, 1}, true, true},  {{2, 1, 0}, true, false},  {{2, 0, 1}, false, true},
        {{4, 1, 1}, false, true}, {{8, 1, 1}, false, false},
    };
    for (const auto& [wall, bounces, reports] : cases) {
        scene->removeAllChildren();
        contacts.clear();
        addWall("wall", {200, 0}, wall);
        Node* hero = addBox("hero", {0, 0}, {1, 2, 6});
        hero->getPhysicsBody()->setVelocity({1000, 0});
        player.wait(0.5);
        // Unhindered, the hero would be at 500 by now. The wall stops it at 160, so less than 100
        // means it was thrown back.
        EXPECT_EQ(hero->getPosition().x < 100, bounces);
        EXPECT_THAT(contacts, SizeIs(reports ? 1 : 0));
    }
}

TEST_F(Physics, BodiesMovedByHandReportEachBeginningOfATouchOnce) {
    Node* hero = addBox("hero", {0, 0}, GHOST);
    Node* bird = addWall("bird", {90, 0});
    for (const bool dynamic : {true, false}) {
        contacts.clear();
        hero->getPhysicsBody()->setDynamic(dynamic);
        for (int i = 0; i < 20; ++i) {
            // Twenty moves of 9 carry the bird from 90 to -90, right through the hero, and on the
            // second pass back again. In that pass neither body is dynamic, and the touch must be
            // reported all the same.
            bird->moveBy({dynamic ? -9.0f : 9.0f, 0});
            player.step();
        }
        EXPECT_THAT(contacts, ElementsAre("hero+bird"));
    }
}

TEST_F(Physics, ARestingBodyIsNotReportedAgainAfterAPause) {
    scene->getPhysicsWorld()->setGravity({0, -1000});
    addWall("floor", {0, 0});
    // The hero starts 2 points above its resting place, so it really lands, once. Neither turning
    // static and dynamic again nor the time under another scene may count as a new touch.
    Node* hero = addBox("hero", {0, 42});
    for (const bool dynamic : {true, false, true}) {
        hero->getPhysicsBody()->setDynamic(dynamic);
        player.wait(1);
    }
    stage().push(Scene::create());
    player.step();
    stage().pop();
    player.wait(1);
    EXPECT_THAT(contacts, ElementsAre("floor+hero"));
    EXPECT_TRUE(isNear(hero->getPosition(), {0, 40}, 1));
}

TEST_F(Physics, AMasslessBodyDrivesThroughWithoutPushing) {
    Node* ambulance = addBox("ambulance", {100, 100});
    Node* car = addBox("car", {110, 300}, SOLID, MASSLESS);
    // The car is driven to (110, 100), almost onto the ambulance, and both have solid masks. Only
    // its lack of mass keeps the ambulance exactly in place.
    car->runAction(act::moveBy(1, {0, -200}));
    player.wait(2);
    EXPECT_THAT(contacts, ElementsAre("ambulance+car"));
    EXPECT_EQ(ambulance->getPosition(), (Vec2{100, 100}));
    EXPECT_TRUE(isNear(car->getPosition(), {110, 100}));
}

TEST_F(Physics, ABoxIsCentredOnItsNodeAndFollowsItsScale) {
    Node* car = addBox("car", {0, 0}, GHOST);
    // With this anchor the box covers 0 to 40 and clears both walls. Centred on the node's
    // position instead, it would reach -20 and touch the wall behind, which ends at -5.
    car->setAnchor(anchor::BOTTOM_LEFT);
    addWall("behind", {-25, 20});
    addWall("ahead", {95, 20});
    player.step();
    EXPECT_THAT(contacts, IsEmpty());
    // The box now covers 0 to 80 and reaches the wall ahead, which begins at 75, but still not the
    // one behind.
    car->setScale(2);
    player.step();
    EXPECT_THAT(contacts, ElementsAre("car+ahead"));
    // A box shrunk to nothing must be survived and adds no contact.
    car->setScale(0);
    player.step();
    EXPECT_THAT(contacts, SizeIs(1));
}

TEST_F(Physics, AHandlerMayRemoveNodesBodiesAndItself) {
    // The order matters: the last reaction removes the listener, after which no further case could
    // note a contact.
    const ContactListener::Handler removals[] = {
        [](PhysicsBody& hero, PhysicsBody&) { hero.getNode()->removeFromParent(); },
        [](PhysicsBody& hero, PhysicsBody&) { hero.getNode()->setPhysicsBody(nullptr); },
        [&](PhysicsBody&, PhysicsBody&) { listener->remove(); },
    };
    for (const auto& removal : removals) {
        scene->removeAllChildren();
        contacts.clear();
        reaction = removal;
        addBox("hero", {0, 0}, GHOST);
        // Both walls overlap the hero from the start, so two contacts are due together. Whatever
        // the reaction to the first removes, the second must not be reported.
        addWall("bell", {-30, 0});
        addWall("bird", {30, 0});
        player.wait(0.1);
        EXPECT_THAT(contacts, ElementsAre("hero+bell"));
    }
}

TEST_F(Physics, ABodyOutlivesItsNodeAndItsWorld) {
    // This pointer alone keeps the body once the scene is replaced. The calls at the end have no
    // result to check; they must simply work on a body without node or world.
    const RefPtr body = addBox("hero", {0, 0})->getPhysicsBody();
    player.step();
    stage().replace(Scene::create());
    player.wait(0.1);
    EXPECT_EQ(body->getNode(), nullptr);
    body->setVelocity({0, 280});
    body->setDynamic(false);
}

}  // namespace
