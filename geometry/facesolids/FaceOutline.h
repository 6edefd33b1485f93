#pragma once

// A face outline: the boundary of one planar face of a face-mesh solid as welded points joined by
// directed segments, one outer loop and any hole loops. Outlines made from triangles run each
// segment in its triangle's winding, so the outer loop turns counterclockwise about the face
// normal and holes the other way. Only the node and link pools of the triangulator base are used;
// an outline has no triangles. Fixed capacity; world units.

#include "engine/core/Vec3.h"
#include "geometry/facesolids/FaceSolidVariants.h"
#include "geometry/graph/DontCrossLines.h"
#include "geometry/graph/Triangulator.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tw {

template <class V> class FaceMeshSolid;

template <class V> class FaceOutline : public PseudoMeshTriangulator<typename V::Kernel> {
    using Base = PseudoMeshTriangulator<typename V::Kernel>;

public:
    explicit FaceOutline(std::int64_t MaxNoOfItems);

    // A normal of the outline's plane, not normalised; zero until set.
    Vec3 EdgeNormal;
    // The outline's own no-cross lines; they hide, and are separate from, the base's.
    std::optional<ConstraintSegments<typename V::Kernel>> DCL;
    // The point loop and segment ends of the outline this one was copied from.
    std::optional<std::vector<Vec3>> OriginalEdgePtsRef;
    std::optional<std::vector<Vec3>> OriginalSPts;
    std::optional<std::vector<Vec3>> OriginalEPts;

    // One segment, each end welded to an existing node within 1e-4.
    void PMEVInsertSToEPts(Vec3 SPtV, Vec3 EPtV);
    // The loop through the first segment, walked against the segments' direction; with several
    // loops that loop repeats until every node's slot is filled.
    std::vector<Vec3> GetV3InArray() const;
    std::vector<Vec3> GetSPts() const;
    std::vector<Vec3> GetEPts() const;
    // True when the loop through the first segment holds fewer segments than the outline.
    bool HasSeparateGroup() const;
    void SetEdgeNormal();
    // The node at PtV (0.001), after splitting the first segment that passes through it away from
    // its ends (0.002).
    std::int64_t InsertNodeAndBreakLink(Vec3 PtV);
    // Inside or on the outline (1e-5), by the winding sum.
    bool PtIsInsideThisEdge(Vec3 P1) const;
    // Inside and not on the outline.
    bool PtIsInsideThisEdgeExcludeEdge(Vec3 P1) const;
    // Does nothing.
    void JoinThisEdge(const FaceOutline& AddEdge);

    // ---- outlines from other structures and meshes from outlines ----
    // Replaces the outline by the boundary of the pseudo-mesh's triangles, each segment running as
    // its edge runs in its triangle.
    void DefineEdgeViaO3d(const PseudoMeshTriangulator<typename V::Kernel>& PseudoMesh);
    void DefineEdgeViaMesh(const Mesh& MeshVar);
    // Records every segment in the outline's own no-cross lines.
    void SetDontCrossLinesViaOwnEdge();
    // The points where this face (its recorded original polygon) and another face cut each
    // other, ordered along their meeting line; empty when they lie in one plane.
    std::vector<Vec3> EdgePMeshIntersectionForNonSamePlane(std::span<const Vec3> OtherEdge,
                                                           std::span<const Vec3> OtherSpts,
                                                           std::span<const Vec3> OtherEPts) const;
    // Cuts the outline where the other solid's faces cross it, joins the cuts and trims it to the
    // part of the face outside the other solid; the result also becomes the own no-cross lines.
    void SetDontCrossLinesViaO3dAndRedefineEdge(const FaceMeshSolid<V>& O3d, bool GoReset);
    // One mesh per loop, facing the computed normal when DefinedNormal is (near) zero, else
    // facing against DefinedNormal. Each loop's segments constrain its triangulation.
    std::vector<Mesh> CreateMeshesFromEdges(Vec3 DefinedNormal);

private:
    // The far end of a segment from a node.
    std::int64_t Far(std::int64_t link, std::int64_t node) const {
        return this->link(link).OppositeNode(node);
    }
    Vec3 Pt(std::int64_t node) const { return this->node(node).pt; }
    // A node with two segments that are not parallel, and their far ends.
    struct Corner {
        Vec3 before;
        Vec3 at;
        Vec3 after;
    };
    // The first such node in node order, or none when the outline is straight or empty.
    std::optional<Corner> FirstCorner() const;
    Vec3 ReferenceNormal() const;
    bool Inside(Vec3 P1, bool onOutlineCounts) const;
};

using PseudoMeshEdgeVertices = FaceOutline<FaceFirstVariant>;
using PseudoMeshEdgeVertice2s = FaceOutline<FaceSecondVariant>;
using P3seudoMeshEdgeVertices = FaceOutline<FaceThirdVariant>;

} // namespace tw
