/*
 * Turns one planar polygon with holes into a triangle list and wraps that list as a mesh with UVs.
 * A mesher object first records diagonals from corners wider than a half turn, then walks along
 * loop edges and diagonals and fans each piece from one vertex. The two phases share the diagonal
 * list and its per-vertex index, so the diagonals have to be complete before the walk starts. Each
 * diagonal borders two pieces, and its two direction flags tell which side has already been
 * fanned. The mesh methods add only vertices and UVs around that list.
 */
#include "geometry/mesh/PolygonMesher.h"

#include "geometry/graph/KernelVariants.h"
#include "geometry/graph/PlanarUVs.h"
#include "geometry/mesh/AngleOrderedList.h"
#include "geometry/mesh/MeshCombine.h"

#include <stdexcept>

namespace tw {

namespace {

// The float value of pi widened to double, slightly above pi itself, so a corner measured as
// exactly pi does not count as reflex.
constexpr double kPi = 3.1415927410125732;
constexpr double kTwoPi = 6.2831854820251465;
constexpr int kMaxPasses = 1000;
constexpr std::int64_t kCandidateSlots = 100;

// A cut from reflex corner start to vertex end. Travelling start to end borders one piece and end
// to start the other, so a set flag means that the piece on that side is taken.
struct Diagonal {
    std::int32_t start;
    std::int32_t end;
    bool walkedForward = false;
    bool walkedBackward = false;
};

// The loops of the input: the loop-next and loop-previous of every vertex.
struct Loops {
    std::vector<std::int32_t> next;
    std::vector<std::int32_t> prev;

