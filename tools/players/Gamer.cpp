#include "tools/players/Gamer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include "Classes/app/VisibleRect.h"
#include "Classes/minigames/Classify.h"
#include "Classes/minigames/FrogJump.h"
#include "Classes/minigames/Ladder.h"
#include "Classes/minigames/MiniTipsLayer.h"
#include "Classes/minigames/Mouse.h"
#include "Classes/minigames/Racing.h"
#include "Classes/minigames/SuperMan.h"
#include "Classes/minigames/Unification.h"
#include "engine/assets/FrameCache.h"
#include "engine/scene/Stage.h"
#include "tools/SceneTree.h"

using namespace vx;

namespace {

/// A tap, or with a way a swipe.
struct Gesture {
    Vec2 point;
    Vec2 way = {};
};

/// Nothing when it is better to wait.
using Plan = std::optional<Gesture>;

template <class T, class Test>
std::vector<T*> findWhere(Test test) {
    std::vector<T*> found = findAll<T>();
    std::erase_if(found, std::not_fn(test));
    return found;
}

std::vector<Sprite*> findShowing(const std::string& frameName) {
    const SpriteFrame* frame = frames().find(frameName);
    return findWhere<Sprite>([frame](const Sprite* sprite) { return sprite->getFrame() == frame; });
}

/// The nodes whose bodies are of one of these categories.
template <class T = Node>
std::vector<T*> findBodies(std::uint32_t categories) {
    return findWhere<T>([categories](const Node* node) {
        return node->getPhysicsBody() && (node->getPhysicsBody()->getCategory() & categories);
    });
}

/// The pieces of the row that the squirrel or the frog jumps to next, once they stand still.
std::vector<Sprite*> findNextRow(const std::string& frameName) {
    std::vector<Sprite*> row = findShowing(frameName);
    std::erase_if(row, [](Sprite* piece) { return piece->getTag() != 1 || piece->hasActions(); });
    return row;
}

Plan whack(bool good) {
    const MouseHoleType wanted = good ? MouseHoleType::Character : MouseHoleType::Bomb;
    for (const MouseHole* hole : findAll<MouseHole>()) {
        if (hole->getHoleType() == wanted && hole->canBeHit())
            return Gesture{hole->getTouchRect().center()};
    }
    return {};
}

Plan climb(bool good) {
    constexpr Vec2 BESIDE_THE_TRUNK{150, 0};
    const std::vector<Sprite*> row = findNextRow("Tree.png");
    if (row.empty()) return {};
    const bool left = (row.front()->getName() == Ladder::LEFT_SIDE) == good;
    return Gesture{VisibleRect::center() + (left ? -BESIDE_THE_TRUNK : BESIDE_THE_TRUNK)};
}

Plan hop(bool good) {
    const std::vector<Sprite*> row = findNextRow("heye.png");
    if (row.empty()) return {};
    // Of two leaves, the second has the bell.
    if (good) return Gesture{row.back()->getWorldBox().center()};
    const Rect leaf = row.front()->getWorldBox();
    for (const float column : {-1, 0, 1}) {
        const Vec2 point{VisibleRect::center().x + column * leaf.size.width, leaf.midY()};
        const auto covers = [point](const Node* any) { return any->containsWorldPoint(point); };
        if (std::ranges::none_of(row, covers)) return Gesture{point};
    }
    return {};
}

Plan sort(bool good) {
    constexpr float REACH = 60;
    constexpr float BETWEEN_THE_BOXES = 250;
    // An item that is shrinking is on its way into a box.
    const auto items = findWhere<Armature>([](Node* item) { return item->getScale().x == 1; });
    const Node* item = std::ranges::min(items, {}, [](Node* n) { return n->getPosition().y; });
    const Vec2 box = findShowing("Box_" + item->getName() + ".png").front()->getPosition();
    const Vec2 way{box.x < item->getPosition().x ? -REACH : REACH,
                   box.y < BETWEEN_THE_BOXES ? -REACH : REACH};
    return Gesture{item->getWorldPosition(), good ? way : -way};
}

Plan flip(bool good) {
    const auto tagged = [](int tag) {
        return findWhere<Sprite>([tag](const Node* item) { return item->getTag() == tag; });
    };
    const auto tap = [](const Sprite* item) { return Gesture{item->getWorldBox().center()}; };
    const auto a = tagged(Unification::KIND_A);
    const auto b = tagged(Unification::KIND_B);
    if (a.empty() || b.empty()) return {};
    if (!good) {
        // One of the commoner kind, and only when no flip is under way, never solves the grid.
        if (std::ranges::any_of(a, &Node::hasActions) || std::ranges::any_of(b, &Node::hasActions))
            return {};
        return tap((a.size() < b.size() ? b : a).front());
    }
    if (const auto gifts = tagged(Unification::GIFT); !gifts.empty()) return tap(gifts.front());
    return tap((a.size() < b.size() ? a : b).front());
}

/// Ice has the kind of its place in the grid, and all else has to become that.
Plan flipAroundIce(bool good) {
    const auto ice = findWhere<Sprite>([](Node* n) { return n->getTag() == Unification::ICE; });
    if (!good || ice.empty()) return flip(good);
    const Node* cell = ice.front()->getParent();
    const auto& cells = cell->getParent()->getChildren();
    const bool iceIsA = (std::ranges::find(cells, cell, &RefPtr<Node>::get) - cells.begin()) % 2;
    const int unwanted = iceIsA ? Unification::KIND_B : Unification::KIND_A;
    const auto items = findWhere<Sprite>([unwanted](Node* n) { return n->getTag() == unwanted; });
    if (items.empty()) return {};
    return Gesture{items.front()->getWorldBox().center()};
}

/// The lane, its own or a neighbour, from which the ambulance can keep clear for longest.
int findSafeLane(const Car& mine, const std::vector<Car*>& traffic) {
    constexpr int FRAMES_AHEAD = 180;
    // From the start of a swipe: it is in the new lane, out of the old one, and can swipe again.
    constexpr int ENTERED = 7, LEFT = 12, ARRIVED = 17;
    constexpr float CLEARANCE = 76;
    // By lane and frame: for how many frames it stays free, and how long one can last from there.
    using Table = std::array<std::array<int, FRAMES_AHEAD + ARRIVED>, Car::LANE_COUNT + 2>;
    Table free{};
    Table lasts{};
    int best = mine.getRowIndex();
    for (int frame = FRAMES_AHEAD - 1; frame >= 0; --frame) {
        for (int lane = 1; lane <= Car::LANE_COUNT; ++lane) {
            const bool taken = std::ranges::any_of(traffic, [&](const Car* car) {
                const float y = car->getPosition().y + car->getSpeed() * frame;
                return car->getRowIndex() == lane && std::abs(y - mine.getPosition().y) < CLEARANCE;
            });
            if (taken) continue;
            free[lane][frame] = free[lane][frame + 1] + 1;
            const auto worth = [&](int next) {
                if (next == lane) return 1 + lasts[lane][frame + 1];
                if (free[lane][frame] < LEFT || free[next][frame + ENTERED] < ARRIVED - ENTERED)
                    return 0;
                return ARRIVED + lasts[next][frame + ARRIVED];
            };
            const int next = std::ranges::max({lane, lane - 1, lane + 1}, {}, worth);
            lasts[lane][frame] = worth(next);
            if (frame == 0 && lane == mine.getRowIndex()) best = next;
        }
    }
    return best;
}

/// The lane of the vehicle that will pass next.
int findBusyLane(const Car& mine, std::vector<Car*> traffic) {
    const auto height = [](const Car* car) { return car->getPosition().y; };
    std::erase_if(traffic, [&](const Car* car) { return height(car) < height(&mine); });
    return (traffic.empty() ? &mine : std::ranges::min(traffic, {}, height))->getRowIndex();
}

Plan steer(bool good) {
    constexpr float REACH = 60;
    const Car& mine = *findBodies<Car>(Racing::AMBULANCE).front();
    const std::vector<Car*> traffic = findBodies<Car>(Racing::CAR | Racing::ROADBLOCK);
    const int lane = good ? findSafeLane(mine, traffic) : findBusyLane(mine, traffic);
    if (mine.hasActions() || lane == mine.getRowIndex()) return {};
    return Gesture{VisibleRect::center(), {lane < mine.getRowIndex() ? -REACH : REACH, 0}};
}

/// Looks ahead at what the hero would meet if she tapped whenever she was below some height.
class Flight {
public:
    Flight(const Node& hero, bool good)
        : start(hero.getWorldPosition()), speed(hero.getPhysicsBody()->getVelocity().y) {
        for (const Node* gear : findBodies(SuperMan::PLANE | SuperMan::BIRD)) {
            const bool isPlane = gear->getPhysicsBody()->getCategory() == SuperMan::PLANE;
            const float planeCost = good ? FATAL : -FATAL;
            obstacles.push_back({gear->getWorldBox(), isPlane ? planeCost : BIRD_COST});
        }
    }

