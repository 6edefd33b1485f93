/*
 * Builds walls by placing turned and moved copies of unit templates into one accumulated mesh.
 * CopyW3allUnit starts a wall and records its end; StichAWU then welds a unit onto that end or
 * adds one elsewhere, and moves the end along through EFrontNorm and the E lists, which the next
 * weld reads. Both paths of StichAWU therefore need a wall that was started before. AddWU only
 * appends and leaves the end alone. W3allCreatorPassVariables separately keeps numbered window and
 * door entries in arrays sized at construction.
 */
#include "houses/WallUnit.h"

#include "houses/OpeningShapes.h"
#include "houses/WallTurns.h"

#include <cstddef>

namespace tw {

using namespace wallturns;

namespace {

constexpr int NewGlassCapacity = 500;

// The turn at which a copy of a template is placed: the template's insertion direction points
// across the wall while D points along it, hence the quarter turn less.
float InsertionTurn(const W3allUnit& unit, Vec3 D) {
    return TurnBetween(unit.InsPDR->Direction.normalized(), D) - QuarterTurn;
}

// The turn from a unit's start face to its end face.
float OwnTurn(const W3allUnit& unit) {
    return TurnBetween(unit.SFrontNorm->Direction, unit.EFrontNorm->Direction);
}

Vec3 EndTurned(const W3allUnit& unit, float deg) {
    return TurnedAboutUp(unit.EFrontNorm->Position, unit.SFrontNorm->Position, deg);
}

// A copy turned by t degrees about up and moved; an empty mesh stays empty.
V3ertTrisUVComb Placed(const V3ertTrisUVComb& mesh, Vec3 offset, float t) {
    if (mesh.VertCount == 0) {
        return NewAccumulator(0);
    }
    return mesh.GetModifiedMeshVTU(offset, 0, 0, t);
}

void AppendAll(VertexList& into, const VertexList& from) {
    into.insert(into.end(), from.begin(), from.end());
}

} // namespace

P3assVarForWallVertAdj::P3assVarForWallVertAdj(int NoOfPosAdjVert)
    : AdjDir(static_cast<std::size_t>(NoOfPosAdjVert), Vec3::Zero()) {}

void W3allUnit::CopyW3allUnit(const W3allUnit& WUC, std::span<const P3osDirRot> InsPDRV) {
    const P3osDirRot& at = InsPDRV[0];
    const float turn = InsertionTurn(WUC, Flattened(at.Direction));
    const float t = Degrees(turn);

    WallVTU = NewAccumulator(2 * WUC.WallVTU->VertCount);
    WallVTU->AddMeshViaVTU(WUC.WallVTU->GetModifiedMeshVTU(at.Position, 0, 0, t));
    if (WUC.DesignVTU) {
        DesignVTU.reset();
        AppendTo(DesignVTU, Placed(*WUC.DesignVTU, at.Position, t));
        if (WUC.GlassVTU && WUC.GlassVTU->VertCount > 0) {
            GlassVTU.reset();
            AppendTo(GlassVTU, Placed(*WUC.GlassVTU, at.Position, t));
        }
    }
    // The copy keeps the template's vertex numbers.
    TakeConnections(WUC);
    // The wall gets poses of its own, since later placements write EFrontNorm in place and a
    // shared one would change the template. The start pose stays unturned as the reference from
    // which the wall's turns are measured.
    SFrontNorm =
        MakePosDirRot(WUC.SFrontNorm->Position, WUC.SFrontNorm->Direction, WUC.SFrontNorm->RotationAngle);
    InsPDR =
        MakePosDirRot(WUC.InsPDR->Position + at.Position, WUC.InsPDR->Direction, WUC.InsPDR->RotationAngle);
    const float endTurn = Wrapped(turn + OwnTurn(WUC));
    // The end is stored relative to the wall's InsPDR, which already contains the template's
    // insertion position, so that part is taken off here. With no turn, a template end at x = 4,
    // its insertion at x = 1 and a placement at x = 10, InsPDR is 11 and the end is 3, which add
    // up to 14 = 10 + 4.
    EFrontNorm = MakePosDirRot(EndTurned(WUC, t) - WUC.InsPDR->Position,
                               TurnedAboutUp(SFrontNorm->Direction, Vec3::Zero(), Degrees(endTurn)), 0.0f);
    LatestInsertedStartUV = WallVTU->TUV.at(0);
    LatestInsertedStartPosition = WallVTU->TVert.at(0);
}

void W3allUnit::StichAWU(const W3allUnit& SWU, bool /*ConnAtS*/, bool ConnAtE,
                         std::optional<std::span<const P3osDirRot>> InsPDRV,
                         std::optional<std::span<const std::int32_t>> AdjVerts, float AdjX) {
    if (ConnAtE) {
        WeldAtEnd(SWU, AdjVerts, AdjX);
    } else if (InsPDRV && !InsPDRV->empty()) {
        AddFreeStanding(SWU, (*InsPDRV)[0], AdjVerts, AdjX);
    }
}

void W3allUnit::WeldAtEnd(const W3allUnit& SWU, std::optional<std::span<const std::int32_t>> AdjVerts,
                          float AdjX) {
    // The end direction doubles as the record of the wall's total turn, so measuring it against
    // the start direction gives the turn for the next unit.
    float theta = Wrapped(TurnBetween(SFrontNorm->Direction, EFrontNorm->Direction));
    const float t = Degrees(theta);
    const Vec3 offset = EFrontNorm->Position - SFrontNorm->Position + InsPDR->Position;
    const M3eshVariblesCls placed = SWU.WallVTU->GetModifiedMeshV(offset, 0, 0, t, AdjVerts, AdjX);

    // Weld pairs by list position: front, back, then the top when both sides have one.
    VertexList fromUnit = SWU.SConnF;
    VertexList ontoWall = EConnF;
    AppendAll(fromUnit, SWU.SConnB);
    AppendAll(ontoWall, EConnB);
    // A top list on one side only is left out on both, otherwise the two lists would differ in
    // length and the pairs would no longer match.
    if (EConnT && SWU.SConnT) {
        AppendAll(fromUnit, *SWU.SConnT);
        AppendAll(ontoWall, *EConnT);
    }
    const float u0 = WallVTU->TUV.at(static_cast<std::size_t>(EConnF.at(0))).x;
    // Taken before the append, while VertCount is still the index that the first new vertex will
    // get; TakeEnd needs it afterwards.
    const std::int32_t firstNew = WallVTU->VertCount;
    P3assVarForExtrudePathForStitchhWall record;
    WallVTU->AddMeshStitchMVC(placed, fromUnit, ontoWall, u0, 0.0f, SWU, record);
    AppendDesign(SWU, offset, t);

    // The new end; the AdjX lengthening is not part of it.
    EFrontNorm->Position += EndTurned(SWU, t);
    // Both parts are below a full turn, so one subtraction is enough: 4.7124 + 3.1416 = 7.854
    // becomes 1.5708.
    theta = Wrapped(theta + OwnTurn(SWU));
    EFrontNorm->Direction = TurnedAboutUp(SFrontNorm->Direction, Vec3::Zero(), Degrees(theta));
    EFrontNorm->RotationAngle = 0.0f;
    TakeEnd(SWU, record, firstNew);
}

void W3allUnit::AddFreeStanding(const W3allUnit& SWU, const P3osDirRot& at,
                                std::optional<std::span<const std::int32_t>> AdjVerts, float AdjX) {
    float c = TurnBetween(SWU.InsPDR->Direction.normalized(), at.Direction.normalized()) - QuarterTurn;
    // A turn of zero or less is replaced by the equal one a full turn higher, so -1.5708 becomes
    // 4.7124. This keeps c positive, as Wrapped below only brings down large angles and would pass
    // a negative one through.
    if (c < 1e-6f) {
        c += FullTurn;
    }
    const float t = Degrees(c);
    const M3eshVariblesCls placed = SWU.WallVTU->GetModifiedMeshV(at.Position, 0, 0, t, AdjVerts, AdjX);
    const float u0 = WallVTU->TUV.at(static_cast<std::size_t>(EConnF.at(0))).x;
    const std::int32_t firstNew = WallVTU->VertCount;
    P3assVarForExtrudePathForStitchhWall record;
    WallVTU->AddMeshStitchMVC(placed, {}, {}, u0, 0.0f, SWU, record);
    AppendDesign(SWU, at.Position, t);

    // The next weld continues from this unit, not from the previous end of the wall.
    c = Wrapped(c + OwnTurn(SWU));
    EFrontNorm->Position = EndTurned(SWU, t) + at.Position - InsPDR->Position;
    EFrontNorm->Direction = TurnedAboutUp(SFrontNorm->Direction, Vec3::Zero(), Degrees(c));
    EFrontNorm->RotationAngle = 0.0f;
    TakeEnd(SWU, record, firstNew);
}

void W3allUnit::AppendDesign(const W3allUnit& SWU, Vec3 Offset, float TurnDeg) {
    if (!SWU.DesignVTU) {
        return;
    }
    // A wall started by a unit without a design gets its accumulator on demand.
    if (!DesignVTU) {
        DesignVTU = NewAccumulator(2 * SWU.DesignVTU->VertCount);
    }
    if (SWU.DesignVTU->VertCount > 0) {
        // No vertex adjustment is passed on, so frames and glass keep the template's shape even
        // when AdjX lengthens the slab. The capacity 0 is never used because DesignVTU exists by
        // now.
        AppendTo(DesignVTU, SWU.DesignVTU->GetModifiedMeshV(Offset, 0, 0, TurnDeg, std::nullopt, 0.0f), 0);
    }
    if (SWU.GlassVTU && SWU.GlassVTU->VertCount > 0) {
        AppendTo(GlassVTU, SWU.GlassVTU->GetModifiedMeshV(Offset, 0, 0, TurnDeg, std::nullopt, 0.0f),
                 NewGlassCapacity);
    }
}

void W3allUnit::TakeEnd(const W3allUnit& SWU, const P3assVarForExtrudePathForStitchhWall& record,
                        std::int32_t firstNewVertex) {
    EConnF = record.EConnF;
    EConnB = record.EConnB;
    // A unit without a top clears the wall's top list, so the next weld joins front and back only.
    EConnT = SWU.EConnT ? record.EConnT : std::nullopt;
    LatestInsertedStartUV = WallVTU->TUV.at(static_cast<std::size_t>(firstNewVertex));
    LatestInsertedStartPosition = WallVTU->TVert.at(static_cast<std::size_t>(firstNewVertex));
}

void W3allUnit::AddWU(const W3allUnit& WUC, const P3osDirRot& InsPDRV,
                      const std::optional<P3assVarForWallVertAdj>& WVA) {
    const float t = Degrees(InsertionTurn(WUC, Flattened(InsPDRV.Direction)));
    V3ertTrisUVComb copy = WUC.WallVTU->GetModifiedMeshVTU(InsPDRV.Position, 0, 0, t);
    const float k = UVDensity(*WUC.WallVTU);
    if (WVA) {
        for (std::size_t i = 0; i < WVA->AdjDir.size(); ++i) {
            // Skipping tiny shifts also means MovableVerts is not touched for them; a template
            // without it works as long as the shifts are all zero, while a real shift needs a
            // group with the same index.
            if (WVA->AdjDir[i].magnitude() <= 1e-4f) {
                continue;
            }
            const Vec3 a = TurnedAboutUp(WVA->AdjDir[i], Vec3::Zero(), t);
            // u always grows, whatever the direction of the shift.
            const float du = k * Vec3::Magnitude(Flattened(a));
            for (const std::int32_t v : WUC.MovableVerts.value().at(i)) {
                const auto n = static_cast<std::size_t>(v);
                copy.TVert.at(n) += a;
                copy.TUV.at(n).x += du;
                copy.TUV.at(n).y += k * a.y;
            }
        }
        for (std::int32_t n = 0; n < copy.VertCount; ++n) {
            copy.TUV[static_cast<std::size_t>(n)].x += WVA->StartUV.x;
            copy.TUV[static_cast<std::size_t>(n)].y += WVA->StartUV.y;
        }
    }
    WallVTU->AddMeshViaVTU(copy);
    if (WUC.DesignVTU) {
        AppendTo(DesignVTU, Placed(*WUC.DesignVTU, InsPDRV.Position, t));
    }
}

void W3allUnit::AddVTUForGlassMVC(std::span<const Vec3> V3s, std::span<const std::int32_t> Trs,
                                  std::span<const Vec2> UVs, std::span<const Vec2> UV2s) {
    if (!GlassVTU) {
        GlassVTU = NewAccumulator(6 * static_cast<int>(V3s.size()));
    }
    GlassVTU->AddMesh(V3s, Trs, UVs, UV2s);
}

// The maximums set the array sizes, and with them the point at which AddWindow and AddDoor refuse.
// Entries from NoOfWindows or NoOfDoors on are zero fillers, not openings of type 0.
W3allCreatorPassVariables::W3allCreatorPassVariables(int MaxNoOfWindows, int MaxNoOfDoors)
    : DoorPosWRSPt(static_cast<std::size_t>(MaxNoOfDoors), 0.0f),
      DoorType(static_cast<std::size_t>(MaxNoOfDoors), 0),
      WindowPosWRSPt(static_cast<std::size_t>(MaxNoOfWindows), 0.0f),
      WindowType(static_cast<std::size_t>(MaxNoOfWindows), 0) {}

int W3allCreatorPassVariables::AddWindow(float WPosFrSPt, int WType) {
    if (static_cast<std::size_t>(NoOfWindows) >= WindowType.size()) {
        return -1;
    }
    WindowPosWRSPt[static_cast<std::size_t>(NoOfWindows)] = WPosFrSPt;
    WindowType[static_cast<std::size_t>(NoOfWindows)] = WType;
    return NoOfWindows++;
}

int W3allCreatorPassVariables::AddDoor(float DPosFrSPt, int DType) {
    if (static_cast<std::size_t>(NoOfDoors) >= DoorType.size()) {
        return -1;
    }
    DoorPosWRSPt[static_cast<std::size_t>(NoOfDoors)] = DPosFrSPt;
    DoorType[static_cast<std::size_t>(NoOfDoors)] = DType;
    return NoOfDoors++;
}

int W3allCreatorPassVariables::GetNoOfV3sOfWindows() const {
    int count = 0;
    // Stops at NoOfWindows because the fillers beyond it would count as windows of type 0. Two
    // windows with outlines of 4 and 6 points give 10.
    for (int i = 0; i < NoOfWindows; ++i) {
        count += static_cast<int>(S3hapeRef::WTypeCrS()
                                      .at(static_cast<std::size_t>(WindowType[static_cast<std::size_t>(i)]))
                                      .size());
    }
    return count;
}

} // namespace tw