    // Starts must ascend, and the last loop runs to the end of the array. With n = 7 and starts
    // {0, 4}, next[3] is 0, prev[0] is 3, next[6] is 4 and prev[4] is 6.
    Loops(std::size_t n, std::span<const std::int32_t> starts, std::int32_t count) : next(n), prev(n) {
        for (std::int32_t k = 0; k < count; ++k) {
            const std::int32_t first = starts[static_cast<std::size_t>(k)];
            const std::int32_t last =
                (k + 1 < count ? starts[static_cast<std::size_t>(k + 1)] : static_cast<std::int32_t>(n)) - 1;
            for (std::int32_t v = first; v <= last; ++v) {
                next[static_cast<std::size_t>(v)] = v == last ? first : v + 1;
                prev[static_cast<std::size_t>(v)] = v == first ? last : v - 1;
            }
        }
    }
};

template <class V> class Mesher {
public:
    // Keeps views of the caller's vertices and starts, so those arrays must outlive the mesher.
    // Triangulate has checked that starts holds at least count entries, which first() needs.
    Mesher(std::span<const Vec3> mv, Vec3 normal, std::span<const std::int32_t> starts, std::int32_t count)
        : mv_(mv), normal_(normal), starts_(starts.first(static_cast<std::size_t>(count))), count_(count),
          loops_(mv.size(), starts, count), touching_(mv.size()), used_(mv.size(), false) {}

    std::vector<std::int32_t> Run() {
        const bool anyReflex = SplitReflexCorners();
        WalkPieces(anyReflex);
        return tris_;
    }

private:
    // The angle at origin from a round to b about the polygon normal. With a the loop successor
    // and b the predecessor it is the interior angle of the corner, and the comparisons below
    // depend on that argument order.
    double Angle(std::int32_t origin, std::int32_t a, std::int32_t b) const {
        return V::Math::FindAngleCW(mv_[Idx(origin)], mv_[Idx(a)], mv_[Idx(b)], normal_, 1e-11f);
    }
    static std::size_t Idx(std::int32_t v) { return static_cast<std::size_t>(v); }

    // Tells whether h-a may become a diagonal and returns its angle from the next edge in a1. Both
    // part angles must be below the corner: in a 270 degree corner a vertex at 100 gives 100 and
    // 170 and passes, while one at 300 lies outside the polygon and fails.
    bool IsCandidate(std::int32_t h, std::int32_t a, double corner, double& a1) const {
        a1 = Angle(h, loops_.next[Idx(h)], a);
        const double a2 = Angle(h, a, loops_.prev[Idx(h)]);
        if (!(a1 < corner && a2 < corner)) {
            return false;
        }
        // The tests are pure; the boundary test, the costliest, runs last.
        for (const std::int32_t d : touching_[Idx(a)]) {
            // Two reflex corners can pick each other, so a pair already joined is refused; a
            // second copy would border a piece without area.
            if (diagonals_[Idx(d)].start == h || diagonals_[Idx(d)].end == h) {
                return false;
            }
        }
        // Only diagonals of earlier corners are in the list here, because a corner gathers all its
        // candidates before it adds any. Its own diagonals need no mutual test since they all
        // leave from h.
        for (const Diagonal& d : diagonals_) {
            Vec3 meeting;
            if (SegmentsCross<V>(mv_[Idx(h)], mv_[Idx(a)], mv_[Idx(d.start)], mv_[Idx(d.end)], meeting)) {
                return false;
            }
        }
        // Checks the edges of all loops, holes included. End points are excluded because both ends
        // of a diagonal are themselves boundary vertices.
        if (V::Math::LineSCrossedPolyExcludeEndPts(mv_[Idx(h)], mv_[Idx(a)], mv_, starts_, count_)) {
            return false;
        }
        return true;
    }

    // Phase 1: diagonals from every reflex corner until no part of its angle reaches a half turn.
    bool SplitReflexCorners() {
        // Becomes true for a reflex corner even when no diagonal can be found for it; WalkPieces
        // needs that distinction before it fans further loops.
        bool anyReflex = false;
        const auto n = static_cast<std::int32_t>(mv_.size());
        for (std::int32_t h = 0; h < n; ++h) {
            const std::int32_t next = loops_.next[Idx(h)];
            const std::int32_t prev = loops_.prev[Idx(h)];
            const double corner = Angle(h, next, prev);
            if (!(corner > kPi)) {
                continue;
            }
            anyReflex = true;
            // Sized for at least n entries, so even a corner that sees nearly all vertices fits.
            PtAngClassForCrMPlV2Coll candidates(std::max<std::int64_t>(kCandidateSlots, n));
            for (std::int32_t a = 0; a < n; ++a) {
                double a1 = 0.0;
                if (a != h && a != next && a != prev && IsCandidate(h, a, corner, a1)) {
                    candidates.InsertItem(a, a1);
                }
            }
            if (candidates.NoOfItems == 0) {
                continue;
            }
            // Holds the directions that bound the gaps of this corner, starting with its two edges
            // at 0 and at the full corner angle. Each candidate can enter at most once, as its
            // angle then bounds a gap, so two more slots than candidates are enough.
            PtAngClassForCrMPlV2Coll angles(std::max<std::int64_t>(2 + candidates.NoOfItems, 2));
            angles.InsertItem(next, 0.0);
            angles.InsertItem(prev, corner);
            std::int64_t chosen = -1;
            // Each round splits one gap. A 270 degree corner with a single candidate at 135
            // becomes two gaps of 135, both below a half turn, and the loop ends.
            while (angles.HasConvex(candidates, chosen) && chosen >= 0) {
                double from = 0.0;
                double to = 0.0;
                angles.FirstGap(from, to);
                const double angle = candidates.AngleByLoc(chosen);
                // A gap whose interior holds no candidate cannot be split: stop splitting this
                // corner instead of adding the same diagonal again and again.
                if (!(angle > from && angle < to)) {
                    break;
                }
                const auto end = static_cast<std::int32_t>(candidates.PtNoValue(chosen));
                angles.InsertItem(end, angle);
                // The index is taken before the push and filed under both ends, so the walk finds
                // the diagonal from either side. Indices stay valid while the vector grows, which
                // pointers would not.
                const auto number = static_cast<std::int32_t>(diagonals_.size());
                diagonals_.push_back({h, end});
                touching_[Idx(h)].push_back(number);
                touching_[Idx(end)].push_back(number);
            }
        }
        return anyReflex;
    }

    // The far end of diagonal d seen from vertex b, and the flag of travelling it from b.
    std::int32_t FarEnd(std::int32_t d, std::int32_t b) const {
        // b must be one of the two ends; this is not checked.
        const Diagonal& diagonal = diagonals_[Idx(d)];
        return diagonal.start == b ? diagonal.end : diagonal.start;
    }
    void MarkTravelled(std::int32_t d, std::int32_t from) {
        Diagonal& diagonal = diagonals_[Idx(d)];
        (diagonal.start == from ? diagonal.walkedForward : diagonal.walkedBackward) = true;
    }

    // Walks one piece from `current` around the fan centre; returns whether a triangle was made.
    bool WalkPiece(std::int32_t centre, std::int32_t current, std::int32_t previous) {
        bool made = false;
        // The step limit ends the walk even if it never gets back to the centre. For a square
        // without diagonals, centre 0 and current 1 give triangles 0,1,2 and 0,2,3, and the
        // successor of 3 is the centre, which closes the piece.
        for (std::size_t step = 0; step < mv_.size(); ++step) {
            const std::int32_t b = current;
            // The boundary edge is the default way on, and a diagonal replaces it only with a
            // strictly smaller angle to the centre. The smallest angle keeps the walk inside the
            // current piece instead of crossing into a neighbour.
            std::int32_t winner = loops_.next[Idx(b)];
            std::int32_t winnerDiagonal = -1;
            double best = Measure(b, winner, centre);
            for (const std::int32_t d : touching_[Idx(b)]) {
                const std::int32_t far = FarEnd(d, b);
                // Without this the walk could turn back along the diagonal it has just arrived on.
                if (far == previous) {
                    continue;
                }
                const double value = Measure(b, far, centre);
                if (value < best) {
                    best = value;
                    winner = far;
                    winnerDiagonal = d;
                }
            }
            // Has to come before the return below: the closing diagonal must be flagged too, or a
            // later pass would fan this same piece again.
            if (winnerDiagonal >= 0) {
                MarkTravelled(winnerDiagonal, b);
            }
            if (winner == centre) {
                return made;
            }
            tris_.insert(tris_.end(), {centre, b, winner});
            used_[Idx(centre)] = used_[Idx(b)] = used_[Idx(winner)] = true;
            made = true;
            previous = b;
            current = winner;
        }
        return made;
    }

    double Measure(std::int32_t b, std::int32_t candidate, std::int32_t centre) const {
        const double value = Angle(b, candidate, centre);
        // Rounding can turn a zero angle into almost a full turn. Such a candidate would lose to
        // the others although it points straight at the centre.
        if constexpr (V::Index == 3) {
            // A turn within a tenth of a degree of a full one is a straight continuation.
            if (value > kTwoPi - 0.001745 && value < kTwoPi + 0.001745) {
                return 0.0;
            }
        }
        return value;
    }

    void WalkPieces(bool anyReflex) {
        if (mv_.size() < 3) {
            return;
        }
        // Without diagonals the loop at vertex 0 is a single piece, fanned from 0 through 1.
        if (diagonals_.empty()) {
            WalkPiece(0, 1, 0);
            if constexpr (V::Index == 3) {
                // Holes run against the outline, so their corners measure above a half turn and
                // set anyReflex. Without this guard a hole would be filled as if it were an
                // island.
                if (!anyReflex) {
                    FanIslands();
                }
            }
            return;
        }
        // Each pass claims one untravelled side of a diagonal and fans the piece there. Take an L
        // of six vertices, reflex at 3, with diagonal 3-0: forward gives 3,0,1 and 3,1,2, and
        // backward gives 3,4,5 and 3,5,0.
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            std::int32_t centre = -1;
            std::int32_t current = -1;
            for (std::size_t k = 0; k < diagonals_.size() && centre < 0; ++k) {
                Diagonal& d = diagonals_[k];
                if (!d.walkedForward) {
                    d.walkedForward = true;
                    centre = d.start;
                    current = d.end;
                } else if (!d.walkedBackward) {
                    // Travelling backward ends at d.start, which stays the fan centre, so the
                    // first vertex to visit has to be looked up.
                    d.walkedBackward = true;
                    centre = d.start;
                    current = NextAfterArrival(static_cast<std::int32_t>(k));
                }
            }
            if (centre < 0) {
                return;
            }
            WalkPiece(centre, current, centre);
        }
    }

