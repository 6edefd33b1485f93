/*
 * Fills numbered slots with wall pieces and joins copies of them into one wall. A slab is made by
 * extruding an outline with door notches and window holes, after which frames, panes and glass are
 * added to accumulators separate from the slab's own; a corner piece comes from a single mesh
 * call. A slot must be filled before it is stitched or added, and adding works only on a wall that
 * stitching has started. The panes of a window come from a random subdivision, each uncut
 * rectangle becoming one stretched copy of the pane group.
 */
#include "houses/WallCreator.h"

#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/foundations/poses/AxisCls.h"
#include "geometry/mesh/MeshCreationScripts.h"
#include "geometry/polysolids/PrimitiveCatalogue.h"
#include "houses/OpeningShapes.h"
#include "houses/PaneSubdivision.h"
#include "houses/WallTurns.h"

#include <algorithm>
#include <cstddef>

namespace tw {

using namespace wallturns;

namespace {

// Scales the accumulators by the number of openings: one door and two windows ask for 576 slots.
constexpr int DesignSlotsPerOpening = 192;
// Used twice: as the limit of the rectangle pool and as the size passed on when panes are
// appended.
constexpr int PaneCapacity = 100;
constexpr float PaneMinSubdLen = 0.3f;
// An upper bound for the leaf loop, far above the 100 rectangles the pool may hold, so the loop
// normally ends on the iterator's -2.
constexpr int MaxPanePasses = 1000;
// The sill height of window type 0, on which every window frame stands.
constexpr float FrameSill = 1.0f;
constexpr Vec2 SlabUVPt{0.1f, 0.1f};
constexpr Vec2 SlabEndCoverUVPt{0.6f, 0.2f};
constexpr Vec2 WallUV2{409.0f, 0.0f};

std::vector<Vec3> Moved(std::span<const Vec3> points, Vec3 by) {
    std::vector<Vec3> out(points.begin(), points.end());
    for (Vec3& p : out) {
        p += by;
    }
    return out;
}

void AppendMoved(std::vector<Vec3>& into, std::span<const Vec3> points, Vec3 by) {
    for (const Vec3& p : points) {
        into.push_back(p + by);
    }
}

// The span points into the caller's list, which must outlive its use.
std::optional<std::span<const Vec2>> ListOrNone(const std::optional<std::vector<Vec2>>& list) {
    if (!list) {
        return std::nullopt;
    }
    return std::span<const Vec2>(*list);
}

// The frame path of every opening: through the slab from 0.1 in front of its face.
std::vector<PosDirRotRef> FramePath() {
    // Two poses facing +z, at -0.1 and 0.3, give an extrusion 0.4 deep.
    std::vector<PosDirRotRef> path;
    for (const float z : {-0.1f, 0.3f}) {
        auto pose = MakePosDirRot();
        pose->Position = {0.0f, 0.0f, z};
        pose->Direction = {0.0f, 0.0f, 1.0f};
        path.push_back(pose);
    }
    return path;
}

// The slab outline: the outer loop with door notches in its closing (bottom) edge, right to
// left, then one hole per window; SGS gets each loop's first index.
std::vector<Vec3> SlabOutline(const W3allCreatorPassVariables& PV, std::vector<std::int32_t>& SGS) {
    // The bottom edge is the one that closes the loop and runs from right to left, so notches must
    // be appended in falling position: doors at 1 and 4 go in as 4, then 1. Any other order would
    // make the outline cross itself.
    std::vector<Vec3> outline(PV.CrSect.begin(), PV.CrSect.end());
    std::vector<int> doors;
    for (int i = 0; i < PV.NoOfDoors; ++i) {
        doors.push_back(i);
    }
    // Largest position first; on equal positions the one added first.
    std::stable_sort(doors.begin(), doors.end(), [&PV](int a, int b) {
        return PV.DoorPosWRSPt[static_cast<std::size_t>(a)] > PV.DoorPosWRSPt[static_cast<std::size_t>(b)];
    });
    for (const int d : doors) {
        const auto k = static_cast<std::size_t>(d);
        const auto& shape = S3hapeRef::DTypeCrS().at(static_cast<std::size_t>(PV.DoorType[k]));
        AppendMoved(outline, M3iscFunctions::ReverseV3ArrOrder(shape), {PV.DoorPosWRSPt[k], 0.0f, 0.0f});
    }
    SGS.assign(1, 0);
    for (int w = 0; w < PV.NoOfWindows; ++w) {
        const auto k = static_cast<std::size_t>(w);
        // Recorded before the hole's points are appended, so it is the index of the first of them.
        // With 4 outer points, one door of 4 points and two windows of 4 points, SGS becomes 0, 8,
        // 12.
        SGS.push_back(static_cast<std::int32_t>(outline.size()));
        const auto& shape = S3hapeRef::WTypeCrS().at(static_cast<std::size_t>(PV.WindowType[k]));
        AppendMoved(outline, M3iscFunctions::ReverseV3ArrOrder(shape), {PV.WindowPosWRSPt[k], 0.0f, 0.0f});
    }
    return outline;
}

} // namespace

W3allCreator::W3allCreator(int NoOfTemplates) : TemWU(static_cast<std::size_t>(NoOfTemplates)) {}

void W3allCreator::SeTemplate(int TemplateNo, const W3allCreatorPassVariables& PV,
                              std::optional<std::span<const std::int32_t>> TopCrSeV3s, int IntForSwitch) {
    // A reference into TemWU, so the assignments below replace the stored template; a number
    // outside the range given to the constructor throws.
    std::optional<W3allUnit>& slot = TemWU.at(static_cast<std::size_t>(TemplateNo));
    if (IntForSwitch == 1) {
        slot = CrCurvedCorner(PV.BaseHeight, PV.Thickness, 0.1f, 0.06f, std::nullopt, PV.UVUnitLength,
                              PV.WithTopCover, 0.0f, 0.0f);
    } else if (IntForSwitch == 0) {
        slot = CrMainWall(PV, 0.0f, 0.0f, TopCrSeV3s);
        AddDesignToRetWU(*slot, PV);
    }
    // A slot filled by an earlier call is measured again here even when this call built nothing.
    // The length comes from PV's front poses, so both must be set: from (0, 0, 0) to (3, 0, 4) it
    // is 5.
    if (slot) {
        const Vec3 span = PV.EFrontNorm->Position - PV.SFrontNorm->Position;
        slot->DefHorLength = Vec3::Magnitude(Flattened(span));
    }
}

W3allUnit W3allCreator::CrMainWall(const W3allCreatorPassVariables& PV, float XOffset, float YOffset,
                                   std::optional<std::span<const std::int32_t>> TopCrSeV3s) {
    W3allUnit unit;
    unit.InsPDR = MakePosDirRot();
    // The insertion pose is a new object with a normalised direction, so changing it later leaves
    // PV as it was, unlike the front poses below.
    unit.InsPDR->Position = PV.InsPtThicknessDir.Position;
    unit.InsPDR->Direction = PV.InsPtThicknessDir.Direction.normalized();
    unit.InsPDR->RotationAngle = PV.InsPtThicknessDir.RotationAngle;
    const int designSlots = DesignSlotsPerOpening * (PV.NoOfDoors + PV.NoOfWindows);
    unit.DesignVTU = NewAccumulator(designSlots);
    unit.GlassVTU = NewAccumulator(designSlots);

    std::vector<std::int32_t> SGS;
    const std::vector<Vec3> outline = SlabOutline(PV, SGS);
    P3assVarForExtrudePathForStitchhWall record;
    record.SConnF = PV.SConnF;
    record.EConnF = PV.EConnF;
    const Vec2 uv2[] = {WallUV2};
    unit.WallVTU = M3eshCreationScripts::ExtrudePathForStitchhWall(
        outline, PV.InsPtThicknessDir, SlabUVPt, SlabEndCoverUVPt, record, std::span<const std::int32_t>(SGS),
        std::span<const Vec2>(uv2), PV.UVUnitLength, XOffset, YOffset, TopCrSeV3s);

    // The template shares its pass record's front poses.
    unit.SFrontNorm = PV.SFrontNorm;
    unit.EFrontNorm = PV.EFrontNorm;
    // Comes after the extrusion, which is given the same record to work with.
    unit.TakeConnections(record);
    return unit;
}

void W3allCreator::AddDesignToRetWU(W3allUnit& RetWU, const W3allCreatorPassVariables& PV) {
    const std::vector<PosDirRotRef> path = FramePath();
    const auto uv2 = ListOrNone(PV.UV2);

    // The frame outline is built once, from the first window's type, or type 0 when there is none,
    // and is then only shifted for each window.
    const int windowType = PV.WindowType.empty() ? 0 : PV.WindowType[0];
    const float W = S3hapeRef::WindowWidth(windowType);
    const float H = S3hapeRef::WindowHeight(windowType);
    const std::vector<Vec3> outer = E33DOPrimitiveCr::OblongXYV3s(W, H, 0.1f, 0.05f, 1e-4f);
    // The inner loop is reversed to run against the outer one, as a hole does. It is 0.22 smaller
    // each way, which leaves bars 0.11 wide: a width of 1.2 has an inner width of 0.98.
    const std::vector<Vec3> inner = M3iscFunctions::ReverseV3ArrOrder(
        E33DOPrimitiveCr::OblongXYV3s(W - 0.22f, H - 0.22f, 0.1f, 0.1f, 1e-4f));
    std::vector<Vec3> frame;
    // The oblongs are centred on the origin, so this shift puts their lower-left corner at (0, 1):
    // for W = 1.2 and H = 1 the centre is (0.6, 1.5).
    const Vec3 frameCentre{W / 2.0f, H / 2.0f + FrameSill, 0.0f};
    AppendMoved(frame, outer, frameCentre);
    AppendMoved(frame, inner, frameCentre);
    // The second loop starts right after the outer points, so the outer loop has to be appended
    // first.
    const std::int32_t frameStarts[] = {0, static_cast<std::int32_t>(outer.size())};

    P3osDirRot paneInsertion;
    paneInsertion.Direction = {1.0f, 0.0f, 0.0f};
    for (int w = 0; w < PV.NoOfWindows; ++w) {
        const float position = PV.WindowPosWRSPt[static_cast<std::size_t>(w)];
        AppendTo(RetWU.DesignVTU, M3eshCreationScripts::ExtrudePathSmooth(
                                      Moved(frame, {position, 0.0f, 0.0f}), path, PV.AccentUV1, PV.AccentUV2,
                                      std::span<const std::int32_t>(frameStarts), uv2, -1.0f, 0.0f, 0.0f));
        // Without a pane group the window keeps its frame and gets neither panes nor glass.
        if (!PV.DMTForWindowFrame) {
            continue;
        }
        // Every window gets its own random panes, their block on the opening's lower-left corner.
        D3esMeshTemplateCls panes =
            SetWindowArrangementForTemplate(H - 0.02f, W - 0.02f, paneInsertion, *PV.DMTForWindowFrame);
        panes.ResetRetMeshV({position, FrameSill, 0.0f}, 0.0f, 0.0f, 0.0f);
        // The place in the group decides the target: member 0 goes to the design mesh, member 1 to
        // the glass, and further members are not used. The list is always present, though it may
        // be empty.
        const auto& members = panes.SMVCs.value();
        if (members.size() > 0) {
            AppendTo(RetWU.DesignVTU, members[0].RetMeshV, 0);
        }
        if (members.size() > 1) {
            AppendTo(RetWU.GlassVTU, members[1].RetMeshV, 0);
        }
    }

    const int doorType = PV.DoorType.empty() ? 0 : PV.DoorType[0];
    const float DW = S3hapeRef::DoorWidth(doorType);
    const float DH = S3hapeRef::DoorHeight(doorType);
    const std::vector<Vec3> doorFrame =
        Moved(E33DOPrimitiveCr::HalfOblongXYV3s(DW - 0.2f, DH - 0.2f, 0.1f, 0.05f, 0.2f, 1e-4f, false),
              {DW / 2.0f, 0.0f, 0.0f});
    // A door frame is one open-bottomed loop without a hole, so a single start index is enough.
    const std::int32_t doorStarts[] = {0};
    for (int d = 0; d < PV.NoOfDoors; ++d) {
        const float position = PV.DoorPosWRSPt[static_cast<std::size_t>(d)];
        AppendTo(RetWU.DesignVTU,
                 M3eshCreationScripts::ExtrudePathSmooth(
                     Moved(doorFrame, {position, 0.0f, 0.0f}), path, PV.AccentUV1, PV.AccentUV2,
                     std::span<const std::int32_t>(doorStarts), uv2, -1.0f, 0.0f, 0.0f));
    }
}

W3allUnit W3allCreator::CrCurvedCorner(float WallHt, float WallThickness, float CornerRadius,
                                       float UnitLength, std::optional<std::span<const Vec2>> UV2Pt,
                                       float UVUnitLength, bool WithTopCover, float XOffset, float YOffset) {
    W3allUnit unit;
    unit.InsPDR = MakePosDirRot();
    unit.InsPDR->Direction = {0.0f, 0.0f, 1.0f};
    P3assVarForExtrudePathForStitchhWall record;
    unit.WallVTU = M3eshCreationScripts::CurvedCornerForStitchWall(
        record, WallHt, WallThickness, CornerRadius, UnitLength, UV2Pt, UVUnitLength, WithTopCover, XOffset,
        YOffset);
    unit.SFrontNorm = MakePosDirRot();
    unit.SFrontNorm->Direction = {0.0f, 0.0f, -1.0f};
    unit.EFrontNorm = MakePosDirRot();
    // The end pose lies this far along both x and z and faces +x while the start faces -z, a
    // quarter turn: a thickness of 0.3 and a radius of 0.1 give (0.4, 0, 0.4).
    const float reach = WallThickness + CornerRadius;
    unit.EFrontNorm->Position = {reach, 0.0f, reach};
    unit.EFrontNorm->Direction = {1.0f, 0.0f, 0.0f};
    unit.TakeConnections(record);
    return unit;
}

D3esMeshTemplateCls W3allCreator::SetWindowArrangementForTemplate(float HtV, float LenV,
                                                                  const P3osDirRot& InsPDR,
                                                                  D3esMeshTemplateCls& DesTemp) {
    RectColl rects(PaneCapacity, PaneMinSubdLen);
    // The size along x comes first here, the reverse of this method's own parameter order.
    rects.CreateASubdividedRec(LenV, HtV);
    const std::size_t memberCount = DesTemp.SMVCs ? DesTemp.SMVCs->size() : 0;
    D3esMeshTemplateCls result;
    result.SMVCs.emplace(memberCount);

    // The turn is taken relative to the group's own reference direction, so an insertion along
    // that direction leaves the panes unturned.
    const float turn = Degrees(TurnBetween(DesTemp.RefPDR.Direction, InsPDR.Direction));
    A3xisCls frame;
    frame.DefineByP3osDirRot(InsPDR);
    std::vector<std::optional<V3ertTrisUVComb>> panes(memberCount);

    rects.InitIter();
    for (int pass = 0; pass < MaxPanePasses; ++pass) {
        const std::int64_t r = rects.GetTheNextRNoIter();
        if (r == -2) {
            break;
        }
        const RectCls& leaf = rects.Rect(r);
        // Each leaf starts from a fresh copy; otherwise the pulls of the previous pane would add
        // to this one. The template is a unit square, so sides move by size minus 1: a leaf 0.4
        // wide and 0.7 high pulls the right side by -0.6 and the top by -0.3.
        DesTemp.ResetRetMeshV(Vec3::Zero(), 0.0f, 0.0f, turn);
        DesTemp.StretchRetMesh(0, frame.YY * (leaf.YY - 1.0f));
        DesTemp.StretchRetMesh(1, frame.XX * (leaf.XX - 1.0f));
        // The corner offset uses plain x and y, not the frame's axes.
        for (std::size_t k = 0; k < memberCount; ++k) {
            const M3eshVariblesCls placed = (*DesTemp.SMVCs)[k].RetMeshV.GetModifiedMeshV(
                {leaf.Pos.x, leaf.Pos.y, 0.0f}, 0.0f, 0.0f, 0.0f);
            AppendTo(panes[k], placed, PaneCapacity);
        }
    }
    for (std::size_t k = 0; k < memberCount; ++k) {
        // A member that received no panes stays as it was constructed.
        if (panes[k]) {
            (*result.SMVCs)[k].SetVariablesViaVTU(*panes[k]);
        }
    }
    return result;
}

void W3allCreator::StichATemplate(int TemType, bool ConnAtS, bool ConnAtE,
                                  std::optional<std::span<const P3osDirRot>> InsPDRV,
                                  std::optional<std::span<const std::int32_t>> AdjVerts, float AdjX) {
    const W3allUnit& unit = Template(TemType);
    // The first piece needs an insertion pose, and without one the wall stays unstarted. The
    // connection flags, AdjVerts and AdjX matter only for later pieces.
    if (!WU) {
        if (!InsPDRV || InsPDRV->empty()) {
            return;
        }
        WU.emplace();
        WU->CopyW3allUnit(unit, *InsPDRV);
    } else {
        WU->StichAWU(unit, ConnAtS, ConnAtE, InsPDRV, AdjVerts, AdjX);
    }
    // Copied after either branch so that callers can read where the latest piece began;
    // AddATemplate and Reset leave these two values alone.
    LatestInsertedStartUV = WU->LatestInsertedStartUV;
    LatestInsertedStartPosition = WU->LatestInsertedStartPosition;
}

void W3allCreator::AddATemplate(int TemType, const P3osDirRot& InsPDRV,
                                const std::optional<P3assVarForWallVertAdj>& WVA) {
    // Before the wall is started this does nothing, and the template number is not even looked up.
    if (WU) {
        WU->AddWU(Template(TemType), InsPDRV, WVA);
    }
}

void W3allCreator::Reset() {
    WU.reset();
}

// Throws for a number out of range and for a slot that was never filled. The reference shows the
// slot itself, so a later SeTemplate on that number changes what it refers to.
const W3allUnit& W3allCreator::Template(int TemplateNo) const {
    return TemWU.at(static_cast<std::size_t>(TemplateNo)).value();
}

} // namespace tw
