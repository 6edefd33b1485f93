// Path queries on the finished maze graph.

#include "maze/generation/MNodeColl.h"

namespace tw {

namespace {
constexpr int WalkBackLimit = 1000;
constexpr int DetourRunLimit = 10000;
constexpr int DetourStepLimit = 999;

// Sides 0 and 2 raise x and z, sides 1 and 3 lower them.
bool IsPositiveSide(int side) {
    return side == 0 || side == 2;
}
} // namespace

// A breadth-first search from SMN that keeps out of FromDirMN and returns the side by which a
// shortest route to EMN, counted in links, leaves SMN. If the route takes side 0 and then side 2,
// EMN's arrival is 2 and the middle node's is 0; the walk back finds SMN behind the middle node
// and returns 0. Refused arguments and an unreachable EMN both give -1.
int MNodeColl::ClosestDirFromTo(std::int64_t SMN, std::int64_t EMN, std::int64_t FromDirMN) const {
    if (EMN == -1 || SMN == -1 || EMN == FromDirMN || SMN == EMN || SMN == FromDirMN) {
        return -1;
    }
    const std::size_t N = static_cast<std::size_t>(capacity());
    std::vector<std::int64_t> queue(N, 0);
    std::vector<bool> visited(N, false);
    std::vector<int> arrival(N, -1);
    queue[0] = SMN;
    visited[static_cast<std::size_t>(SMN)] = true;
    std::size_t tail = 1;
    // Node 0 ends the queue as an unused entry does; a collection hands it out only last.
    for (std::size_t head = 0; head < tail && head < static_cast<std::size_t>(NoOfItems) && queue[head] != 0;
         ++head) {
        const std::int64_t n = queue[head];
        for (int s = 0; s < MazeSides::NoOfXZSides; ++s) {
            const std::int64_t o = Link(n, s);
            if (o == -1 || o == FromDirMN || visited[static_cast<std::size_t>(o)]) {
                continue;
            }
            // EMN is tested on discovery, not when taken from the queue, so node 0 can be a
            // destination even though it ends the search at the queue's head.
            if (o == EMN) {
                arrival[static_cast<std::size_t>(o)] = s;
                std::int64_t current = o;
                for (int step = 0; step < WalkBackLimit; ++step) {
                    const int a = arrival[static_cast<std::size_t>(current)];
                    const std::int64_t previous = Link(current, OppSide(a));
                    if (previous == SMN) {
                        return a;
                    }
                    if (previous == -1) {
                        return -1;
                    }
                    current = previous;
                }
                return -1;
            }
            queue[tail++] = o;
            // Marking a node as soon as it is queued keeps it from being queued twice, so tail
            // cannot pass N.
            visited[static_cast<std::size_t>(o)] = true;
            arrival[static_cast<std::size_t>(o)] = s;
        }
    }
    return -1;
}

// The x difference decides whenever there is one: an offset of dx = -2, dz = 5 gives side 1. A
// location in the node's own cell gives 3.
int MNodeColl::DetSide(std::int64_t MNNo, const XZLoc& XZ) const {
    const auto& m = Node(MNNo).MLoc;
    const int dx = XZ.x - m[0];
    const int dz = XZ.z - m[2];
    if (dx == 0) {
        return dz > 0 ? 2 : 3;
    }
    return dx > 0 ? 0 : 1;
}

// Looks for a node in the origin's row, towards Dir, that a detour through a neighbouring row
// reaches. From x = 3, z = 5 with Dir 0, it may step to z = 6, go on to x = 4 and drop back to z =
// 5, which finds the node at x = 4. Returns -1 if neither neighbouring row leads back.
std::int64_t MNodeColl::FindClosestMNAtDir(std::int64_t MNNo, int Dir) const {
    if (Dir < 0 || Dir >= MazeSides::NoOfXZSides) {
        return -1;
    }
    const bool alongX = Dir <= 1;
    // The row is the line of equal z (for a search along x) or of equal x.
    const std::size_t rowAxis = alongX ? 2 : 0;
    const std::size_t dirAxis = alongX ? 0 : 2;
    const auto& origin = Node(MNNo).MLoc;
    const std::array<int, 2> passSides = alongX ? std::array<int, 2>{2, 3} : std::array<int, 2>{0, 1};

    // A step along a side, through the node above or else below where the side has no link.
    const auto stepVia = [this](std::int64_t n, int side) {
        const std::int64_t direct = Link(n, side);
        if (direct != -1) {
            return direct;
        }
        const std::int64_t other = Link(n, 4) != -1 ? Link(n, 4) : Link(n, 5);
        return other == -1 ? std::int64_t{-1} : Link(other, side);
    };

    // A pass that finds nothing keeps what an earlier pass found.
    std::int64_t kept = -1;
    for (const int passSide : passSides) {
        const int backSide = OppSide(passSide);
        const std::int64_t neighbour = Link(MNNo, passSide);
        if (neighbour == -1) {
            continue;
        }
        bool found = false;
        std::int64_t walk = stepVia(neighbour, Dir);
        for (int run = 0; walk != -1 && run < DetourRunLimit && !found; ++run) {
            std::int64_t back = stepVia(walk, backSide);
            for (int step = 0; back != -1 && step < DetourStepLimit; ++step) {
                const int c = Node(back).MLoc[rowAxis];
                if (c == origin[rowAxis]) {
                    kept = back;
                    found = true;
                    break;
                }
                const bool passedRow = IsPositiveSide(backSide) ? c > origin[rowAxis] : c < origin[rowAxis];
                if (passedRow) {
                    break;
                }
                back = stepVia(back, backSide);
            }
            // Only the first step outwards and the steps back may change layer; the rest of the
            // walk needs direct links.
            walk = Link(walk, Dir);
        }
    }
    if (kept == -1) {
        return -1;
    }
    // The detour may come back far out, so the result slides towards the origin while links last.
    // Found at x = 6 with a link to 5 but none from 5 to 4, it becomes 5. The origin's own
    // coordinate is still accepted, so a fully linked row ends in the origin's cell.
    const int towardsOrigin = OppSide(Dir);
    for (int step = 0; step < DetourStepLimit; ++step) {
        const std::int64_t next = Link(kept, towardsOrigin);
        if (next == -1) {
            break;
        }
        const int c = Node(next).MLoc[dirAxis];
        const bool notBeyond = IsPositiveSide(Dir) ? c >= origin[dirAxis] : c <= origin[dirAxis];
        if (!notBeyond) {
            break;
        }
        kept = next;
    }
    return kept;
}

} // namespace tw
