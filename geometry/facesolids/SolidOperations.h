#pragma once

// The operations on whole face-mesh solids and face outlines: copies, the comparison of two
// solids, and the conversion of an engine mesh into a pseudo-mesh (one node per distinct vertex,
// one triangle per index triple). The first variant's users hold an Obj3dMiscFunctions object; the
// operations are static in every variant.

#include "engine/core/Mesh.h"
#include "geometry/facesolids/FaceMeshSolid.h"
#include "geometry/facesolids/FaceOutline.h"
#include "geometry/graph/Triangulator.h"

namespace tw {

template <class V> class SolidOperations : public MathsObject<typename V::Kernel> {
public:
    using Solid = FaceMeshSolid<V>;
    using Outline = FaceOutline<V>;
    using PseudoMesh = PseudoMeshTriangulator<typename V::Kernel>;

    static constexpr std::int64_t PseudoMeshCapacity = 1000;

    // A new solid holding copies of the face meshes: positions and triangles only, normals
    // recalculated; no UVs, scene objects or outlines.
    static Solid CopyO3d(const Solid& O3dFrom);
    // Whether the two solids have the same faces: for every face of either, a face of the other in
    // the same plane, facing the same way, whose outline holds all its outline's nodes. Both need
    // their outlines (DefineEdges).
    static bool O3dO3dIsSame(const Solid& O3d1, const Solid& O3d2);
    // Fills ToPMEV with FromPMEV's segments and records FromPMEV's point lists.
    static void CopyPseudoMeshEdgeVertices(const Outline& FromPMEV, Outline& ToPMEV);
    // The same copy under the second and third variants' own names.
    static void CopyPseudoMeshEdgeVertice2s(const Outline& FromPMEV,
                                            Outline& ToPMEV) requires(V::Index == 2) {
        CopyPseudoMeshEdgeVertices(FromPMEV, ToPMEV);
    }
    static void CopyP3seudoMeshEdgeVertices(const Outline& FromPMEV,
                                            Outline& ToPMEV) requires(V::Index == 3) {
        CopyPseudoMeshEdgeVertices(FromPMEV, ToPMEV);
    }
    static PseudoMesh MeshToPseudoMesh(const Mesh& Mvar);
    // O3d1 minus O3d2, or with AddInstead their union, as a new solid: one face per group of
    // coplanar faces with the same effective normal that keeps a triangle. Both solids need their
    // outlines (DefineEdges). Where faces of one group lie on faces of the opposite effective
    // facing, the overlap is removed in both modes, so a flush subtraction leaves no skin.
    static Solid SubtObj3dV2(const Solid& O3d1, const Solid& O3d2, bool AddInstead);

private:
    // One solid's faces each matched in the other.
    static bool EveryFaceMatched(const Solid& from, const Solid& in);
};

using Obj3dMiscFunctions = SolidOperations<FaceFirstVariant>;
using Obj3dMiscFunction2s = SolidOperations<FaceSecondVariant>;
using O3bj3dM3iscFunctions = SolidOperations<FaceThirdVariant>;

} // namespace tw
