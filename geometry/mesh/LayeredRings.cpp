/*
 * Meshes the bands between successive rings of points, whose counts may differ. Rings checks the
 * input and flattens the rows into one vertex list; a band is then walked with one cursor on the
 * lower ring and one on the upper, adding a triangle for each point a cursor moves to. The static
 * builders write to an index list, while MeshPreCreationCls stores nodes and triangles in a graph
 * held by its members. There the layers come first, then StichType1 bridges separate parts, and
 * ReturnMesh reads out the result.
 */
#include "geometry/mesh/LayeredRings.h"

#include "geometry/graph/KernelVariants.h"
#include "geometry/mesh/MeshCombine.h"

#include <stdexcept>

namespace tw {

namespace {

// The ring's points and the number of its first vertex in the concatenated vertex list.
struct Ring {
    // A view into the caller's grid, which must outlive the Ring and not be resized meanwhile.
    std::span<const Vec3> points;
    std::int32_t base;
};

std::vector<Ring> Rings(const RingGrid& grid, std::int32_t count, std::span<const std::int32_t> sizes,
                        std::vector<Vec3>& vertices) {
    // Checked up front because the loop below indexes both lists up to count. Rows and sizes
    // beyond count are ignored.
    if (count < 0 || grid.size() < static_cast<std::size_t>(count) ||
        sizes.size() < static_cast<std::size_t>(count)) {
        throw std::out_of_range("layered rings: fewer rings than NoOfVInC");
    }
    std::vector<Ring> rings;
    for (std::int32_t r = 0; r < count; ++r) {
        const auto size = static_cast<std::size_t>(sizes[static_cast<std::size_t>(r)]);
        // A negative size turns into a huge unsigned number in the cast above and is caught by the
        // second test. Every ring therefore has at least one point, which the strip walk relies
        // on.
        if (size < 1 || size > grid[static_cast<std::size_t>(r)].size()) {
            throw std::out_of_range("layered rings: a ring count outside its row");
        }
        const std::span<const Vec3> points =
            std::span<const Vec3>(grid[static_cast<std::size_t>(r)]).first(size);
        // The base is taken before the points are appended: rings of 3 and 4 points get bases 0
        // and 3.
        rings.push_back({points, static_cast<std::int32_t>(vertices.size())});
        vertices.insert(vertices.end(), points.begin(), points.end());
    }
    return rings;
}

template <class V>
bool LowerAdvancesByAngle(std::span<const Vec3> lower, std::span<const Vec3> upper, std::size_t li,
                          std::size_t ui) {
    // Compares the two triangles that could come next, one reaching to upper[ui + 1] and one to
    // lower[li + 1], and moves along the ring whose triangle has the smaller angle. Both cursors
    // must have a next point.
    const Vec3 n1 = V::Math::GetNormal(lower[li], upper[ui], upper[ui + 1]);
    const auto a1 = static_cast<float>(V::Math::FindAngleCW(lower[li], upper[ui], upper[ui + 1], n1, 1e-4f));
    Vec3 n2 = V::Math::GetNormal(upper[ui], lower[li + 1], lower[li]);
    if (!V::Math::VectWithinSameDir(n1, n2)) {
        // The two candidate triangles fold against each other.
        n2 = -n2;
    }
    const auto a2 = static_cast<float>(V::Math::FindAngleCW(upper[ui], lower[li + 1], lower[li], n2, 1e-4f));
    return a1 > a2;
}

} // namespace

template <class V>
void LayeredRings<V>::OpenStrip(std::span<const Vec3> lower, std::span<const Vec3> upper,
                                std::int32_t lowerBase, std::int32_t upperBase,
                                std::vector<std::int32_t>& tris) {
    const std::size_t a = lower.size();
    const std::size_t b = upper.size();
    std::size_t li = 0;
    std::size_t ui = 0;
    // Every step moves one cursor, so a strip is done after (a - 1) + (b - 1) triangles; the step
    // limit bounds the loop as well. Neither ring may be empty.
    for (int step = 0; step < 1000000 && !(li + 1 == a && ui + 1 == b); ++step) {
        bool lowerAdvances;
        if (li + 1 < a && ui + 1 < b) {
            if constexpr (V::Index == 3) {
                lowerAdvances = LowerAdvancesByAngle<V>(lower, upper, li, ui);
            } else {
                // Takes the shorter new cross edge; on a tie the upper ring moves. For a unit
                // square with bases 0 and 2 the first triangle is {3, 0, 2} and the second {1, 0,
                // 3}.
                lowerAdvances =
                    Vec3::Distance(lower[li + 1], upper[ui]) < Vec3::Distance(lower[li], upper[ui + 1]);
            }
        } else {
            // One ring is at its last point, so the other one has to move. A ring of a single
            // point thus becomes the tip of a fan.
            lowerAdvances = ui + 1 == b;
        }
        const std::int32_t fresh = lowerAdvances ? lowerBase + static_cast<std::int32_t>(li + 1)
                                                 : upperBase + static_cast<std::int32_t>(ui + 1);
        // Written before the cursor moves, since the triangle joins the fresh point to both
        // current ones.
        tris.insert(tris.end(), {fresh, lowerBase + static_cast<std::int32_t>(li),
                                 upperBase + static_cast<std::int32_t>(ui)});
        (lowerAdvances ? li : ui) += 1;
    }
}

template <class V>
Mesh LayeredRings<V>::CrMLayeredPolygonOpen(const RingGrid& MA, std::int32_t NoOfVInC,
                                            std::span<const std::int32_t> NoOfVInR) {
    std::vector<Vec3> vertices;
    const std::vector<Ring> rings = Rings(MA, NoOfVInC, NoOfVInR, vertices);
    std::vector<std::int32_t> tris;
    // Fewer than two rings leave the vertices without triangles.
    for (std::size_t r = 1; r < rings.size(); ++r) {
        OpenStrip(rings[r - 1].points, rings[r].points, rings[r - 1].base, rings[r].base, tris);
    }
    return FinishMesh(std::move(vertices), tris);
}

template <class V>
Mesh LayeredRings<V>::CrMLayeredPolygonClose(const RingGrid& MA, std::int32_t NoOfVInC,
                                             std::span<const std::int32_t> NoOfVInR) {
    std::vector<Vec3> vertices;
    const std::vector<Ring> rings = Rings(MA, NoOfVInC, NoOfVInR, vertices);
    std::vector<std::int32_t> tris;
    for (std::size_t r = 1; r < rings.size(); ++r) {
        const Ring& lower = rings[r - 1];
        const Ring& upper = rings[r];
        // The walk reports positions within a ring; adding the ring's base turns them into vertex
        // numbers.
        ClosedStrip(lower.points, upper.points, false,
                    [&](bool lowerAdvances, std::size_t moved, std::size_t li, std::size_t ui) {
                        const std::int32_t fresh =
                            static_cast<std::int32_t>(moved) + (lowerAdvances ? lower.base : upper.base);
                        tris.insert(tris.end(), {fresh, lower.base + static_cast<std::int32_t>(li),
                                                 upper.base + static_cast<std::int32_t>(ui)});
                    });
    }
    return FinishMesh(std::move(vertices), tris);
}

template struct LayeredRings<KernelVariant1>;
template struct LayeredRings<KernelVariant2>;
template struct LayeredRings<KernelVariant3>;

void MeshPreCreationCls::CrMLayeredPolygonClose(const RingGrid& MA, std::int32_t NoOfVInC,
                                                std::span<const std::int32_t> NoOfVInR) {
    std::vector<Vec3> vertices;
    // Bad ring counts throw here, before the graph or the counters have changed.
    const std::vector<Ring> rings = Rings(MA, NoOfVInC, NoOfVInR, vertices);
    std::vector<std::vector<std::int64_t>> nodes;
    for (const Ring& ring : rings) {
        std::vector<std::int64_t> ids;
        for (const Vec3 p : ring.points) {
            // Raised before use, so it holds the number of the last vertex given out and a further
            // call carries on from there. The two tables then record the pairing in both
            // directions, and at() throws once they are full.
            IVCMLP += 1;
            const std::int64_t id = PreMeshData.CreateNewNode();
            PreMeshData.node(id).pt = p;
            MeshVerticesToNodeMapping.at(static_cast<std::size_t>(IVCMLP)) = static_cast<std::int32_t>(id);
            NodeToMeshVerticesMapping.at(static_cast<std::size_t>(id)) = IVCMLP;
            ids.push_back(id);
        }
        nodes.push_back(std::move(ids));
    }
    for (std::size_t r = 1; r < rings.size(); ++r) {
        const std::vector<std::int64_t>& lower = nodes[r - 1];
        const std::vector<std::int64_t>& upper = nodes[r];
        // Apexes count as done before the first step here, so no zero-area triangle is made.
        LayeredRings<KernelVariant1>::ClosedStrip(
            rings[r - 1].points, rings[r].points, true,
            [&](bool lowerAdvances, std::size_t moved, std::size_t li, std::size_t ui) {
                const std::int64_t fresh = lowerAdvances ? lower[moved] : upper[moved];
                // Upper comes before lower here, the opposite winding to the static builder's
                // {fresh, lower, upper}.
                PreMeshData.CreateTriangle(std::vector<std::int64_t>{fresh, upper[ui], lower[li]});
                // Counts triangle corners: two triangles add 6.
                NoOfTriangles += 3;
            });
    }
}

Mesh MeshPreCreationCls::ReturnMesh() const {
    std::vector<Vec3> vertices;
    for (std::int64_t k = 0; k < PreMeshData.NodeList.NoOfItems; ++k) {
        // Vertices come out in node list order while triangles use the mapped numbers, so the k-th
        // listed node must be the one mapped to vertex k.
        vertices.push_back(PreMeshData.node(PreMeshData.NodeList.ItemVal[static_cast<std::size_t>(k)]).pt);
    }
    std::vector<std::int32_t> tris;
    for (std::int64_t t = 0; t < PreMeshData.TriangleList.NoOfItems; ++t) {
        for (const std::int64_t n :
             PreMeshData.triangle(PreMeshData.TriangleList.ItemVal[static_cast<std::size_t>(t)]).Nodes) {
            tris.push_back(NodeToMeshVerticesMapping.at(static_cast<std::size_t>(n)));
        }
    }
    return FinishMesh(std::move(vertices), tris);
}

void MeshPreCreationCls::GroupEdges(std::int32_t EdgeNo, std::int32_t GroupNo,
                                    std::vector<bool>& EdgeHasGroup, std::vector<std::int32_t>& EdgeGroup) {
    // Marking an edge before visiting its neighbours is what ends the recursion on closed loops.
    // The depth can grow with the number of connected edges.
    if (EdgeHasGroup.at(static_cast<std::size_t>(EdgeNo))) {
        return;
    }
    EdgeHasGroup[static_cast<std::size_t>(EdgeNo)] = true;
    EdgeGroup[static_cast<std::size_t>(EdgeNo)] = GroupNo;
    const GraphLink edge = PreMeshData.link(EdgeNo);
    for (const std::int64_t end : {edge.SNode, edge.ENode}) {
        for (std::int64_t i = 0; i < PreMeshData.node(end).NoOfConnections; ++i) {
            const std::int64_t other = PreMeshData.node(end).ConnectionList[static_cast<std::size_t>(i)];
            // Edges that already have two triangles are not crossed, so a group spreads along open
            // edges and stops at the interior of the surface.
            if (PreMeshData.link(other).NoOfTrianglesConnected < 2) {
                GroupEdges(static_cast<std::int32_t>(other), GroupNo, EdgeHasGroup, EdgeGroup);
            }
        }
    }
}

void MeshPreCreationCls::StichType1() {
    UniqueLongArrayLisst& boundary = PreMeshData.LinkSurfaceEdge;
    const auto slots = static_cast<std::size_t>(boundary.capacity());
    // Both tables are indexed by link number, not by position in the boundary list, hence the size
    // taken from the capacity.
    std::vector<std::int32_t> edgeGroup(slots, 0);
    std::vector<bool> edgeHasGroup(slots, false);
    std::int32_t group = 0;
    // The first pass gives every boundary edge a group, and the second finds nothing left and ends
    // the loop.
    for (int pass = 0; pass < 100000; ++pass) {
        bool allGrouped = true;
        for (std::int64_t c = 0; c < boundary.Alist.NoOfItems; ++c) {
            const auto link = static_cast<std::int32_t>(boundary.GetItemByLoc(c));
            if (!edgeHasGroup[static_cast<std::size_t>(link)]) {
                allGrouped = false;
                GroupEdges(link, group, edgeHasGroup, edgeGroup);
                group += 1;
            }
        }
        if (allGrouped) {
            break;
        }
    }
    std::vector<bool> done(static_cast<std::size_t>(Capacity), false);
    bool added = false;
    for (std::int64_t c = 0;; ++c) {
        // The length is read afresh at each step because triangles are added during the walk. At
        // the end of the list the walk starts over if the round added something; a round without a
        // new triangle ends the method.
        if (c >= boundary.Alist.NoOfItems) {
            if (!added) {
                return;
            }
            added = false;
            c = -1;
            continue;
        }
        const std::int64_t h = boundary.GetItemByLoc(c);
        if (done.at(static_cast<std::size_t>(h))) {
            continue;
        }
        const GraphLink edge = PreMeshData.link(h);
        const Vec3 s = PreMeshData.node(edge.SNode).pt;
        const Vec3 e = PreMeshData.node(edge.ENode).pt;
        std::int64_t best = -1;
        // Doubles as the reach: a point 1.1001 or more away from the edge is never chosen. Of
        // candidates at 0.9 and 0.7 the second wins, and on a tie the earlier one stays.
        double bestDistance = 1.1001;
        for (std::int64_t o = 0; o < boundary.Alist.NoOfItems; ++o) {
            const std::int64_t other = boundary.GetItemByLoc(o);
            // Points of the edge's own group are passed over, so the triangle reaches across to
            // another part.
            if (edgeGroup[static_cast<std::size_t>(other)] == edgeGroup[static_cast<std::size_t>(h)]) {
                continue;
            }
            for (const std::int64_t candidate :
                 {PreMeshData.link(other).SNode, PreMeshData.link(other).ENode}) {
                // An end shared with the edge would give a triangle without area.
                if (candidate == edge.SNode || candidate == edge.ENode) {
                    continue;
                }
                const Vec3 p = PreMeshData.node(candidate).pt;
                const auto distance =
                    static_cast<double>(Vec3::Distance(p, MF.ClosestPointAlongLine(p, s, e)));
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = candidate;
                }
            }
        }
        const auto full = [this](std::int64_t a, std::int64_t b) {
            std::int64_t existing = -1;
            return PreMeshData.LinkIsExisting(a, b, existing) &&
                   PreMeshData.link(existing).NoOfTrianglesConnected >= 2;
        };
        // A side that already bounds two triangles cannot take a third.
        if (best < 0 || full(best, edge.SNode) || full(best, edge.ENode)) {
            // Given up for good: later rounds skip this edge even if the surroundings have
            // changed.
            done[static_cast<std::size_t>(h)] = true;
            continue;
        }
        // Relies on a boundary edge having a triangle in its first slot.
        const std::array<std::int64_t, 3>& neighbour =
            PreMeshData.triangle(edge.TriangleNosConnected[0]).Nodes;
        std::size_t at = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            if (neighbour[i] == edge.SNode) {
                at = i;
            }
        }
        // The new triangle runs along h opposite to its neighbour.
        if (neighbour[(at + 1) % 3] == edge.ENode) {
            PreMeshData.CreateTriangle(std::vector<std::int64_t>{best, edge.ENode, edge.SNode});
        } else {
            PreMeshData.CreateTriangle(std::vector<std::int64_t>{best, edge.SNode, edge.ENode});
        }
        added = true;
    }
}

} // namespace tw
