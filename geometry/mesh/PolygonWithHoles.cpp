/*
 * Stores the loops of one polygon in a single array and answers neighbour, angle, normal and
 * point-on-edge queries on it. The neighbour queries, and the bisector and corner angle built on
 * them, read the loop cursor. The cursor must therefore be on the loop of the queried vertex,
 * either by stepping from ResetBeforeIter or through SetCurrSSViaLineNo. Filling the polygon does
 * not reset the cursor.
 */
#include "geometry/mesh/PolygonWithHoles.h"

#include "geometry/graph/KernelVariants.h"

#include <stdexcept>

namespace tw {

using Maths3 = M3iscFunctions;

void E3dgeVertsWithSS::InsertEdgeWithSubGroups(std::span<const Vec3> EdgeV, std::int32_t NoOfSG,
                                               std::span<const std::int32_t> SGStarts, Vec2 UVPOint) {
    Edges.assign(EdgeV.begin(), EdgeV.end());
    NoOfSubGroups = NoOfSG;
    if (NoOfSG < 1 || SGStarts.size() < static_cast<std::size_t>(NoOfSG)) {
        throw std::out_of_range("E3dgeVertsWithSS: fewer loop starts than loops");
    }
    const std::span<const std::int32_t> used = SGStarts.first(static_cast<std::size_t>(NoOfSG));
    SubGroupStarts.assign(used.begin(), used.end());
    EdgeUV = UVPOint;
}

void E3dgeVertsWithSS::ResetBeforeIter() {
    CurrSS = 0;
    // A single loop is its own successor.
    NextSS = NoOfSubGroups == 1 ? 0 : 1;
    IterCount = 0;
}

void E3dgeVertsWithSS::SetNextSS() {
    NextSS = CurrSS + 1 == NoOfSubGroups ? 0 : CurrSS + 1;
}

void E3dgeVertsWithSS::SetCurrSSViaLineNo(std::int32_t LNo) {
    CurrSS = 0;
    for (std::int32_t k = 0; k < NoOfSubGroups && Start(k) <= LNo; ++k) {
        CurrSS = k;
    }
    SetNextSS();
}

std::int32_t E3dgeVertsWithSS::GetCurrItemThenInc() {
    // The cursor moves on before the index is returned, so neighbour queries for that index
    // already see its loop.
    if (IterCount == Start(NextSS)) {
        CurrSS = NextSS;
        NextSS = NextSS + 1 == NoOfSubGroups ? 0 : NextSS + 1;
    }
    return IterCount++;
}

std::int32_t E3dgeVertsWithSS::ForwV3No(std::int32_t V3No) const {
    // With starts {0, 4} and 7 vertices, 3 on loop 0 wraps to 0. On the last loop NextSS is 0 and
    // cannot match, so 6 wraps through the array size to 4.
    if (V3No + 1 == Start(NextSS)) {
        return Start(CurrSS);
    }
    if (V3No + 1 != static_cast<std::int32_t>(Edges.size())) {
        return V3No + 1;
    }
    return Start(NoOfSubGroups - 1);
}

std::int32_t E3dgeVertsWithSS::BackV3No(std::int32_t V3No) const {
    if (V3No != Start(CurrSS)) {
        return V3No - 1;
    }
    return NextSS != 0 ? Start(NextSS) - 1 : static_cast<std::int32_t>(Edges.size()) - 1;
}

Vec3 E3dgeVertsWithSS::GetEdgeNormal() {
    // A computed normal has length 1, so a near-zero one means not computed yet.
    if (Vec3::Magnitude(ENorm) < 1e-4f) {
        ENorm = Vec3::Normalize(Maths3::GetNormalOfPolygonV2(Edges));
    }
    return ENorm;
}

Vec3 E3dgeVertsWithSS::MidAngDir(std::int32_t PtNo) {
    const Vec3 p = At(PtNo);
    return Maths3::MidDir(At(ForwV3No(PtNo)) - p, At(BackV3No(PtNo)) - p, GetEdgeNormal());
}

double E3dgeVertsWithSS::AngOnThisPt(std::int32_t PtNo) {
    const Vec3 p = At(PtNo);
    return Maths3::FindAngleCW(Vec3::Zero(), At(ForwV3No(PtNo)) - p, At(BackV3No(PtNo)) - p, GetEdgeNormal(),
                               1e-4f);
}

PosDir E3dgeVertsWithSS::GetPDOfPlane() {
    return PosDir(At(0), GetEdgeNormal());
}

void E3dgeVertsWithSS::ReverseV3Order() {
    const auto length = static_cast<std::int32_t>(Edges.size());
    std::vector<std::int32_t> starts{0};
    // Loops swap places as well: starts {0, 4} over 7 vertices become {0, 3}, with the hole at 0
    // to 2 and the outline at 3 to 6.
    for (std::int32_t k = NoOfSubGroups - 1; k >= 1; --k) {
        starts.push_back(length - Start(k));
    }
    Edges = Maths3::ReverseV3ArrOrder(Edges);
    SubGroupStarts = std::move(starts);
}

std::int32_t E3dgeVertsWithSS::LoopSuccessor(std::int32_t V3No) const {
    std::int32_t loop = 0;
    for (std::int32_t k = 0; k < NoOfSubGroups && Start(k) <= V3No; ++k) {
        loop = k;
    }
    const std::int32_t end =
        loop + 1 < NoOfSubGroups ? Start(loop + 1) : static_cast<std::int32_t>(Edges.size());
    return V3No + 1 == end ? Start(loop) : V3No + 1;
}

std::int32_t E3dgeVertsWithSS::LineOnThisPt(Vec3 PtV) const {
    // A point on a shared corner gives the lower index: vertex 2 of an outline is reported on edge
    // 1.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(Edges.size()); ++i) {
        // Each vertex is tested against its own loop's successor: a hole's edges never join
        // another loop.
        if (Maths3::PointLineCheck3dV2(PtV, At(i), At(LoopSuccessor(i)), 1e-5)) {
            return i;
        }
    }
    return -1;
}

} // namespace tw
