#include "tests/playtest/MazeAutoplay.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "maze/play/CharacterEnemyMovement.h"
#include "maze/play/CharacterMainMovement.h"
#include "maze/play/EnemyMonoControlCls.h"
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
constexpr float NearEnemyCost = 12.0f;
constexpr float EnemyNodeCost = 60.0f;
// World units per link, and what turning round costs, in links: enough to stop dithering.
constexpr float LinkLength = 4.0f;
constexpr float ReversalCost = 1.5f;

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

bool GemLeftOn(const Level& level, std::int64_t node) {
    for (std::int64_t i = 1; i < level.graph.NoOfItems; ++i) {
        const auto position = static_cast<std::size_t>(i);
        if (level.graph.ItemVal[position] == node) {
            return level.graph.Node(node).CreateDiamond && position < level.gw.GemWasRemoved.size() &&
                   !level.gw.GemWasRemoved[position];
        }
    }
    return false;
}

// Where to go: from the node ahead, or back through the node behind.
struct Way {
    bool back = false; // reverse now
    int side = -1;     // else the side to leave the node ahead by
};

// Dijkstra from the two ends of the link travelled (a resting ghost has one), each seeded with
// the distance to it in links, towards the cheapest node with a gem left.
Way WayToGem(const Level& level, std::int64_t ahead, float toAhead, std::int64_t behind, float toBehind) {
    std::unordered_set<std::int64_t> gems;
    for (std::int64_t i = 1; i < level.graph.NoOfItems; ++i) {
        const std::int64_t node = level.graph.ItemVal[static_cast<std::size_t>(i)];
        if (node != ahead && node != behind && GemLeftOn(level, node)) {
            gems.insert(node);
        }
    }
    std::unordered_map<std::int64_t, float> cost;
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
    auto costOf = [&](std::int64_t node) {
        return cost.contains(node) ? cost[node] : 0.0f;
    };
    struct Reach {
        float d;
        bool back;
        int side;
    };
    using Entry = std::pair<float, std::int64_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::unordered_map<std::int64_t, Reach> best;
    best[ahead] = {toAhead + costOf(ahead), false, -1};
    open.push({best[ahead].d, ahead});
    if (behind >= 0 && behind != ahead) {
        best[behind] = {toBehind + costOf(behind), true, -1};
        open.push({best[behind].d, behind});
    }
    while (!open.empty()) {
        const auto [d, node] = open.top();
        open.pop();
        if (d > best[node].d) {
            continue;
        }
        if (gems.contains(node)) {
            return {best[node].back, best[node].side};
        }
        for (int side = 0; side < MazeSides::NoOfXZSides; ++side) {
            const std::int64_t next = level.graph.Node(node).Conn[static_cast<std::size_t>(side)].No;
            if (next < 0) {
                continue;
            }
            const float nd = d + 1.0f + costOf(next);
            if (!best.contains(next) || nd < best[next].d) {
                const Reach& from = best[node];
                best[next] = {nd, from.back, node == ahead ? side : from.side};
                open.push({nd, next});
            }
        }
    }
    return {};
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
    // The node the ghost is heading for (after a reversal, the link's start) and the one behind
    // it; a resting ghost stands on both.
    const bool moving = ghost->CurrDir != -1;
    const bool towardsEnd = Vec3::Dot(ghost->MovementV3, ghost->EPt - here) >= 0.0f;
    const std::int64_t ahead = !moving || towardsEnd ? ghost->EMN : ghost->SMN;
    const std::int64_t behind = !moving ? -1 : towardsEnd ? ghost->SMN : ghost->EMN;
    const Vec3 aheadAt = level.graph.Node(ahead).PathPos;
    const Vec3 behindAt = behind >= 0 ? level.graph.Node(behind).PathPos : here;
    if (ahead < 0 || (moving && Distance(here, behindAt) < LateTurnReach)) {
        return {};
    }
    Way way = WayToGem(level, ahead, Distance(here, aheadAt) / LinkLength, behind,
                       Distance(here, behindAt) / LinkLength + ReversalCost);
    // A gem ahead is worth reaching first: plan onwards from it instead of turning round.
    if (way.back && GemLeftOn(level, ahead)) {
        way = WayToGem(level, ahead, 0.0f, -1, 0.0f);
    }
    int side = way.side;
    if (way.back) {
        side = CharacterMainMovement::OppSide(ghost->CurrDir);
    } else if (side < 0 || (moving && (ghost->NextDir == side ||
                                       side == CharacterMainMovement::OppSide(ghost->CurrDir)))) {
        // Coming back the same way is asked for only once the ghost stands on the node: given
        // earlier it would turn the ghost round at once.
        return {};
    }
    pendingRelease_.push_back(Key(InputEvent::Kind::KeyUp, KeyOfSide[static_cast<std::size_t>(side)]));
    return {Key(InputEvent::Kind::KeyDown, KeyOfSide[static_cast<std::size_t>(side)])};
}

} // namespace tw::playtest
