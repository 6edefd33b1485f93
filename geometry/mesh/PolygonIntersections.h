#pragma once

// Operations on planar polygons (one closed loop each) and on face-set solids (solids whose faces
// are vertex loops with holes): the points where a polygon's boundary crosses a plane, or where two
// polygons in different planes cross each other's boundaries, both returned ordered along the cut
// line; the face-by-face subtraction of one face-set solid from another; a copy of a solid's face
// vertices; and an unfinished block template.
//
// The face-set solids, their planar face graphs and the primitive catalogue belong to the layer
// above; the operations on them are templates over those types (for the second variant Edge3d2O,
// LinkNodesInPlane and E3DOPrimitiveCr, for the third E3dge3dO, L3inkNodesInPlane and
// E33DOPrimitiveCr).

#include "geometry/foundations/poses/PosDir.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace tw {

template <class V> struct PolygonIntersections {
    // Crossings of the polygon's edges with the plane (point and normal), each once (points
    // within 0.01 merge); empty for a polygon lying in the plane.
    static std::vector<Vec3> EdgePMeshIntersectionVsPlane(std::span<const Vec3> ThisEdgeV3,
                                                          const PosDir& NormalPD);
    // Where each polygon's edges pierce the other; empty when both lie in one plane.
    static std::vector<Vec3> EdgePMeshIntersectionForNonSamePlane(std::span<const Vec3> ThisEdgeV3,
                                                                  std::span<const Vec3> OtherEdge);

    // E1 minus E2, face by face: E1's faces not cut by E2, E1's pieces outside E2, and E2's pieces
    // inside E1 turned over. Faces that the other solid does not cut are taken as they are.
    template <class Solid, class FaceGraph>
    static Solid Subtract3dO(const Solid& E1, const Solid& E2) requires(V::Index != 1);
    // A new solid with copies of EO's face vertices only.
    template <class Solid> static Solid CopyE3dO(const Solid& EO) requires(V::Index != 1);
    // Asks the catalogue for a 10 x 0.2 x 0.2 block and drops it.
    template <class Catalogue> static void BlockWHoleTemplate() requires(V::Index != 1);
};

template <class V>
template <class Solid, class FaceGraph>
Solid PolygonIntersections<V>::Subtract3dO(const Solid& E1, const Solid& E2) requires(V::Index != 1) {
    struct Piece {
        std::vector<Vec3> verts;
        int loops = 0;
        std::vector<int> starts;
    };
    std::vector<bool> split(static_cast<std::size_t>(E1.NoOfEdges), false);
    std::vector<Piece> outside;
    std::vector<Piece> inside;
    // Cuts every face of `cut` by the faces of `by` and keeps the pieces that `keepInside` selects.
    // The face graphs fill `by`'s normal cache, so they are handed a working copy.
    const auto collect = [](const Solid& cut, Solid by, bool keepInside, std::vector<bool>* marks,
                            std::vector<Piece>& kept) {
        for (int k = 0; k < cut.NoOfEdges; ++k) {
            const auto face = static_cast<std::size_t>(k);
            FaceGraph graph(500);
            graph.CopyEdge(cut.Edges[face], cut.NoOfSubGroups[face], cut.SubGroupStarts[face]);
            if (!graph.BreakByE3DO(by)) {
                continue;
            }
            const auto pieces = graph.GetPolyGroups(by);
            if (pieces.TempV3s.size() <= 1) {
                continue;
            }
            if (marks != nullptr) {
                (*marks)[face] = true;
            }
            for (std::size_t p = 0; p < pieces.TempV3s.size(); ++p) {
                if (static_cast<bool>(pieces.IsIn[p]) != keepInside) {
                    continue;
                }
                const int loops = pieces.NoOfSubGroup[p];
                const auto& starts = pieces.SGStarts[p];
                kept.push_back(Piece{
                    pieces.TempV3s[p], loops,
                    std::vector<int>(starts.begin(),
                                     starts.begin() + std::min<std::ptrdiff_t>(loops, std::ssize(starts)))});
            }
        }
    };
    collect(E1, E2, false, &split, outside);
    collect(E2, E1, true, nullptr, inside);
    Solid result;
    for (int k = 0; k < E1.NoOfEdges; ++k) {
        const auto face = static_cast<std::size_t>(k);
        if (!split[face]) {
            result.InsertEdgeWithSubGroups(E1.Edges[face], E1.NoOfSubGroups[face], E1.SubGroupStarts[face],
                                           E1.EdgeUV[face]);
        }
    }
    for (const Piece& piece : outside) {
        result.InsertEdgeWithSubGroups(piece.verts, piece.loops, piece.starts, E1.EdgeUV[0]);
    }
    for (Piece piece : inside) {
        // Turned over: every loop reversed in place, the loop starts kept.
        for (int loop = 0; loop < piece.loops; ++loop) {
            const auto first = static_cast<std::size_t>(piece.starts[static_cast<std::size_t>(loop)]);
            const std::size_t end =
                loop + 1 < piece.loops
                    ? static_cast<std::size_t>(piece.starts[static_cast<std::size_t>(loop + 1)])
                    : piece.verts.size();
            std::reverse(piece.verts.begin() + static_cast<std::ptrdiff_t>(first),
                         piece.verts.begin() + static_cast<std::ptrdiff_t>(end));
        }
        result.InsertEdgeWithSubGroups(piece.verts, piece.loops, piece.starts, E2.EdgeUV[0]);
    }
    return result;
}

template <class V>
template <class Solid>
Solid PolygonIntersections<V>::CopyE3dO(const Solid& EO) requires(V::Index != 1) {
    Solid copy;
    copy.NoOfEdges = EO.NoOfEdges;
    copy.Edges.assign(EO.Edges.begin(), EO.Edges.begin() + EO.NoOfEdges);
    return copy;
}

template <class V>
template <class Catalogue>
void PolygonIntersections<V>::BlockWHoleTemplate() requires(V::Index != 1) {
    (void)Catalogue::CreateBlock(10.0f, 0.2f, 0.2f, Vec3(0.0f, 0.2f, 0.3f), 0.7f, 0.7f);
}

} // namespace tw
