#pragma once

// The player's ghost of the maze game, built procedurally: a dome for the head, a skirt hanging
// from it that sways behind the moving ghost, a cover closing the skirt's bottom, and two eyes,
// all 1 unit tall and wide with the origin at the ghost's feet. It creates its movement on the
// maze graph, its status record, the two blink controllers of dome and skirt and the stasis field,
// and every frame it moves the skirt and runs the field.
//
// A plain object owned by the scene controller, which calls the constructor, then CreateTop,
// CreateBottom, CreateEye and CreateStasisF (handing over materials and sounds between them), then
// AnimateCalls every frame and ActivateStasisField when the player fires. The scene objects belong
// to the scene; the input object and the graph are shared references; the field is owned here.

#include "engine/audio/AudioSource.h"
#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/render/Material.h"
#include "maze/play/CharacterMainMovement.h"
#include "maze/play/MaterialController.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace tw {

class ControlClass;
class IcosahedronControlCls;
class MNodeColl;

// Rings of points, MA[ring][point]; each ring is closed.
using GhostRings = std::vector<std::vector<Vec3>>;
// MVAddress[ring][point]: the vertex index of a ring point.
using RingAddress = std::vector<std::vector<int>>;

class GhostCls {
public:
    // Points of every ring of dome and skirt.
    static constexpr int Sectors = 16;
    // The whole-number sector angle of the dome and the swaying rim: 360 / 16 gives 22, not 22.5,
    // so the closing sector spans 30 degrees.
    static constexpr int WholeSectorDegrees = 360 / Sectors;

    GhostCls(ControlClass& CUIV, const MNodeColl& MNCV);
    ~GhostCls();
    GhostCls(const GhostCls&) = delete;
    GhostCls& operator=(const GhostCls&) = delete;

    // The dome; needs MatForGhost, SMo and BlinkAS.
    void CreateTop();
    // The skirt and the bottom cover; needs CreateTop first.
    void CreateBottom();
    // Both eyes; returns the left one. The arguments have no effect.
    Ref<SceneObject> CreateEye(float EyeRad = 0.0f, float XMult = 1.0f, float YMult = 1.0f);
    // The stasis field; needs the three field sounds and StasisMat, StasisMat2.
    void CreateStasisF();
    // Every frame: the trailing point, the skirt's sway and the field's step.
    void AnimateCalls();
    // Releases the field, unless the ghost is down or a show is running.
    void ActivateStasisField();
    // Status 1 (down). No caller in the game.
    void DEDInitiate();
    void UpdateChasePt();
    void WaveBot();

    // The kernel's operations, as the ghost's own helpers.
    static Vec3 RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3, float RotationInDeg);
    static bool VectSameDir(Vec3 V1, Vec3 V2, double Tolerance);
    static bool IsEq(float V1, float V2, float tolerance);
    static float GetAngleToCreateArc(float Radius, float ArcLength);
    static std::vector<Vec2> CalculateUVs(std::span<const Vec3> V3Var1, Vec3 NormalDir, float UVUnitLength);
    // The ring stitcher: one closed strip of triangles between every pair of neighbouring rings.
    static Mesh CrMLayeredPolygonClose(const GhostRings& MA, int NoOfVInC, std::span<const int> NoOfVInR,
                                       RingAddress& MVAddress);

    std::vector<Vec3> BotVerts;
    std::vector<Vec3> BotCovVerts;
    RingAddress BotMVAddress;
    RingAddress BotCovMVAddress;
    RingAddress EyeMVAddress;
    std::vector<Vec3> EyeVerts;
    std::vector<Vec3> EyeVertsR;
    std::shared_ptr<Mesh> BotMeshRef;
    std::shared_ptr<Mesh> BotCovMeshRef;
    std::shared_ptr<Mesh> EyeMeshRef;
    std::shared_ptr<Mesh> EyeMeshRefR;
    float FlV1 = 0.0f;
    float FlV2 = 0.0f;
    float OffsetV = 0.0f;
    float OffsetV2 = 0.0f;
    // The skirt's object: it stands at the ghost's position; the camera follows it.
    Ref<SceneObject> GO;
    Ref<SceneObject> GOTop;
    Ref<SceneObject> GOBotCover;
    int NoOfSectorsTop = 0;
    int NoOfSectorsBot = 0;
    int NoOfSectorsTopVert = 0;
    int NoOfSectorsBotVert = 0;
    std::array<Vec3, Sectors> TopToBotConnV3{};
    float HeadShapeMultiplier = 0.0f; // not read
    float MainRad = 0.0f;
    float Ht = 0.0f;
    // The trailing point: it follows the ghost horizontally with a lag, at the ghost's height.
    Vec3 ChasePt{};
    float ChaseDivisor = 0.0f;
    Vec3 CentToChasePt{};
    // The centre of the skirt's rim, local to the root.
    Vec3 BotCentPt{};
    Vec3 GhostCentPt{};
    Ref<SceneObject> GhostGO;
    int WaveStrength = 0;
    Vec3 OffsetV3ForWave{};
    Vec3 NormV3{};
    Vec3 VV3{};
    Vec3 OffBaseV3{};
    float AngV1 = 0.0f;
    Vec3 VV1{};
    Vec3 VV2{};
    Vec3 LocalCenter{};
    std::array<Vec3, Sectors> TopOfBottomReferencePts{};
    std::shared_ptr<Material> MatForGhost;
    std::shared_ptr<Material> EyeWhiteMat;
    std::shared_ptr<Material> EyeBlackMat;
    std::shared_ptr<Material> TransparenMat;
    std::shared_ptr<Material> StasisMat;
    std::shared_ptr<Material> StasisMat2;
    Ref<CharacterMainMovement> CMM;
    Ref<SceneObject> DetectorGO;
    Ref<MaterialController> MatCont;
    Ref<MaterialController> MatCont2;
    Ref<AudioSource> BlinkAS;
    Ref<AudioSource> ASStasisField;
    Ref<AudioSource> ASPanel;
    Ref<AudioSource> ASPop;
    // The ghost's status, shared with the blink controllers and the scene controller.
    std::shared_ptr<MainCharStatusMonitor> SMo;
    std::shared_ptr<IcosahedronControlCls> IcoC;

private:
    // A child object of the given parent holding a mesh and its renderer.
    Ref<SceneObject> MeshObject(const char* name, std::shared_ptr<Mesh> mesh,
                                const std::shared_ptr<Material>& mat, SceneObject& parent);
    Ref<MaterialController> AddBlink(SceneObject& part, const Ref<AudioSource>& sound);
};

} // namespace tw
