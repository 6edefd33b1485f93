#pragma once

// The pseudo-mesh triangulator: points of one plane are inserted one at a time and linked into
// triangles under an outline (BorderEdges: only its inside may hold links and triangles), no-cross
// segments (DCL) and up to two exclusion solids; every triangle is wound to face
// StandardNormalForTriangle. A companion connection graph (NLCompConn) holds the same points under
// the same node ids and is what the walks follow. The finished triangles become an engine mesh
// with planar UVs. World units; the capacity fixed at construction bounds nodes, links and
// triangles alike, and a full pool throws.
//
// Users: the polygon meshers and path-extrusion caps of the mesh builders, the face outlines and
// boolean subtraction of the face-mesh solids, and the polygon-face solids.

#include "engine/core/Mesh.h"
#include "geometry/foundations/containers/UniqueLongArrayLisst.h"
#include "geometry/graph/CompanionGraph.h"
#include "geometry/graph/DontCrossLines.h"
#include "geometry/graph/ExclusionSolid.h"
#include "geometry/graph/NodeLinkGraph.h"
#include "geometry/graph/ReachBounds.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tw {

template <class V>
class PseudoMeshTriangulator : public NodeLinkTriangleGraph<V::Index>, public MathsObject<V> {
    using Base = NodeLinkTriangleGraph<V::Index>;

public:
    std::array<std::int64_t, 3> OriginalLinksOfTriangleInAnalysis{};
    // Running mean of the positions of the nodes created by insertion.
    Vec3 AveragePoint;
    std::vector<std::uint8_t> NodeWasAnalyzedInPtCheckCrawl;
    // Where every nearest-node walk starts.
    std::int64_t CenterNodeNo = 0;
    std::vector<std::uint8_t> NodeWasAnalyzedInCreateConnectionsCrawl;
    // Every triangle's winding matches it; users set it to the plane's normal before inserting.
    Vec3 StandardNormalForTriangle{0.0f, 1.0f, 0.0f};
    // The boundary of the triangulation as an outline (face outlines derive from this class);
    // made and filled by DefineEdge.
    std::shared_ptr<PseudoMeshTriangulator> Edge;
    // Links made while RememberNewLine is set; absent until ResetNewLinesCreatedInThisConn.
    std::optional<UniqueLongArrayLisst> NewLinesCreatedInThisConn;
    ConstraintSegments<V> DCL;
    const ExclusionSolid* ExcludeO3d = nullptr;
    const ExclusionSolid* ExcludeO3d2 = nullptr;
    // The outline whose inside alone may hold links and triangles; absent means no outline test.
    std::optional<ConstraintSegments<V>> BorderEdges;
    CompanionGraph<V> NLCompConn;
    // Companion ids that differed from the triangulator's (each is also logged).
    std::int32_t NodeMismatchCount = 0;

    explicit PseudoMeshTriangulator(std::int64_t MaxNoOfitems);

    // Empty at the same capacity; BorderEdges, the normal, the solids, Edge, the remembered links,
    // the mean and the centre are kept. The no-cross segments are dropped.
    void Reset();
    // Back to the state of a new triangulator of capacity MaxNoOfitems, every counter and memo of
    // both graphs with it, keeping the storage: a caller that keeps one triangulator and renews it
    // for each outline gets the results that a new one would give, bit for bit. BorderEdges is
    // then an empty outline of capacity OutlineCapacity, or absent without one.
    void Renew(std::int64_t MaxNoOfitems, std::optional<std::int64_t> OutlineCapacity);

    // ---- insertion ----
    // The node of PtV, or -1 when an exclusion solid rejects it.
    std::int64_t InsertAPointInCOnnectionSystem(Vec3 PtV, bool DontConnect, bool RememberNewLine,
                                                bool DontCrawl, bool ExcludeOutsideEdge, bool ForSubtraction);
    std::int64_t CheckIfExistingThroughConnSys(Vec3 PtV, std::int64_t& ClosestNode,
                                               std::int64_t& PointIsAlongThisLinkNo);
    std::int64_t CheckIfExistingThroughConnSysCrawl(Vec3 PtV, std::int64_t NodeNoV, std::int64_t& ClosestNode,
                                                    std::int64_t CheatClosestNode,
                                                    std::int64_t& PointIsAlongThisLinkNo);
    // Deletes a link with its triangles; harmless on a link already deleted.
    void DeleLinkForObj3d(std::int64_t LinkNoVar);
    void DeleteTriangleForobj3d(std::int64_t TriangleNo, bool WithDeleteLink);

