#pragma once

// The stasis field: a spherical shell of 20 hexagons and 12 pentagons around the ghost, the faces
// and cut-off corners of an icosahedron whose corners are cut a quarter of the way along every
// edge. Outer corners lie at radius 3 (world units, at scale 1), inner faces at 2.8. The shell is
// built once per level and plays a timed show at each release: it grows, its hexagons jump out
// and spin for 2 s, snap back one by one as their spin lines them up, and the shell shatters.
//
// A plain object owned by the ghost, which builds it (Init, UpdateMovingPoins, CreateTriangles,
// CreatePentagons), releases it (ActivateIcos) and steps it once a frame (UpdateCall). The root
// MainGO and its 32 panels belong to the scene; the shell keeps handles to them.

#include "engine/audio/AudioSource.h"
#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"
#include "geometry/foundations/poses/PosDir.h"
#include "maze/play/PanelMovement.h"
#include "maze/play/RandomRotMovementIco.h"

#include <array>
#include <memory>
#include <vector>

namespace tw {

class Material;

class IcosahedronControlCls {
public:
    // The show's modes, with their stored values.
    enum ShowMode : int {
        Off = 0,
        Grow = 1,
        PanelsOut = 2,
        ReturnOneByOne = 3,
        WaitForLast = 4,
        Shatter = 5,
    };

    static constexpr int HexagonCount = 20;
    static constexpr int PentagonCount = 12;
    static constexpr float OuterRadius = 3.0f;
    static constexpr float InnerRadius = 2.8f;

    // A panel outline, its corners in order, and the mesh of its last drawing.
    class Shapes {
    public:
        // A panel between InRad and OutRad about OriginPt: the outline projected from the centre
        // onto two planes of normal NormalDir, as a new scene object "Shape" with the material
        // MatV, at the origin without rotation. OPD receives the outer plane.
        Ref<SceneObject> DrawPanel(Vec3 OriginPt, Vec3 NormalDir, float OutRad, float InRad,
                                   std::shared_ptr<Material> MatV, PosDi2r& OPD);
        // Another such panel, with a copy of the mesh drawn last: panels of one kind share their
        // outline, so drawing it again would give that very mesh, at the cost of a triangulation.
        Ref<SceneObject> CopyPanel(std::shared_ptr<Material> MatV);
        // The same mesh without a scene object; its vertices.
        std::vector<Vec3> DrawPanelMeshVOnly(Vec3 OriginPt, Vec3 NormalDir, float OutRad, float InRad,
                                             const std::shared_ptr<Material>& MatV, PosDi2r& OPD);

        std::vector<Vec3> Pts;
        // Not used.
        std::vector<int> NNMap;
        std::shared_ptr<Mesh> RetMesh;

    protected:
        explicit Shapes(std::size_t corners) : Pts(corners) {}

    private:
        void BuildMesh(Vec3 OriginPt, Vec3 NormalDir, float OutRad, float InRad, PosDi2r& OPD);
        Ref<SceneObject> PanelOf(std::shared_ptr<Material> MatV) const;
    };
    // The hexagon outline (6 corners) shared by all hexagon panels.
    class Tri final : public Shapes {
    public:
        Tri() : Shapes(6) {}
        float MaxSideLength = 0.0f; // not used
    };
    // The pentagon outline (5 corners) shared by all pentagon panels.
    class Pent final : public Shapes {
    public:
        Pent() : Shapes(5) {}
        float MaxSideLength = 0.0f; // not used
    };

    // ---- the build, once per level, in this order ----
    void Init();
    void UpdateMovingPoins();
    void CreateTriangles();
    void CreatePentagons();

    // The release: from mode 0 to 1; in any other mode nothing happens (a release during a show is
    // lost).
    void ActivateIcos();
    // One frame of the show.
    void UpdateCall();

    // The breathing variant of the cut distance: moves MVDist and reshapes every panel. No caller
    // in the game.
    void UpdateEssentialMovPt();
    // Segment P1-P2 against a plane: true when they cross within the segment, or (IntPt = P1) when
    // the segment runs within 1e-6 of parallel. IntPt is the crossing of the whole line. No caller
    // in the game.
    static bool LineSegmentPlaneInt(Vec3 P1, Vec3 P2, const PosDi2r& NormalPD, Vec3& IntPt);

    // ---- fields ----
    float GoldRa = 1.618034f;
    // The icosahedron's corners; every edge is 2 long.
    std::array<Vec3, 12> BaseVertices{};
    // Cut points: (v, slot) lies on an edge leaving corner v, MVDist from it.
    std::array<std::array<Vec3, 5>, 12> MovingPts{};
    // The 30 unit edge directions; (i, j) is edge 2i + j.
    std::array<std::array<Vec3, 2>, 15> Dirs{};
    // Unit directions from the centre to the 20 face centroids.
    std::array<Vec3, 20> TriangleCenterDirs{};
    int Mode = Off;
    float MVDist = 0.5f;
    // The root of the shell: parent of every panel and of the stasis detector.
    Ref<SceneObject> MainGO;
    Tri Tr;
    std::shared_ptr<Material> PanelMat;
    std::shared_ptr<Material> PanelMat2;
    Ref<SceneObject> TR; // not used
    // The hexagon panels TR0 ... TR19, panel k on face k.
    std::array<Ref<SceneObject>, HexagonCount> TRk;
    Pent PentV;
    // The pentagon panels PentV0 ... PentV11, panel k on corner k.
    std::array<Ref<SceneObject>, PentagonCount> PentVk;
    std::vector<Vec3> NormV; // not used
    // Step of the cut distance in the breathing variant.
    float MPIncr = 0.01f;
    float ScaleSpeed = 0.5f; // written at each release, not read
    // The hexagons' movers, index = panel number.
    std::array<Ref<PanelMovement>, HexagonCount> PMo;
    Ref<RandomRotMovementIco> MainRotRef;
    // The mode in which the previous UpdateCall began.
    int FromMode = Off;
    bool PanelsArePoped = false;
    // Game seconds of the last release.
    float ActivationTime = 0.0f;
    float TLengthActive = 5.0f; // not read
    // Game seconds of the last return.
    float PopInTime = 0.0f;
    std::array<bool, HexagonCount> TriIsPopedIn{};
    // The next hexagon allowed to return, 0 to 20.
    int PanelToPOpIn = 0;
    // Spin angle (degrees) of that hexagon before and after this frame's step.
    float PrevRotV = 0.0f;
    float UpdatedRotV = 0.0f;
    bool GoPopInV = false; // not read
    // Game seconds at which the shatter began.
    float TurnOffTimer = 0.0f;
    // The hum (its volume and pitch follow the show), the click of a returning panel and the pop
    // of the shatter. Handed over by the ghost; any may be empty.
    Ref<AudioSource> AS;
    Ref<AudioSource> ASPanel;
    Ref<AudioSource> ASPop;

private:
    // The cut point of corner v towards its neighbour w at the current MVDist.
    Vec3 CutPoint(int v, int w) const;
    void HexagonOutline();
    void PentagonOutline();
    void StepAllMovers();
    void StepGrow(float dt, float now);
    void StepPanelsOut(float now);
    void StepReturnOneByOne(float now);
    void StepShatter(float dt, float now);
    void SetHumVolume();
};

} // namespace tw
