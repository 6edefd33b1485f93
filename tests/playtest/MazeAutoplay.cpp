#include "tests/playtest/MazeAutoplay.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "maze/play/CharacterMainMovement.h"
#include "maze/play/EnemyCls.h"
#include "maze/play/GameWorld.h"

#include <array>
#include <cmath>
#include <optional>
#include <queue>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace tw::playtest {

namespace {

constexpr std::array<const char*, 4> KeyOfSide{"right", "left", "up", "down"};
// A command given this close after a node may still turn there; wait until the ghost is past it.
constexpr float LateTurnReach = 0.7f;
// Within this distance an awake enemy is worth the stasis field.
constexpr float FieldReach = 2.5f;
// Extra cost of a node next to an awake enemy, and of the node it holds.
constexpr int NearEnemyCost = 12;
constexpr int EnemyNodeCost = 60;

InputEvent Key(InputEvent::Kind kind, const char* key) {
    InputEvent e;
    e.kind = kind;
    e.key = key;
    return e;
}

InputEvent Touch(InputEvent::Kind kind, Vec2 at) {
    InputEvent e;
    e.kind = kind;
    e.position = at;
    return e;
}

float Distance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

struct Level {
    const GameWorld& gw;
    const MNodeColl& graph;
    const CharacterMainMovement& ghost;
    std::vector<const CharacterEnemyMovement*> enemies; // awake ones
};

// Dijkstra from start: the side to leave start by, towards the cheapest node with a gem left.
int WayToGem(const Level& level, std::int64_t start) {
    std::unordered_set<std::int64_t> gems;
    for (std::int64_t i = 1; i < level.graph.NoOfItems; ++i) {
        const auto position = static_cast<std::size_t>(i);
        const std::int64_t node = level.graph.ItemVal[position];
        if (level.graph.Node(node).CreateDiamond && position < level.gw.GemWasRemoved.size() &&
            !level.gw.GemWasRemoved[position]) {
            gems.insert(node);
        }
    }
    std::unordered_map<std::int64_t, int> cost;
    for (const CharacterEnemyMovement* enemy : level.enemies) {
        for (const std::int64_t held : {enemy->SMN, enemy->EMN}) {
            if (held < 0) {
                continue;
            }
            cost[held] += EnemyNodeCost;
            for (int side = 0; side < MazeSides::NoOfXZSides; ++side) {
                const std::int64_t near = level.graph.Node(held).Conn[static_cast<std::size_t>(side)].No;
                if (near >= 0) {
                    cost[near] += NearEnemyCost;
                }
            }
        }
    }
    using Entry = std::pair<int, std::int64_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::unordered_map<std::int64_t, int> best;
    std::unordered_map<std::int64_t, int> firstSide;
    best[start] = 0;
    firstSide[start] = -1;
    open.push({0, start});
    while (!open.empty()) {
        const auto [d, node] = open.top();
        open.pop();
        if (d > best[node]) {
            continue;
        }
        if (node != start && gems.contains(node)) {
            return firstSide[node];
        }
        for (int side = 0; side < MazeSides::NoOfXZSides; ++side) {
            const std::int64_t next = level.graph.Node(node).Conn[static_cast<std::size_t>(side)].No;
            if (next < 0) {
                continue;
            }
            const int nd = d + 1 + (cost.contains(next) ? cost[next] : 0);
            if (!best.contains(next) || nd < best[next]) {
                best[next] = nd;
                firstSide[next] = node == start ? side : firstSide[node];
                open.push({nd, next});
            }
        }
    }
    return -1;
}

std::optional<Vec2> ButtonCentre(World& world, std::string_view name) {
    auto button = world.Find(name);
    PlacedElement placed;
    if (!button || !PlaceElement(*button, placed)) {
        return std::nullopt;
    }
    return placed.rect.Center();
}

} // namespace

std::vector<InputEvent> MazeAutoplay::EventsFor(World& world) {
    // A key or touch pressed last frame is let go first, so that the next press is a new one.
    if (!pendingRelease_.empty()) {
        return std::exchange(pendingRelease_, {});
    }
    auto gw = world.FindObjectOfType<GameWorld>();
    if (!gw || !gw->MazeC || !gw->GSMo || !gw->MazeC->MNC) {
        return {};
    }
    if (gw->GSMo->Status == GameStatusMonitor::GameOver) {
        if (auto at = ButtonCentre(world, "ContinueButton")) {
            pendingRelease_.push_back(Touch(InputEvent::Kind::TouchUp, *at));
            return {Touch(InputEvent::Kind::TouchDown, *at)};
        }
        return {};
    }
    auto ghost = world.FindObjectOfType<CharacterMainMovement>();
    if (!ghost || !gw->CUI || !gw->CUI->ControlActive) {
        return {};
    }
    Level level{*gw, *gw->MazeC->MNC, *ghost, {}};
    const Vec3 here = ghost->object().position();
    bool enemyNear = false;
    for (const auto& enemy : world.FindObjectsOfType<CharacterEnemyMovement>()) {
        const auto knockOut = enemy->object().GetComponentInChildren<EnemyMonoControlCls>();
        if (knockOut && knockOut->Status == 1) {
            continue;
        }
        level.enemies.push_back(enemy.get());
        enemyNear = enemyNear || Distance(enemy->object().position(), here) < FieldReach;
    }
    if (enemyNear && gw->ICOSActivationCount >= GameWorld::StasisRecharge) {
        pendingRelease_.push_back(Key(InputEvent::Kind::KeyUp, "space"));
        return {Key(InputEvent::Kind::KeyDown, "space")};
    }
    // The node where the next choice is made: the end of the link that the ghost is heading for
    // (after a reversal, its start), or the node where it rests.
    const bool moving = ghost->CurrDir != -1;
    const bool towardsEnd = Vec3::Dot(ghost->MovementV3, ghost->EPt - here) >= 0.0f;
    const std::int64_t decision = !moving || towardsEnd ? ghost->EMN : ghost->SMN;
    const Vec3 behind = towardsEnd ? ghost->SPt : ghost->EPt;
    if (decision < 0 || (moving && Distance(here, behind) < LateTurnReach)) {
        return {};
    }
    const int side = WayToGem(level, decision);
    if (side < 0 || (moving && ghost->NextDir == side)) {
        return {};
    }
    pendingRelease_.push_back(Key(InputEvent::Kind::KeyUp, KeyOfSide[static_cast<std::size_t>(side)]));
    return {Key(InputEvent::Kind::KeyDown, KeyOfSide[static_cast<std::size_t>(side)])};
}

} // namespace tw::playtest
