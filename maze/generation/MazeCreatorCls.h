#pragma once

// Turns a level number into a playable maze: grows, closes and raises the level's node
// graph and picks its corners, gives every node its world position (4 units per cell, 1.5 per height level)
// and builds the scenery: one slab per straight run of equal-height nodes (every SkipHighMesh-th row reaching
// 30 units down as a support), a square slab for each leftover node, the bridge pieces over the
// crossings ("Mesh3"), the columns, walls, railings and stairs (one "Mesh3" each), and the slabs combined
// into one "PFGO" object per height level. The scene objects belong to the world; after Initialize callers
// read only MNC.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"
#include "geometry/foundations/containers/UniqueLongArrayLisst.h"
#include "geometry/foundations/poses/PosDir.h"
#include "geometry/mesh/MeshAccumulator.h"
#include "geometry/mesh/MeshGrouping.h"
#include "geometry/mesh/MeshRecords.h"
#include "geometry/polysolids/PolyFaceSolid.h"
#include "maze/generation/MNodeColl.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tw {

class Material;

class MazeCreatorCls {
public:
    // A railing: NoOfGrills bars one unit long along local +x, stretched to length by moving the
    // far-end vertices. The right railing reaches towards local +z, the left one towards -z.
    class GrillCls {
    public:
        GrillCls(float TotHt, float TopW, float BotW, float GrHt, int NoOfGrills, std::span<const Vec2> UVPt);
        // Sets the template's far end to x = LengthV.
        void SetLength(float LengthV);
        // A railing LengthV long starting at PD's position and running along PD's direction.
        MeshVariblesCls EditRightGrill(const PosDi2r& PD, float LengthV);
        MeshVariblesCls EditLeftGrill(const PosDi2r& PD, float LengthV);

        std::vector<int> StrechV3s;
        VertTrisUVComb VTU;
        MeshVariblesCls MeVaRGrill;
        MeshVariblesCls MeVaLGrill;

    private:
        static MeshVariblesCls Edit(MeshVariblesCls& grill, const std::vector<int>& far, const PosDi2r& PD,
                                    float LengthV);
    };

    static constexpr int NodeCapacity = 1000;
    static constexpr int HighestGroup = MeshGroupingForGoCreation::NoOfBuckets - 1;

    // Builds the whole level; called once per builder, with a level of 1 or more.
    void Initialize(int LevelV);
    void SetPathPos();
    void DrawPlatforms();
    // PathPos of the node lowered by one unit.
    Vec3 GetRealLoc(std::int64_t MNNo) const;
    float GetTravelOffset(float CharRad) const { return PathWidth + CharRad; }
    // A debugging aid: every node's number as world text at its position.
    void ShowMNNo() const;

    // The other node of a bridge column, and whether a node is the deck of its column.
    // A stair: two side rails that rise from the foot, bend through a quarter circle and run level
    // to the origin, with four steps and balusters. Local frame: the origin on the near edge of the
    // higher square at the foot's height, +z up-stair, the stair reaching down along -z.
    class LadderCls {
    public:
        // A baluster: a block CSWidth by 1 by CSWidth from y = 0 to 1, whose bottom vertices can be
        // moved to set where it starts.
        class ColDesign : public MeshVariblesCls {
        public:
            ColDesign(Vec2 UVPt, float CSWidth);
            // Moves the bottom vertices (of this block itself) to y = StrechV and returns the block
            // turned and moved.
            MeshVariblesCls GetModifiedColDes(Vec3 OffsetV, float XRotDeg, float ZRotDeg, float YRotDeg,
                                              float StrechV);
            std::vector<int> StrechV3s;
            int NoOfStrechV = 0;
        };

        LadderCls(Vec2 MainUV, Vec2 StepUV, Vec2 AccentUV, float LPathWidth, float ArcCSHt, float ArcCSTW,
                  float ArcCSBW, int NoOfAng, float Rad, float ExtToBot, float ExtToForward, float ArcRaiseV);

        std::vector<int> StrechV3s;
        // The rails' feet.
        std::vector<int> ColStrechV3s;
        // Per step: its vertices and its balusters' lower ends.
        std::vector<std::vector<int>> StepStrechV3s;
        VertTrisUVComb VTU{1000};
        MeshVariblesCls MeVaLadder;
        float NoOfSteps = 4.0f;
    };

    std::int64_t Partner(std::int64_t MNNo) const;
    // Decorations: columns at corners and curved walls round closed turns; railings along the
    // open sides of straight stretches.
    void DrawColumns();
    void DrawGrills();
    // Stairs from every stair foot up to each higher neighbour.
    void DrawLadders();
    // One stair alone, unmoved, with TestMat.
    void CreateTestLadder();
    // The last node of the straight stretch along ConnNo (0 or 2) from FromMoNo whose railing
    // watches the side of corner CornerNo; IsToLadder tells whether a height change or a bridge
    // deck ended it.
    std::int64_t CrawlForGrill(std::int64_t FromMoNo, int ConnNo, int CornerNo, bool& IsToLadder) const;
    bool IsDeckNode(std::int64_t MNNo) const;

    std::optional<MNodeColl> MNC;
    std::shared_ptr<Material> TestMat;
    std::optional<UniqueLongArrayLiss2t> MNsForCrPlatform;
    std::optional<UniqueLongArrayLiss2t> MNsWithoutPlatform;
    std::optional<UniqueLongArrayLiss2t> MNsWithElevator;
    // The solid of the slab built last.
    Edge3d2O E3V;
    std::vector<Ref<SceneObject>> PlatformGOs; // not used
    int NoOfPGO = 0;
    float MScale = 4.0f;
    float HtScale = 1.5f;
    Vec3 IP{};
    float PathWidth = 1.4f;
    std::array<Vec3, 4> VArr{};
    // Scratch of the slab step: the run end placed last, and its position.
    Vec3 HighV3{};
    Vec3 LowV3{}; // not used
    MNode MNodeV;
    PosDi2r UPD;
    PosDi2r LPD;
    Vec3 V3V{};
    std::shared_ptr<Material> MatV;
    Ref<SceneObject> StepGOV; // not used
    std::optional<MeshGroupingForGoCreation> MGC;
    int SkipHighMesh = 4;
    // Materials of height levels 0 to 9 (MatV1 ... MatV10).
    std::array<std::shared_ptr<Material>, MeshGroupingForGoCreation::NoOfBuckets> MatVs;
    std::shared_ptr<Material> OverpassMat;
    std::shared_ptr<Material> WallColMat;
    std::shared_ptr<Material> MediterraneanMat;
    int Level = 0;
    float ColHt = 1.3f;
    float TopR = 0.4f;
    float BotR = 0.2f;
    float LadderArcHt = 0.0f; // not used

private:
    enum class RunAxis { X, Z };
    // Walks from S along Side over equal-height nodes; returns the node the walk ends at.
    std::int64_t Walk(std::int64_t S, int Side);
    void StraightRunPass(RunAxis Axis);
    // The slab under the run from A (larger coordinate) to B, filed under B's height level.
    void BuildSlab(std::int64_t A, std::int64_t B, RunAxis Axis, float UVUnitLength);
    void LeftoverPass();
    float HalfWidth() const { return PathWidth / 2.0f; }
    // One decoration object: the accumulator's mesh with WallColMat, with or without a collider.
    void CreateDecorationObject(const VertTrisUVComb& pieces, bool WithCollider,
                                const std::shared_ptr<Material>& material) const;
};

} // namespace tw