    // Arriving at t = start of diagonal k from its end e: the neighbour of t that the walk takes.
    std::int32_t NextAfterArrival(std::int32_t k) {
        // Same smallest-angle rule as in WalkPiece, measured against the arrival vertex e.
        // Diagonal k itself is skipped, as it would lead straight back.
        const std::int32_t t = diagonals_[Idx(k)].start;
        const std::int32_t e = diagonals_[Idx(k)].end;
        std::int32_t chosen = loops_.next[Idx(t)];
        std::int32_t chosenDiagonal = -1;
        double best = Angle(t, chosen, e);
        for (const std::int32_t d : touching_[Idx(t)]) {
            if (d == k) {
                continue;
            }
            const std::int32_t far = FarEnd(d, t);
            const double value = Angle(t, far, e);
            if (value < best) {
                best = value;
                chosen = far;
                chosenDiagonal = d;
            }
        }
        // The way out of t may be another diagonal; flagging it here keeps a later pass from
        // starting on the same side.
        if (chosenDiagonal >= 0) {
            MarkTravelled(chosenDiagonal, t);
        }
        return chosen;
    }

    // Third variant without reflex corners: every loop not yet covered is fanned from its lowest
    // unused vertex, so several convex islands in one call all get their triangles.
    void FanIslands() {
        // Counts from 1 because the loop at vertex 0 has already been walked.
        for (int pass = 1; pass < kMaxPasses; ++pass) {
            std::int32_t u = -1;
            for (std::size_t v = 0; v < used_.size() && u < 0; ++v) {
                if (!used_[v]) {
                    u = static_cast<std::int32_t>(v);
                }
            }
            if (u < 0) {
                return;
            }
            // A loop of one or two vertices yields no triangle. Marking u lets the next pass move
            // on instead of picking it again.
            if (!WalkPiece(u, loops_.next[Idx(u)], u)) {
                used_[Idx(u)] = true;
            }
        }
    }

