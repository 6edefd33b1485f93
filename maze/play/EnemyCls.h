#pragma once

// One enemy of the maze game: a procedural figure 1 unit high (a square base slab, a head that
// widens upwards, two flat bar eyes) standing on the maze path, its mover, its head's turning and
// trailing, its knock-out detector (layer 17) and the blinking of its two body parts. The scene
// controller creates it as a plain object, hands over the materials and the explosion, calls
// CreatGo once and then sets up the mover. The scene objects belong to the scene; the materials
// and the explosion are shared.

#include "engine/audio/AudioSource.h"
#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"
#include "engine/render/Material.h"
#include "maze/play/CharacterEnemyMovement.h"
#include "maze/play/EnemyMonoControlCls.h"
#include "maze/play/ExplosionParticleSc2r.h"

#include <memory>
#include <optional>
#include <span>

namespace tw {

class EnemyCls {
public:
    // Inset of a face's inner quad from its edges (a negative offset shrinks).
    static constexpr float FaceBorderOffset = -0.04f;

    // Builds the figure and its components; BlinkAS may be empty.
    void CreatGo(const Ref<AudioSource>& BlinkAS);

    // A square frustum standing on y = 0: half-width BotRad at the bottom, TopRad at height Ht,
    // each of its six faces a bordered quad (UV (0.5, 0.5) inside, (0, 0) on the border).
    static Mesh TrapezoidLike3dMesh(float TopRad, float BotRad, float Ht);
    // One bordered quadrilateral facing RefNormal; none unless V3V holds exactly 4 points.
    static std::optional<Mesh> MeshBorderedPlane(std::span<const Vec3> V3V, Vec3 RefNormal,
                                                 float BorderOffset);

    Ref<SceneObject> MainGo;
    Ref<SceneObject> TopHeadGO; // never set
    Ref<SceneObject> BotHeadGO; // never set
    Ref<SceneObject> LeftEye;
    Ref<SceneObject> RightEye;
    float MainRad = 0.5f;
    std::shared_ptr<Material> BWMat;
    std::shared_ptr<Material> EnemyEyesMat;
    std::shared_ptr<Material> TransparentMat;
    Ref<CharacterEnemyMovement> CharMovRef;
    Ref<SceneObject> DetectorGO;
    bool IsExisting = false; // not read
    Ref<EnemyMonoControlCls> EMCC;
    Ref<EnemyMatControlCls> MatCont;
    Ref<EnemyMatControlCls> MatCont2;
    Ref<ExplosionParticleSc2r> ExplosionScr;

private:
    // A named object holding a mesh and its renderer, at a local position under the body root.
    Ref<SceneObject> BodyPart(const char* name, Mesh mesh, Vec3 position);
    Ref<EnemyMatControlCls> AddBlink(SceneObject& part, const Ref<AudioSource>& BlinkAS);
    Ref<SceneObject> Eye(float side, SceneObject& head);
};

} // namespace tw
