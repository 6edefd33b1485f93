#pragma once

// The house generator: houses of up to five storeys from plan polygons. Each storey gets a floor
// slab, walls of door and window units stitched edge by edge around its plan (unit types drawn
// from the engine's random numbers), a roof of sloped slabs planned from a ridge of pitch points,
// and plain infill units between the wall tops and the roof. A lower storey's roof leaves out
// the area under the next storey. Everything is placed in the scene as mesh objects whose
// vertices are world positions.
//
// Plan coordinates: a plan point (x, y, 0) stands for insertion point + (x, 0, y); a roof facet
// point (x, y, z) for the relative world vector (x, -z, y), so plan z -h is height h. Storey b has
// its floor at height b x DefaultWalHt and its wall top one storey higher. World units.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/render/Material.h"
#include "geometry/foundations/poses/PosDir.h"
#include "geometry/foundations/poses/PosDirRot.h"
#include "geometry/mesh/MeshAccumulator.h"
#include "geometry/mesh/PolygonWithHoles.h"
#include "houses/StretchableMeshes.h"
#include "houses/WallCreator.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tw {

// The roof input of one storey: the ridge in plan coordinates (at least two points) and its height
// above the wall top.
class P3assVarForFloor {
public:
    std::vector<Vec3> RoofPitchVerts;
    float RoofPitchHt = 0.0f;
};

// A roof plane record; nothing in the generator uses it.
class R3oofCls {
public:
    void AssignPolygon(std::span<const Vec3> v3v) { Polyg.assign(v3v.begin(), v3v.end()); }

    Vec3 NormLoc;
    Vec3 NormDIr;
    std::vector<Vec3> Polyg;
};

// The slab builder: a slab of an outline whose top face lies at the pose's position.
class F3loorCreator {
public:
    // UV2Pt, UVUnitLength, CurveEdges, CornerRadius and UnitLength have no effect.
    V3ertTrisUVComb CrFloor(std::span<const Vec3> FlCrSec, const P3osDirRot& InsPDR, Vec2 UVPt,
                            Vec2 EndCoverUVPt, std::optional<std::span<const std::int32_t>> sgs,
                            std::optional<std::span<const Vec2>> UV2Pt, float UVUnitLength,
                            std::optional<std::span<const std::int32_t>> CurveEdges, float CornerRadius,
                            float UnitLength) const;
};

class H3ouseCreator {
public:
    static constexpr int MaxFloors = 5;
    static constexpr int MaxFacets = 20;
    static constexpr int MaxUnitsAfterFirst = 1000;
    // The wall creator's template slots (slot 2 stays empty).
    static constexpr int DoorUnit = 0;
    static constexpr int WindowUnit = 1;
    static constexpr int RoofFollowingUnit = 3;

    // One storey.
    class FloorCls {
    public:
        E3dgeVertsWithSS EV;
        // Per facet: its part outside the next storey's plan; empty when the next storey covers it.
        std::vector<std::optional<E3dgeVertsWithSS>> RoofEV;
        // Per facet: its plane (point and unit normal) in relative world layout.
        std::vector<P3osDir> RoofNormPD;
        float RoofPitchHt = 0.0f;
        std::vector<Vec3> RoofPitchV3s;
        // Per plan vertex g: UV and world position where the wall from g towards g - 1 starts.
        std::vector<Vec2> FlLinkStartUV;
        std::vector<Vec3> FlLinkStartUVPos;
        // Per plan vertex i: the unit horizontal normal of the edge i -> i + 1 (outward for a
        // clockwise plan).
        std::vector<Vec3> OffsetDirFromFlLinks;
    };

    H3ouseCreator(Vec3 InsertionPoint, int RandSeedV);

    void DefineTemplates(float DefWallHt, float DefWallWidth, float DefWallThickness, float UVX1, float UVY1,
                         float UVX2, float UVY2);
    void AddFloors(int Level, std::span<const Vec3> EV, int NoOfSG, std::span<const std::int32_t> SGs,
                   Vec2 UVPoint, const P3assVarForFloor& PVF);
    void DetermineRoofs();
    // The roof facets of a storey before the cut by the next storey.
    std::vector<E3dgeVertsWithSS> ModifyRoofForPitch(int FlNo);
    void CreateGOs();

    std::shared_ptr<Material> DesignMat;
    std::shared_ptr<Material> MedMat;
    std::shared_ptr<Material> MatFloor;
    Ref<SceneObject> PFText;
    std::shared_ptr<Material> RoofMat;
    std::shared_ptr<Material> GlassMat;
    std::vector<std::optional<FloorCls>> Floors;
    int NoOfFloors = 0;
    P3osDirRot InsPDR;
    float DefSlabThickness = 0.2f;
    float DefaultWalHt = 0.0f;
    float DefaultRoofThickness = 0.0f;
    float DefaultWallWidth = 0.0f;
    float DefaultRoofOffset = 1.0f;
    float DefaultRoofUVScale = 1.0f;
    W3allCreator WCr;
    std::optional<F3loorCreator> FCr;
    std::vector<std::shared_ptr<D3esMeshTemplateCls>> DesTemplates;

private:
    FloorCls& Floor(int level);
    // The sum of the unit edge normals of every plan edge on which rel (x, 0, z) lies.
    Vec3 EdgeNormalSum(const FloorCls& F, Vec3 rel) const;
    void BuildSlab(int b, FloorCls& F, V3ertTrisUVComb& slab);
    void BuildWalls(FloorCls& F, const V3ertTrisUVComb& slab);
    void BuildRoofSlabs(int b, const FloorCls& F);
    void BuildInfills(int b, FloorCls& F);
    void ShowWalls();
};

} // namespace tw