    std::span<const Vec3> mv_;
    Vec3 normal_;
    std::span<const std::int32_t> starts_;
    std::int32_t count_;
    Loops loops_;
    std::vector<Diagonal> diagonals_;
    // For each vertex, the indices in diagonals_ of the diagonals that end there.
    std::vector<std::vector<std::int32_t>> touching_;
    // Vertices that already belong to a triangle; only FanIslands reads it.
    std::vector<bool> used_;
    std::vector<std::int32_t> tris_;
};

} // namespace

template <class V>
std::vector<std::int32_t> PolygonMesher<V>::Triangulate(std::span<const Vec3> MV, Vec3 NormalDir,
                                                        std::span<const std::int32_t> SubGroupsStarts,
                                                        std::int32_t NoOfSubGroups) {
    // The starts may be longer than the loop count; the surplus is ignored.
    if (NoOfSubGroups < 1 || SubGroupsStarts.size() < static_cast<std::size_t>(NoOfSubGroups)) {
        throw std::out_of_range("CrMPolygonViaEdgeV2: the loop starts do not cover the loop count");
    }
    return Mesher<V>(MV, NormalDir, SubGroupsStarts, NoOfSubGroups).Run();
}

template <class V>
Mesh PolygonMesher<V>::CrMPolygonViaEdgeV2(std::span<const Vec3> MV, Vec3 NormalDir,
                                           std::span<const std::int32_t> SubGroupsStarts,
                                           std::int32_t NoOfSubGroups, Vec2 UVPt,
                                           float /*UVUnitLength*/) requires(V::Index == 2) {
    const std::vector<std::int32_t> tris = Triangulate(MV, NormalDir, SubGroupsStarts, NoOfSubGroups);
    return FinishMesh(std::vector<Vec3>(MV.begin(), MV.end()), tris, std::vector<Vec2>(MV.size(), UVPt));
}

template <class V>
Mesh PolygonMesher<V>::CrMPolygonViaEdgeV2(std::span<const Vec3> MV, Vec3 NormalDir,
                                           std::span<const std::int32_t> SubGroupsStarts,
                                           std::int32_t NoOfSubGroups, Vec2 UVPt, float UVUnitLength,
                                           std::optional<std::span<const Vec2>> UV2Pt, float XOffset,
                                           float YOffset, std::int32_t UVRefVert) requires(V::Index == 3) {
    const std::vector<std::int32_t> tris = Triangulate(MV, NormalDir, SubGroupsStarts, NoOfSubGroups);
    // A unit length of exactly -1 selects the constant UVPt for all vertices; other values give
    // planar UVs.
    std::vector<Vec2> uvs =
        UVUnitLength == -1.0f
            ? std::vector<Vec2>(MV.size(), UVPt)
            : PlanarUVs<V>::CalculateUVs00Anchored(MV, NormalDir, UVUnitLength, XOffset, YOffset, UVRefVert);
    std::optional<std::vector<Vec2>> uv2;
    // Only the first entry is used and spread over all vertices, so a span that is passed must not
    // be empty.
    if (UV2Pt.has_value()) {
        uv2 = std::vector<Vec2>(MV.size(), UV2Pt->front());
    }
    return FinishMesh(std::vector<Vec3>(MV.begin(), MV.end()), tris, std::move(uvs), std::move(uv2));
}

// The definitions live in this source file, so only these two variants can be linked. Each gets
// just the mesh overload whose constraint it meets.
template struct PolygonMesher<KernelVariant2>;
template struct PolygonMesher<KernelVariant3>;

} // namespace tw