    float getCost(float height) const {
        constexpr int STEPS_AHEAD = 90;
        constexpr int STEPS_PER_TAP = 2;
        constexpr auto SECONDS = static_cast<float>(STEP_SECONDS);
        std::vector<Obstacle> ahead = obstacles;
        float cost = std::abs(height - VisibleRect::center().y);
        Rect box{start - HERO_WITH_MARGIN.center(), HERO_WITH_MARGIN};
        float climb = speed;
        for (int step = 0; step < STEPS_AHEAD; ++step) {
            if (box.midY() < height && step % STEPS_PER_TAP == 0) climb = SuperMan::LIFT_SPEED;
            climb += SuperMan::GRAVITY * SECONDS;
            box.origin += {SuperMan::GEAR_STEP, climb * SECONDS};
            if (box.minY() < VisibleRect::bottom().y) return 2 * FATAL;
            for (Obstacle& obstacle : ahead) {
                if (!box.intersects(obstacle.box)) continue;
                // Every further step of overlap counts a little: the margin may be all it grazes.
                cost += std::exchange(obstacle.cost, obstacle.cost / 2);
            }
        }
        return cost;
    }

private:
    struct Obstacle {
        Rect box;
        float cost;
    };

    // Beside these, a point of distance from the middle of the screen costs 1.
    static constexpr float FATAL = 100000;
    static constexpr float BIRD_COST = 2000;
    static constexpr Size HERO_WITH_MARGIN{210, 140};

