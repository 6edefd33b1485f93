#pragma once

// One planar polygon with holes (third kernel variant): all loops back to back in one vertex array,
// outline first, each loop listed once without repeating its first vertex, with the index of each
// loop's first vertex. A loop cursor (CurrSS, NextSS, IterCount) lets callers walk every edge of
// every loop with one counter; the neighbour queries answer for the loop the cursor is on. The unit
// normal is computed on first request and then kept, also when the polygon is refilled or reversed.

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "geometry/foundations/poses/PosDir.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace tw {

// A plane-cutting collection as the polygon reads it: its traced loops and which become polygon.
template <class T>
concept TracedLoopCollection = requires(const T& collection) {
    collection.EdgeV3Groups;
    collection.EdgeGroupCreateMesh;
};

class E3dgeVertsWithSS {
public:
    static constexpr std::size_t MaxCollectedPoints = 2000;
    static constexpr std::size_t MaxCollectedLoops = 200;

    std::vector<Vec3> Edges;
    std::int32_t NoOfSubGroups = 0;
    std::vector<std::int32_t> SubGroupStarts;
    // A UV reference point carried along for the meshing.
    Vec2 EdgeUV;
    std::int32_t CurrSS = 0;
    std::int32_t NextSS = 0;
    std::int32_t IterCount = 0;
    // Cached unit normal; zero until first requested.
    Vec3 ENorm;

    void InsertEdgeWithSubGroups(std::span<const Vec3> EdgeV, std::int32_t NoOfSG,
                                 std::span<const std::int32_t> SGStarts, Vec2 UVPOint);
    template <TracedLoopCollection Collection>
    void InsertEdgeFromM3EdgeCollInPlane(const Collection& MCP, Vec2 UVPoint);

    void ResetBeforeIter();
    void SetNextSS();
    void SetCurrSSViaLineNo(std::int32_t LNo);
    std::int32_t GetCurrItemThenInc();
    // The next and previous vertex along the cursor's loop.
    std::int32_t ForwV3No(std::int32_t V3No) const;
    std::int32_t BackV3No(std::int32_t V3No) const;
    Vec3 GetEdgeNormal();
    // The unit corner bisector, pointing into the polygon at convex and reflex corners alike.
    Vec3 MidAngDir(std::int32_t PtNo);
    // The corner angle in [0, 2 pi): below pi at convex corners of the outline.
    double AngOnThisPt(std::int32_t PtNo);
    PosDir GetPDOfPlane();
    // Reverses every loop and the order of the loops (the outline ends up last); the cached normal
    // and the cursor are kept.
    void ReverseV3Order();
    // The first vertex i whose edge to its own loop's successor holds PtV (within 1e-5, end points
    // included), or -1. The cursor is neither used nor moved.
    std::int32_t LineOnThisPt(Vec3 PtV) const;
    // The successor of a vertex within its own loop, whatever the cursor.
    std::int32_t LoopSuccessor(std::int32_t V3No) const;

private:
    std::int32_t Start(std::int32_t loop) const { return SubGroupStarts.at(static_cast<std::size_t>(loop)); }
    Vec3 At(std::int32_t i) const { return Edges.at(static_cast<std::size_t>(i)); }
};

template <TracedLoopCollection Collection>
void E3dgeVertsWithSS::InsertEdgeFromM3EdgeCollInPlane(const Collection& MCP, Vec2 UVPoint) {
    std::vector<Vec3> points;
    std::vector<std::int32_t> starts;
    for (std::size_t i = 0; i < MCP.EdgeV3Groups.size(); ++i) {
        if (!MCP.EdgeGroupCreateMesh[i]) {
            continue;
        }
        starts.push_back(static_cast<std::int32_t>(points.size()));
        points.insert(points.end(), MCP.EdgeV3Groups[i].begin(), MCP.EdgeV3Groups[i].end());
    }
    if (points.size() > MaxCollectedPoints || starts.size() > MaxCollectedLoops) {
        throw std::out_of_range("InsertEdgeFromM3EdgeCollInPlane: more than 2000 points or 200 loops");
    }
    InsertEdgeWithSubGroups(points, static_cast<std::int32_t>(starts.size()), starts, UVPoint);
}

} // namespace tw
