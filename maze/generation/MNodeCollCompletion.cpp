// Completion of the grown maze graph: closing dead ends into loops, raising bridge decks and
// choosing the four corners.

#include "maze/generation/MNodeColl.h"

#include <cstdlib>

namespace tw {

namespace {
constexpr int ClosingLimit = 10000;
constexpr int CrawlCellLimit = 10000;
constexpr int HeightPassLimit = 10000;
constexpr int CornerSearchLimit = 3000;
// A join must make a loop longer than this many links.
constexpr int JoinMinDistance = 2;
} // namespace

void MNodeColl::CLoseDeleteafter() {
    for (int round = 0; round < ClosingLimit && OpenJoints.NoOfItems > 0; ++round) {
        const std::int64_t MNNo = OpenJoints.GetValueByOrderedLocation(0);
        // Upper bridge nodes stay as they are.
        if (Node(MNNo).MLoc[1] == 0) {
            ResolveOpenNode(MNNo);
        }
        // The last entry moves to the front: the rest are visited from the back.
        OpenJoints.DeleteByOrderedLocation(0);
    }
}

void MNodeColl::ResolveOpenNode(std::int64_t S) {
    XZLColl.emplace(CrawlListSize);
    XZLocListForCloseCrawl& crawl = *XZLColl;
    crawl.StartNewCrawl();
    const auto& home = Node(S).MLoc;
    // A crawl that would overrun its queue or its stamp grid, or step off the maze grid, ends
    // without a join, as one that finds no candidate does.
    if (!crawl.CanStamp(home[0], home[2])) {
        return;
    }
    const std::int64_t first = crawl.AddOpenLoc(home[0], home[2], -1);
    for (int cells = 0; cells < CrawlCellLimit; ++cells) {
        std::int64_t id = 0;
        const auto C = crawl.GetNextLoc(id);
        if (!C) {
            return;
        }
        for (int s = 0; s < MazeSides::NoOfXZSides; ++s) {
            const int nx = C->x + (s == 0 ? 1 : s == 1 ? -1 : 0);
            const int nz = C->z + (s == 2 ? 1 : s == 3 ? -1 : 0);
            if (!IsOnGrid(nx, 0, nz)) {
                return;
            }
            const std::int64_t V = Cell(nx, 0, nz);
            if (V == -1) {
                if (!crawl.CanStamp(nx, nz) || (!crawl.IsStamped(nx, nz) && crawl.QueueIsFull())) {
                    return;
                }
                crawl.AddOpenLoc(nx, nz, id);
                continue;
            }
            if (V == S) {
                continue;
            }
            const bool facingFree = Link(V, OppSide(s)) == -1;
            const bool ownSideFree = id != first || Link(S, s) == -1;
            if (facingFree && ownSideFree && !MnToMnWithinDistance(S, V, JoinMinDistance)) {
                JoinAlongCrawl(S, V, id);
                return;
            }
        }
    }
}

void MNodeColl::JoinAlongCrawl(std::int64_t S, std::int64_t V, std::int64_t FromLocNo) {
    const auto& home = Node(S).MLoc;
    std::int64_t current = FromLocNo;
    std::int64_t reached = V;
    // The chain walks back over cells the crawl queued, so it ends on S's cell.
    for (;;) {
        const XZLoc& loc = XZLColl->LocAt(current);
        if (loc.x == home[0] && loc.z == home[2]) {
            SimpleConnect(reached, S);
            return;
        }
        const std::int64_t N = AddNewMNode(false);
        SetMNLoc(N, loc.x, 0, loc.z);
        SimpleConnect(reached, N);
        reached = N;
        current = loc.FromLocNo;
    }
}

void MNodeColl::SimpleConnect(std::int64_t M1, std::int64_t M2) {
    for (int s = 0; s < MazeSides::NoOfXZSides; ++s) {
        // The ground cell beside M1, whatever M1's own layer.
        auto next = GetConnMLoc(M1, s);
        if (!IsOnGrid(next[0], 0, next[2]) || Cell(next[0], 0, next[2]) != M2) {
            continue;
        }
        Node(M1).Conn[static_cast<std::size_t>(s)].No = M2;
        Node(M2).Conn[static_cast<std::size_t>(OppSide(s))].No = M1;
        return;
    }
}

bool MNodeColl::MnToMnWithinDistance(std::int64_t M1, std::int64_t M2, int DistRef) {
    MnMnDistCounter += 1;
    MnMnDistFlag.at(static_cast<std::size_t>(M2)) = MnMnDistCounter;
    for (int s = 0; s < MazeSides::NoOfXZSides; ++s) {
        const std::int64_t n = Link(M2, s);
        if (n != -1 && MnMnDistFlag.at(static_cast<std::size_t>(n)) != MnMnDistCounter &&
            MnMnDistCrawl(M1, n, DistRef, 0)) {
            return true;
        }
    }
    return false;
}

bool MNodeColl::MnMnDistCrawl(std::int64_t M1, std::int64_t M, int DistRef, int FromMeasuredDist) {
    // Stamped on entry, before the depth test: a node entered too deep is never entered again
    // in the same test, even by a shorter route.
    MnMnDistFlag.at(static_cast<std::size_t>(M)) = MnMnDistCounter;
    if (DistRef < FromMeasuredDist + 1) {
        return false;
    }
    if (M == M1) {
        return true;
    }
    for (int s = 0; s < MazeSides::NoOfXZSides; ++s) {
        const std::int64_t n = Link(M, s);
        if (n != -1 && MnMnDistFlag.at(static_cast<std::size_t>(n)) != MnMnDistCounter &&
            MnMnDistCrawl(M1, n, DistRef, FromMeasuredDist + 1)) {
            return true;
        }
    }
    return false;
}

std::int64_t MNodeColl::LowerNodeOf(std::int64_t MNNo) const {
    const auto& m = Node(MNNo).MLoc;
    return Cell(m[0], 0, m[2]);
}

void MNodeColl::FIndMNsWithOverpass() {
    MNNoWithOverpass.emplace(capacity());
    for (std::int64_t k = 0; k < NoOfItems; ++k) {
        const auto& m = Node(ItemVal[static_cast<std::size_t>(k)]).MLoc;
        if (m[1] == 0) {
            continue;
        }
        const std::int64_t upper = Cell(m[0], 1, m[2]);
        const std::int64_t lower = Cell(m[0], 0, m[2]);
        MNNoWithOverpass->AddItem(upper);
        Node(upper).IsOnOverpass = true;
        Node(lower).IsOnOverpass = true;
    }
}

void MNodeColl::AdjustMNHts() {
    FIndMNsWithOverpass();
    for (int pass = 0; pass < HeightPassLimit; ++pass) {
        bool raised = false;
        for (std::int64_t k = 0; k < MNNoWithOverpass->Alist.NoOfItems; ++k) {
            const std::int64_t upper = MNNoWithOverpass->GetItemByLoc(k);
            if (Node(LowerNodeOf(upper)).MNHt == Node(upper).MNHt) {
                AdjMNHtCrawl(upper, Node(upper).MNHt + 1);
                raised = true;
            }
        }
        if (!raised) {
            return;
        }
    }
}

void MNodeColl::AdjMNHtCrawl(std::int64_t MNNo, int HtV) {
    // Spreads only towards +x (recursively) and +z (along the run).
    for (std::int64_t m = MNNo; m != -1; m = Link(m, 2)) {
        if (Node(m).MNHt >= HtV) {
            return;
        }
        Node(m).MNHt = HtV;
        const std::int64_t east = Link(m, 0);
        if (east != -1) {
            AdjMNHtCrawl(east, HtV);
        }
    }
}

std::vector<std::int64_t> MNodeColl::CornerSearch(std::int64_t Start, std::vector<std::int64_t>& Queue,
                                                  std::vector<int>& Dist) const {
    std::vector<bool> visited(static_cast<std::size_t>(capacity()), false);
    std::vector<std::int64_t> found;
    Queue[0] = Start;
    visited[static_cast<std::size_t>(Start)] = true;
    Dist[static_cast<std::size_t>(Start)] = 0;
    std::size_t tail = 1;
    std::int64_t foundCount = 1;
    // The queue is shared with the earlier searches, so its end is the tail, not a zero entry;
    // node 0 still ends a search, as an empty entry would.
    for (std::size_t head = 0; head < tail && head < static_cast<std::size_t>(CornerSearchLimit) &&
                               foundCount < NoOfItems && Queue[head] != 0;
         ++head) {
        const std::int64_t n = Queue[head];
        for (int s = 0; s < MazeSides::NoOfXZSides; ++s) {
            const std::int64_t o = Link(n, s);
            if (o == -1 || visited[static_cast<std::size_t>(o)]) {
                continue;
            }
            visited[static_cast<std::size_t>(o)] = true;
            Dist[static_cast<std::size_t>(o)] = Dist[static_cast<std::size_t>(n)] + 1;
            Queue[tail++] = o;
            ++foundCount;
            found.push_back(o);
        }
    }
    return found;
}

void MNodeColl::SetCornerMNs() {
    MNDataForSettingCorners data(capacity());
    std::vector<std::int64_t> queue(static_cast<std::size_t>(capacity()), 0);
    const auto farthest = [](std::int64_t start, const std::vector<std::int64_t>& found,
                             const std::vector<int>& dist, int& largest) {
        std::int64_t corner = start;
        largest = 0;
        for (const std::int64_t n : found) {
            if (dist[static_cast<std::size_t>(n)] > largest) {
                largest = dist[static_cast<std::size_t>(n)];
                corner = n;
            }
        }
        return corner;
    };

    CornerMns[0] = ItemVal[0];
    int D = 0;
    CornerMns[1] =
        farthest(CornerMns[0], CornerSearch(CornerMns[0], queue, data.DistFrom0), data.DistFrom0, D);

    const int h = D / 2;
    int best = 2 * D;
    CornerMns[2] = CornerMns[1];
    for (const std::int64_t n : CornerSearch(CornerMns[1], queue, data.DistFrom1)) {
        const std::size_t i = static_cast<std::size_t>(n);
        const int value = std::abs(h - data.DistFrom1[i]) + std::abs(h - data.DistFrom0[i]);
        if (value < best) {
            best = value;
            CornerMns[2] = n;
        }
    }

    int unused = 0;
    CornerMns[3] =
        farthest(CornerMns[2], CornerSearch(CornerMns[2], queue, data.DistFrom2), data.DistFrom2, unused);
}

} // namespace tw
