#pragma once

// A wall unit of the house generator: the slab mesh, the design accents (window and door frames)
// and the glass, with the vertex numbers of its start and end edges and the poses of its front
// face at both ends. As a template it describes one unit in local coordinates (running along +x,
// front face towards -z at the start); as the wall under construction it accumulates transformed
// copies of templates: the first placed at an insertion pose, later ones welded onto the wall's
// end or added free-standing, and roof-following ones added with shifted vertices.
//
// Also the pass record that describes one unit's outline and openings to the template builder, and
// the per-unit shifts of a roof-following unit. World units; turns measured about world up.

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "geometry/foundations/poses/PosDirRot.h"
#include "geometry/mesh/MeshAccumulator.h"
#include "houses/StretchableMeshes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tw {

using VertexList = std::vector<std::int32_t>;

// The shifts of one free-standing roof-following unit: one per movable vertex group of its
// template, and the UV at which the unit starts.
class P3assVarForWallVertAdj {
public:
    explicit P3assVarForWallVertAdj(int NoOfPosAdjVert);

    std::vector<Vec3> AdjDir;
    Vec2 StartUV;
};

class W3allUnit {
public:
    W3allUnit() = default;

    // Makes this empty unit the start of a wall: a copy of template WUC placed at InsPDRV[0].
    void CopyW3allUnit(const W3allUnit& WUC, std::span<const P3osDirRot> InsPDRV);
    // Adds a copy of template SWU: welded onto the wall's end when ConnAtE holds (InsPDRV unread),
    // else free-standing at InsPDRV[0] (nothing without one). AdjVerts (ascending template vertex
    // numbers) get x += AdjX before placing. ConnAtS is not read.
    void StichAWU(const W3allUnit& SWU, bool ConnAtS, bool ConnAtE,
                  std::optional<std::span<const P3osDirRot>> InsPDRV,
                  std::optional<std::span<const std::int32_t>> AdjVerts, float AdjX);
    // Adds a free-standing copy of WUC at InsPDRV with its movable groups shifted by WVA; the
    // wall's end, lists and latest-inserted values stay as they were.
    void AddWU(const W3allUnit& WUC, const P3osDirRot& InsPDRV,
               const std::optional<P3assVarForWallVertAdj>& WVA);
    // The six connection lists (front, back and top, at the start and end) of a unit or of the
    // pass record that built one.
    template <class Source> void TakeConnections(const Source& from) {
        SConnF = from.SConnF;
        EConnF = from.EConnF;
        SConnB = from.SConnB;
        EConnB = from.EConnB;
        SConnT = from.SConnT;
        EConnT = from.EConnT;
    }
    // Appends a mesh to the glass, creating the accumulator (room for 6 per vertex) when there is none.
    void AddVTUForGlassMVC(std::span<const Vec3> V3s, std::span<const std::int32_t> Trs,
                           std::span<const Vec2> UVs, std::span<const Vec2> UV2s);

    std::optional<V3ertTrisUVComb> WallVTU;
    std::optional<V3ertTrisUVComb> DesignVTU;
    std::optional<V3ertTrisUVComb> GlassVTU;
    VertexList SConnF;
    VertexList EConnF;
    VertexList SConnB;
    VertexList EConnB;
    std::optional<VertexList> SConnT;
    std::optional<VertexList> EConnT;
    // A template may share these with its pass record; placements never write a template's poses.
    P3osDirRotRef SFrontNorm;
    // In a wall: Position relative to InsPDR's Position.
    P3osDirRotRef EFrontNorm;
    P3osDirRotRef InsPDR;
    float DefHorLength = 0.0f;
    std::optional<std::vector<VertexList>> MovableVerts;
    Vec2 LatestInsertedStartUV;
    Vec3 LatestInsertedStartPosition;

private:
    // Copies of SWU's design (and its glass when that has vertices), turned by TurnDeg about up
    // and moved by Offset, appended to this wall's accumulators, which are made when missing.
    void AppendDesign(const W3allUnit& SWU, Vec3 Offset, float TurnDeg);
    // The wall's new end lists and the first vertex this placement appended.
    void TakeEnd(const W3allUnit& SWU, const P3assVarForExtrudePathForStitchhWall& record,
                 std::int32_t firstNewVertex);
    void WeldAtEnd(const W3allUnit& SWU, std::optional<std::span<const std::int32_t>> AdjVerts, float AdjX);
    void AddFreeStanding(const W3allUnit& SWU, const P3osDirRot& InsPDRV,
                         std::optional<std::span<const std::int32_t>> AdjVerts, float AdjX);
};

// What the template builder needs to know of one unit: its outline, front-face poses, thickness
// pose, openings and the design of its windows.
class W3allCreatorPassVariables {
public:
    W3allCreatorPassVariables(int MaxNoOfWindows, int MaxNoOfDoors);

    // Store an opening under the next number and return it; -1 (nothing stored) when full.
    int AddWindow(float WPosFrSPt, int WType);
    int AddDoor(float DPosFrSPt, int DType);
    // The outline points of all windows' types together.
    int GetNoOfV3sOfWindows() const;

    std::vector<float> DoorPosWRSPt;
    std::vector<int> DoorType;
    int NoOfDoors = 0;
    std::vector<float> WindowPosWRSPt;
    std::vector<int> WindowType;
    int NoOfWindows = 0;
    Vec2 UVPt;
    float UVScale = -123.4f;
    float Thickness = 0.1f;
    std::vector<Vec3> CrSect;
    VertexList SConnF;
    VertexList EConnF;
    float UVUnitLength = -1.0f;
    P3osDirRotRef SFrontNorm;
    P3osDirRotRef EFrontNorm;
    P3osDirRot InsPtThicknessDir;
    float BaseHeight = 0.0f;
    bool WithTopCover = false;
    // Member 0 the pane frame, member 1 the glass; shared with the generator that made it.
    std::shared_ptr<D3esMeshTemplateCls> DMTForWindowFrame;
    std::shared_ptr<D3esMeshTemplateCls> DMTForWindowGlass;
    Vec2 AccentUV1;
    Vec2 AccentUV2;
    std::optional<std::vector<Vec2>> UV2;
};

} // namespace tw