    Vec2 start;
    float speed;
    std::vector<Obstacle> obstacles;
};

Plan fly(bool good) {
    constexpr float HEIGHT_STEP = 20;
    constexpr float HEADROOM = 120;
    const Node& hero = *findBodies(SuperMan::HERO).front();
    const Flight flight(hero, good);
    std::vector<std::pair<float, float>> costsAndHeights;
    for (float height = HEADROOM; height < VisibleRect::top().y - HEADROOM; height += HEIGHT_STEP)
        costsAndHeights.emplace_back(flight.getCost(height), height);
    if (hero.getWorldPosition().y >= std::ranges::min(costsAndHeights).second) return {};
    return Gesture{VisibleRect::center()};
}

const std::unordered_map<std::type_index, Plan (*)(bool good)> PLANNERS = {
    {typeid(Mouse), whack},   {typeid(Ladder), climb}, {typeid(SuperMan), fly},
    {typeid(Classify), sort}, {typeid(FrogJump), hop}, {typeid(Unification), flipAroundIce},
    {typeid(Racing), steer}};

}  // namespace

MiniGameLayer* Gamer::findGame() {
    const Scene* scene = stage().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<MiniGameLayer*>(scene->getChildren().front().get());
}

bool Gamer::tapRules() {
    const auto areWaiting = [] {
        const MiniTipsLayer* rules = findFirst<MiniTipsLayer>();
        return rules && rules->isWaitingForTap();
    };
    if (!player.waitUntil(areWaiting)) return false;
    player.tap(VisibleRect::center());
    return !areWaiting();
}

bool Gamer::passRules() {
    return tapRules() && player.waitUntil([] { return !findFirst<MiniTipsLayer>(); });
}

void Gamer::play(Move move) {
    const MiniGameLayer* game = findGame();
    const Plan plan =
        game && game->isPlaying() ? PLANNERS.at(typeid(*game))(move == Move::Good) : Plan{};
    if (!plan) return player.step();
    if (plan->way == Vec2{}) return player.tap(plan->point);
    player.swipe(plan->point, plan->point + plan->way, 2);
}

bool Gamer::playUntil(const std::function<bool()>& condition, Move move, double restSeconds,
                      double mostSeconds) {
    const double deadline = Engine::get().getTime() + mostSeconds;
    while (!condition()) {
        // In the background the clock stands still, and the deadline would never come.
        if (Engine::get().getTime() >= deadline || !Engine::get().isLooping()) return false;
        play(move);
        player.waitUntil(condition, restSeconds);
    }
    return true;
}

bool Gamer::playToTheEnd(Move move, double restSeconds) {
    return playUntil([] { return findGame() && findGame()->isFinished(); }, move, restSeconds);
}