    // ---- link crawl and triangle closing ----
    void AddConnectionsForConnectionSystem(std::int64_t NodeNoV, std::int64_t ClosestNodeNo,
                                           bool ForSubtraction, bool RememberNewLine, bool DontCrawl);
    void AddConnectionsForConnectionSystemFor2Nodes(std::int64_t NodeNoV, std::int64_t NodeConn1,
                                                    std::int64_t NodeConn2, bool ForSubtraction,
                                                    bool RememberNewLine, bool DontCrawl);
    // One crawl step; note the order of the two flags, unlike the entry points.
    void AddConnectionsForConnectionSystemCrawl(std::int64_t NodeNoV, std::int64_t ClosestNodeNo,
                                                bool RememberNewLine, bool ForSubtraction);
    bool ConnectionHasNoIntersection(std::int64_t FromNodeNo, std::int64_t ToNodeNo,
                                     bool& ThisIsTheShorterDistance,
                                     std::vector<std::int64_t>& IntersectedLink) const;
    bool ANodeIsInBetween(std::int64_t SN, std::int64_t EN) const;
    // The link between the two nodes; a new link closes a triangle with every common neighbour.
    std::int64_t CreateNewLinkForObj3d(std::int64_t SNodeVar, std::int64_t ENodeVar, bool RememberNewLines);
    bool APointIsInsideTheTriangle(std::span<const std::int64_t> NodesVar) const;

    // ---- border, exclusions and mesh output ----
    // The retained triangles as an engine mesh: used vertices in node-pool order, triangles in
    // triangle-pool order, planar UVs along (UVXDir, UVYDir, UVZDir).
    Mesh CreateMeshFromData(bool ForSubtraction, float UVXDir, float UVYDir, float UVZDir,
                            float UVUnitLength) const;
    // Makes Edge, unless it is set, from the links that bound exactly one triangle.
    void DefineEdge();
    void SetDontCrossLinesViaOwnEdge();
    std::int64_t CreateNewNodeO3d(Vec3 Loc, bool LocIsExisting);
    void ResetNewLinesCreatedInThisConn();
    std::int64_t NodeForShortestTriangle(std::int64_t NodeNo1, std::int64_t NodeNo2) const;
    bool TriangleIsExisting(std::int64_t N1, std::int64_t N2, std::int64_t N3) const;
    bool IntersectionWithLinksCheck(std::int64_t NS, std::int64_t NE) const;
    Vec3 MidPtOfV2Triangle(std::int64_t TriangleNo) const requires(V::Index == 1) {
        return Centroid(TriangleNo);
    }
    Vec3 MidPtOfV2Triangl2e(std::int64_t TriangleNo) const requires(V::Index == 2) {
        return Centroid(TriangleNo);
    }
    Vec3 MidPtOfV32Triangle(std::int64_t TriangleNo) const requires(V::Index == 3) {
        return Centroid(TriangleNo);
    }
    // The outline as one closed loop: from the start node of the first live link, leaving each
    // node by the link it did not arrive by. Meaningful for an outline of one closed loop.
    std::vector<Vec3> OutlineLoop() const;

private:
    Vec3 Centroid(std::int64_t TriangleNo) const;
    std::array<Vec3, 3> Corners(const std::array<std::int64_t, 3>& nodes) const;
    // The kernel's point-in-triangle test of the plane (boundary included), after the exact
    // rejection of a point far outside the triangle's box.
    static bool PointInTriangle(const std::array<Vec3, 3>& corners, const TriangleReach& reach, Vec3 p);
    void CrawlFrom(std::int64_t newNode, std::int64_t from, bool rememberNewLine, bool forSubtraction);
    // The no-cross and exclusion tests of a candidate link.
    bool CandidateAllowed(Vec3 p, Vec3 q, bool forSubtraction) const;
    // True when the companion's crawl refused the candidate link from-to in this insertion by two
    // links that this graph holds too: the neighbourhood test here would refuse it by them.
    bool RefusedAsInCompanion(std::int64_t from, std::int64_t to) const;
    // Inside the outline, or no outline set.
    bool InsideOutline(Vec3 p) const;
    void ReportNodeMismatch();
    // False when no node of the companion lies near enough to PtV for the existing-node walk to
    // return one.
    bool CompanionNodeMayBeAt(Vec3 PtV) const;

    // The links crossed by the candidate under test, reused from candidate to candidate.
    std::vector<std::int64_t> crossed_;
};

// A triangulator kept by this thread and lent out renewed (as new, at the capacities asked for), so
// that meshing one outline after another allocates next to nothing. A loan asked for while the
// thread's own is out gets a triangulator of its own.
template <class V> class LentTriangulator {
public:
    LentTriangulator(std::int64_t MaxNoOfitems, std::optional<std::int64_t> OutlineCapacity);
    ~LentTriangulator();
    LentTriangulator(const LentTriangulator&) = delete;
    LentTriangulator& operator=(const LentTriangulator&) = delete;

    PseudoMeshTriangulator<V>& operator*() const { return *lent_; }
    PseudoMeshTriangulator<V>* operator->() const { return lent_; }

private:
    std::unique_ptr<PseudoMeshTriangulator<V>> own_;
    PseudoMeshTriangulator<V>* lent_ = nullptr;
};

using CollectionV2NodeLinkForobj3d = PseudoMeshTriangulator<KernelVariant1>;
using CollectionV2Nod2eLinkForobj3d = PseudoMeshTriangulator<KernelVariant2>;
using C3ollectionV32NodeLinkForobj3d = PseudoMeshTriangulator<KernelVariant3>;

} // namespace tw
