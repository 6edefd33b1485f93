#pragma once

// E3DOCad, the CAD slab builder: turns one CAD track piece, drawn as a plan outline with holes and
// optional top and bottom profiles, into the engine mesh of its slab, and afterwards finds obstacle
// poses on the slab's top surface. Plan points are carried along PlanOffsetDir (straight down in
// every caller) onto the strip plane of each profile segment; strips are clipped between the
// segment's end planes by the plane cutter. Without a profile the plan is extruded by a thickness.
//
// The plan is wound so that its normal points up, against PlanOffsetDir: top strips then face up,
// bottom strips down and walls outward. World units; the builder owns its plan, sections and pose,
// and the mesh it returns belongs to the caller. Third kernel variant only.

#include "engine/core/Mesh.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "geometry/foundations/containers/SimpleUniqueV3Coll.h"
#include "geometry/foundations/poses/PosDir.h"
#include "geometry/foundations/poses/PosDirRot.h"
#include "geometry/mesh/MeshRecords.h"
#include "geometry/mesh/PolygonWithHoles.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace tw {

template <bool WithUV2> class MeshAccumulator;

class E3DOCad {
public:
    // A profile: points along the piece, and the unit vector across it (set by CreateTopMesh).
    class LinesDirForPlane {
    public:
        std::vector<Vec3> SectionV3s;
        Vec3 SectDir;
    };

    // Joints at least this open (157.5 degrees) share vertices between strips.
    static constexpr float DefaultContAngTol = 2.7488937f;
    // SideUV's value until a wall UV is chosen.
    static constexpr Vec2 UnsetSideUV{123456.79f, 123456.79f};

    E3DOCad() = default;

    E3dgeVertsWithSS PlanV3s;
    Vec3 PlanOffsetDir;
    std::optional<LinesDirForPlane> TopSection;
    std::optional<LinesDirForPlane> BotSection;
    float ContAngTol = DefaultContAngTol;
    Vec2 SideUV = UnsetSideUV;
    // Made on first need from the plan and kept from then on.
    std::optional<P3osDirRot> PlanV3sPDR;

    void SetPlanV3s(std::span<const Vec3> EdgeV, int NoOfSG, std::span<const int> SGStarts, Vec2 UVPOint);
    void SetOffsetDir(Vec3 OffsetDirVar) { PlanOffsetDir = OffsetDirVar; }

    // The slab: top strips, reversed bottom strips and, with both profiles, the side walls along
    // the outer plan loop; with no profile the plan extruded against its normal.
    Mesh CreateTopMesh(Vec2 UVPoint, float ThicknessForNoSection);
    // The strip polygon over one profile segment; empty when the segment covers no part of the plan.
    E3dgeVertsWithSS SetToIntersectionEdgeFromSectionEdge(Vec3 SectPt1, Vec3 SectPt2, Vec3 SectProjDir,
                                                          Vec2 UVPoint);
    // A plan point carried onto the top (or bottom) surface, with that strip's unit normal. Without
    // the section asked for, the plan plane; over no strip, (0, 0, 0).
    Vec3 ProjPlanToSect(Vec3 PtV, Vec3& NormOfSect, bool ProjectAtTop);
    // The first plan edge holding PtV (1e-5), -1 when none.
    int GetColidedPlanLinkNo(Vec3 PtV);
    // Top-surface points along the plan outline from SPt to EPt.
    SimpleUniqueV3Coll GetProjectedPtsAlongEdge(Vec3 SPt, Vec3 EPt, bool ReverseDir);
    // The top (or bottom) surface's outline over the whole outer plan loop.
    std::vector<Vec3> GetAllProjectedPtsAlongEdge(bool ReverseDir, bool ProjectAtTop);
    // Adds the surface points over the plan edge SPt-EPt.
    void ProjectedV3sFromLineToSectF(Vec3 SPt, Vec3 EPt, SimpleUniqueV3Coll& RetSUVC, bool ProjectAtTop);
    // The side wall between the top outline VA and the bottom outline VB.
    M3eshVariblesCls StichVertsWithPlaneRef(std::span<const Vec3> VA, std::span<const Vec3> VB, Vec2 UVPt);

    // ---- obstacle poses on the top surface ----
    // At Pt1's projection, Direction the upward surface normal, Up towards Pt2.
    PosDirRot ProjPlanToSectForLine(Vec3 Pt1, Vec3 Pt2, bool AlwaysPointUpwards);
    // At Pt1 itself, Direction the upward surface normal, RotationAngle the heading to Pt2 about +y.
    PosDirRot ProjPlanToSectForFlapper(Vec3 Pt1, Vec3 Pt2, bool AlwaysPointUpwards);
    // At SPt's projection, Direction along the surface towards EPt, Up the surface normal.
    PosDirRot PDRProjectionAtTop(Vec3 SPt, Vec3 EPt);
    // At a point of the plan outline, Direction out of the piece across the nearest plan edge.
    PosDirRot GetPDRForPipeOPH(Vec3 PtV);

private:
    const P3osDirRot& PlanPose();
    // The unit normal of the strip plane through a profile segment, on the plan normal's side.
    Vec3 StripNormal(Vec3 d, Vec3 sectDir);
    // The plan extruded against its normal by the thickness, with SideUV on its sides.
    void AppendExtrudedPlan(Vec2 UVPoint, float ThicknessForNoSection, MeshAccumulator<true>& acc);
    void BuildSurface(LinesDirForPlane& section, bool bottom, Vec2 UVPoint, MeshAccumulator<true>& acc);
    // The upward surface normal at Pt1 and the unit direction towards Pt2 on the surface.
    void SurfaceFrame(Vec3 Pt1, Vec3 Pt2, Vec3& P1, Vec3& D, Vec3& U);
    // The plan vertex after v within v's own loop.
    int PlanNext(int v) const;
    Vec3 PlanAt(int v) const;
    int PlanCount() const;
};

// A strip between two rows of top-surface points taken along the plan outlines of CAD pieces.
class E3doCadStichEdge {
public:
    E3doCadStichEdge() = default;

    void AssignPts(int EdgeNo, std::span<const Vec3> V3s);
    // Fills the next row from E3's top surface between two outline points: the first row walked
    // forward, the second backward.
    void AssignPtsViaE3DOCad(E3DOCad& E3, Vec3 SPt, Vec3 EPt);
    Mesh CrMesh(Vec2 UV) const;

    std::array<std::optional<std::vector<Vec3>>, 2> EdgePts;
    int NoOfInsertedEdge = 0;
    bool LoopEdge = false;
};

} // namespace tw
