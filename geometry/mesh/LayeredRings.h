#pragma once

// Surfaces stretched over stacks of point rows (rings) that may differ in point count: consecutive
// rings are joined by one strip of triangles, each step advancing along one ring by a local rule
// (the shorter new diagonal; the third variant's open form compares two corner angles). The open
// form treats rings as open rows, the closed form as closed loops. Rings stacked up +Y give outward
// faces when their points run counter-clockwise with +X right and +Z up.
//
// MeshPreCreationCls is a graph-based closed form with a stitching pass for gaps between separate
// boundary loops (first variant; nothing constructs it in the game).

#include "engine/core/Mesh.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/graph/NodeLinkGraph.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tw {

// MA[r][k]: point k of ring r; NoOfVInR[r]: the points of ring r (at least 1).
using RingGrid = std::vector<std::vector<Vec3>>;

template <class V> struct LayeredRings {
    static Mesh CrMLayeredPolygonOpen(const RingGrid& MA, std::int32_t NoOfVInC,
                                      std::span<const std::int32_t> NoOfVInR);
    static Mesh CrMLayeredPolygonClose(const RingGrid& MA, std::int32_t NoOfVInC,
                                       std::span<const std::int32_t> NoOfVInR);

    // One strip between two rings, as vertex-number triples (new, lower current, upper current).
    static void OpenStrip(std::span<const Vec3> lower, std::span<const Vec3> upper, std::int32_t lowerBase,
                          std::int32_t upperBase, std::vector<std::int32_t>& tris);
    // Calls make(lowerIndex-or-upper, ...) for every triangle of a closed strip; when apexFirst is
    // set, rings of fewer than two points count as done before the first step.
    template <class Make>
    static void ClosedStrip(std::span<const Vec3> lower, std::span<const Vec3> upper, bool apexFirst,
                            Make&& make);
};

class MeshPreCreationCls {
public:
    static constexpr std::int64_t Capacity = 10000;

    CollectionV2NodeLink PreMeshData{Capacity};
    std::vector<std::int32_t> MeshVerticesToNodeMapping = std::vector<std::int32_t>(Capacity, 0);
    std::vector<std::int32_t> NodeToMeshVerticesMapping = std::vector<std::int32_t>(Capacity, 0);
    std::int32_t NoOfTriangles = 0;
    std::vector<std::int32_t> MeshTriangles;
    std::int32_t IVCMLP = -1;
    MiscFunctions MF;

    // Adds the rings' nodes and the closed strips' triangles (wound the other way) to the graph.
    void CrMLayeredPolygonClose(const RingGrid& MA, std::int32_t NoOfVInC,
                                std::span<const std::int32_t> NoOfVInR);
    Mesh ReturnMesh() const;
    // Closes gaps between separate boundary loops of the graph with triangles.
    void StichType1();
    void GroupEdges(std::int32_t EdgeNo, std::int32_t GroupNo, std::vector<bool>& EdgeHasGroup,
                    std::vector<std::int32_t>& EdgeGroup);
};

template <class V>
template <class Make>
void LayeredRings<V>::ClosedStrip(std::span<const Vec3> lower, std::span<const Vec3> upper, bool apexFirst,
                                  Make&& make) {
    const std::size_t a = lower.size();
    const std::size_t b = upper.size();
    const auto next = [](std::size_t i, std::size_t count) {
        return i + 1 == count ? 0 : i + 1;
    };
    bool lowerDone = apexFirst && a < 2;
    bool upperDone = apexFirst && b < 2;
    std::size_t li = 0;
    std::size_t ui = 0;
    for (int step = 0; step < 1000000; ++step) {
        bool lowerAdvances;
        if (lowerDone) {
            lowerAdvances = false;
        } else if (upperDone) {
            lowerAdvances = true;
        } else {
            lowerAdvances =
                Vec3::Distance(lower[next(li, a)], upper[ui]) < Vec3::Distance(lower[li], upper[next(ui, b)]);
        }
        const std::size_t moved = lowerAdvances ? next(li, a) : next(ui, b);
        if (moved == 0) {
            (lowerAdvances ? lowerDone : upperDone) = true;
        }
        make(lowerAdvances, moved, li, ui);
        lowerDone = lowerDone || a < 2;
        upperDone = upperDone || b < 2;
        if (lowerDone && upperDone) {
            return;
        }
        (lowerAdvances ? li : ui) = moved;
    }
}

} // namespace tw
