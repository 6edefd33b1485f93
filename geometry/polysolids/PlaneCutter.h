#pragma once

// The plane cutter: one planar polygon as a directed node-link graph, to which cutting planes add
// chords. The graph is retraced into closed loops (the region to the left of the walk about
// PlaneNormal), the loops behind a plane are flagged, and the kept loops become one engine mesh.
// While the faces of a solid are cut one by one, their cutters hand each chord to a shared cap
// collector, whose segments are afterwards chained into the outlines of the section.
//
// A cutter serves one polygon; the graph only grows. The cap collector is owned by the caller and
// shared by pointer. World units throughout.

#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "geometry/foundations/poses/PosDir.h"
#include "geometry/graph/NodeLinkGraph.h"
#include "geometry/mesh/PolygonWithHoles.h"
#include "geometry/polysolids/PolyVariants.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tw {

// The segments where cutting planes crossed the faces of one solid, chained into section loops.
class CapCollector {
public:
    static constexpr int GrowthSlots = 10;

    explicit CapCollector(int MaxNoOfItems);

    void AddLine(Vec3 SPtV, Vec3 EPtV);
    void RedimF();
    // The first closed chain of segments, head to tail, starting at the first segment's start; the
    // return to the start is not repeated. Empty when that chain does not close.
    std::vector<Vec3> GetEdge() const;
    // Every closed chain, each starting at its lowest unused segment; open chains are skipped.
    std::vector<std::vector<Vec3>> GetEdges() const;

    std::vector<Vec3> SPts;
    std::vector<Vec3> EPts;
    std::int32_t NoOfLines = 0;
    // The cutting plane's normal, set by the user.
    Vec3 NormalV3;
};

using MEdgeTempCls = CapCollector;
using MEdgeTempCl2s = CapCollector;
using M3EdgeTempCls = CapCollector;

template <class V> class PlaneCutter : public NodeLinkTriangleGraph<V::Index> {
    using Base = NodeLinkTriangleGraph<V::Index>;

public:
    // Points closer than this merge into one node.
    static constexpr float NodeMergeTolerance = 1e-4f;
    // A new node this close to a link splits it.
    static constexpr double SplitTolerance = 0.001;
    // Crossings of one loop closer than this count once.
    static constexpr float CrossingMergeDistance = 0.01f;

    PlaneCutter(std::int64_t MaxNoOfitems, Vec3 PlaneNormalV);

    // The traced loops, replaced by every DefineEdgeGroups.
    std::vector<std::vector<Vec3>> EdgeV3Groups;
    Vec3 PlaneNormal;
    // One flag per loop: the loop remains and is meshed.
    std::vector<bool> EdgeGroupCreateMesh;
    // The shared cap collector; none unless the caller sets it.
    CapCollector* CuttingPlaneMEdgeTemp = nullptr;
    // Third variant: a copy of the polygon last given to AddEdgeViaE3dgeVertsWithSS; not read.
    std::optional<E3dgeVertsWithSS> V3ArrRefForInOut;

    // ---- graph ----
    // A directed link SV3 -> EV3 between merged or new nodes. The third variant returns an
    // existing link with the same ends instead of adding a second one.
    std::int64_t AddEdgeLine(Vec3 SV3, Vec3 EV3, bool WithCheck = false);
    // The node at PtV: the last node closer than Tolerance (moved to PtV), or a new node that
    // splits the link it lies on. Of two links meeting at a corner only the nearer is split.
    std::int64_t CreateNewNodeWithBreakLink(Vec3 PtV, float Tolerance);
    // S -> E becomes S -> N (same id) and N -> E (new id).
    void BreakLink(std::int64_t LinkNoV, std::int64_t NodeNoV);
    bool LinkIsGoingOut(std::int64_t LinkNo, std::int64_t RefNodeNo) const;
    // The first link from node S to node E, or -1.
    std::int64_t DirectedLink(std::int64_t S, std::int64_t E) const;

    // ---- polygons and cuts ----
    // One closed loop: V[0] -> V[1], ..., V[n-1] -> V[0].
    void AddEdgelinesViaV3Arr(std::span<const Vec3> Loop);
    // Every loop of a polygon with holes as its own closed chain, at the positions of
    // OverrideVerts when given (same indices), else at the polygon's own.
    void AddLoops(std::span<const Vec3> Verts, std::span<const int> LoopStarts,
                  std::optional<std::span<const Vec3>> OverrideVerts);
    // The loops of a polygon with holes, each as its own closed chain (third variant).
    void AddEdgeViaE3dgeVertsWithSS(const E3dgeVertsWithSS& EVSS,
                                    std::optional<std::span<const Vec3>> OverrideVerts) requires(V::Index ==
                                                                                                 3);
    // A chord (only the missing links of the pair V1 -> V2, V2 -> V1) and, with a cap collector,
    // one cap segment along Cross(PlaneNormal, cutting normal). The third variant adds nothing at
    // all when V1 -> V2 exists.
    void AddCut(Vec3 V1, Vec3 V2);
    void DefineEdgeGroups();
    // Optionally retraces, then adds a chord for every stretch between consecutive crossings of a
    // loop that lies inside or on it.
    void CutByPlane(const PosDir& NormalPD, bool GoDefineEdgeGroups);
    // Cuts (with HasCuts), retraces and keeps the loops of which no edge midpoint lies in front.
    void CutAndDeleteByPlane(const PosDir& NormalPD, bool HasCuts);
    // The crossings of a closed loop with a plane, merged within 0.01 and sorted along the cut line.
    std::vector<Vec3> EdgePMeshIntersectionVsPlane(std::span<const Vec3> ThisEdgeV3,
                                                   const PosDir& NormalPD) const;
    // Inside the loop or within the variant's on-edge band of its outline.
    bool PtIsInsideOrOnLoop(std::span<const Vec3> Loop, Vec3 P1) const;

    // ---- meshes ----
    // The flagged loops, each meshed facing its own polygon normal, joined; none when none is
    // flagged or none gives a triangle. NoCUts is not read.
    std::optional<Mesh> GetMeshAfterCut(bool NoCUts, float UVUnitLength) const;

    // The mesh as a scene object "CutMesh" with a renderer of "Materials/" + MaterialStr and a
    // mesh collider of "PhysicsMaterials/" + PhysicsMaterial; none when no loop is kept.
    Ref<SceneObject> GetGOAfterCut(const std::string& MaterialStr, const std::string& PhysicsMaterial,
                                   bool NoCUts);

private:
    std::int64_t NewLink(std::int64_t S, std::int64_t E);
};

using MEdgeCollInPlane = PlaneCutter<PolyFirstVariant>;
using MEdgeCollInPlan2e = PlaneCutter<PolySecondVariant>;
using M3EdgeCollInPlane = PlaneCutter<PolyThirdVariant>;

} // namespace tw
