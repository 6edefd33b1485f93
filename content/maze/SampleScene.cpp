/*
 * Assembles the whole maze scene in one pass. The controller is created first, and the materials,
 * sounds, camera, detectors, effects and templates made after it are stored in its fields. Order
 * counts where one part reads a field that an earlier part filled: the explosions take their
 * sounds and the enemies' materials from the controller, so both must be there by then. The
 * interface is built last, on the filled controller. Nothing here starts a sound or builds a
 * level; the code only creates objects and connects them.
 */
#include "content/maze/SampleScene.h"

#include "content/maze/GemMesh.h"
#include "content/maze/MazeInterface.h"
#include "content/maze/MazeLook.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "maze/play/ExplosionParticleSc2r.h"
#include "maze/play/GameWorld.h"
#include "maze/play/RewardedAdScr2.h"
#include "maze/play/StasisDetectorCls.h"
#include "maze/play/TargetAndMoveRoutin2e.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

namespace {

// The camera closes 1 / (100 - value) of its gap per physics step: 90 gives a tenth.
constexpr float CameraFollow = 90.0f;
const Vec3 CameraOffset{0.0f, 7.0f, -2.0f};
// Touching enemies on a deck above needs 0.75; 0.5 reaches only the ghost's own level.
constexpr float GhostDetectorRadius = 0.5f;
// The field's outer corners lie at radius 3.
constexpr float StasisDetectorRadius = 3.0f;
// The ghost's detector takes its layer from GameWorld, but this one is a plain number here, so a
// layer rule elsewhere that concerns the stasis field must use the same 19.
constexpr int StasisDetectorLayer = 19;
// An explosion with N particles shrinks for about 16 / N seconds.
constexpr int ExplosionParticles = 16;
// A particle's size at scale 1: the effect scales particles up to half its largest size of 4.
constexpr float ParticleSize = 0.22f;

std::shared_ptr<Material> Mat(World& world, std::string_view path) {
    return world.resources().Load<Material>(path);
}

// Each sound gets its own child object and source, so two effects can sound at once and each keeps
// its own volume and loop flag. Only the stasis hum and the music pass true for loop.
Ref<AudioSource> Sound(SceneObject& holder, World& world, std::string_view name, std::string_view clip,
                       bool loop = false) {
    auto o = SceneObject::Create(std::string(name));
    o->SetParent(&holder, false);
    auto source = o->AddComponent<AudioSource>();
    source->SetClip(world.resources().Load<AudioClip>(clip));
    source->SetLoop(loop);
    return source;
}

// Builds one effect: an object with sixteen small cubes as children, and the component that drives
// them. The cubes share one mesh and one material, so a change to either shows on all of them.
Ref<SceneObject> Explosion(const std::string& name, const std::shared_ptr<Material>& material,
                           const Ref<AudioSource>& sound) {
    auto o = SceneObject::Create(name);
    // The particle size is baked into the corners, not set as the object's scale, because the
    // effect drives that scale itself. A corner coordinate of 0.5 becomes 0.11 here, and at the
    // effect's largest scale of 2 it is drawn at 0.22.
    Mesh cube = MakePrimitiveMesh(PrimitiveType::Cube);
    std::vector<Vec3> corners = cube.vertices();
    for (Vec3& v : corners) {
        v = v * ParticleSize;
    }
    cube.SetVertices(std::move(corners));
    // Bounds are refreshed once the corners have moved, so that they fit the shrunken cube.
    cube.RecalculateBounds();
    // The cube is moved from here, so it must not be used below this line; the particles hold the
    // shared mesh.
    auto mesh = std::make_shared<Mesh>(std::move(cube));
    for (int i = 0; i < ExplosionParticles; ++i) {
        auto particle = SceneObject::Create(name + "Particle");
        particle->AddComponent<MeshFilter>(mesh);
        particle->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        particle->SetParent(o.get(), false);
    }
    o->AddComponent<ExplosionParticleSc2r>()->ASource = sound;
    return o;
}

// A trigger sphere reports overlaps without pushing anything away. It does nothing about them by
// itself: the caller adds the component that reacts.
Ref<SceneObject> Detector(const std::string& name, float radius, int layer) {
    auto o = SceneObject::Create(name);
    auto sphere = o->AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(true);
    o->SetLayer(layer);
    return o;
}

} // namespace

void BuildSampleScene(World& world) {
    auto controllerObject = SceneObject::Create("GameWorld");
    auto gw = controllerObject->AddComponent<GameWorld>();

    gw->PlatformMat = Mat(world, "Materials/Maze/Platform");
    for (std::size_t i = 0; i < gw->MatV.size(); ++i) {
        // Material names count from 1 and the array from 0, so MatV[0] is Level1. A longer array
        // needs one more material for each added entry.
        gw->MatV[i] = Mat(world, "Materials/Maze/Level" + std::to_string(i + 1));
    }
    gw->OverpassMat = Mat(world, "Materials/Maze/Overpass");
    gw->WallColMat = Mat(world, "Materials/Maze/Atlas");
    // The ghost shows through a bridge deck that hides it, so the player never loses it.
    gw->MatForGhost = Mat(world, "Materials/Maze/Ghost");
    // The flag belongs to the material, not to a renderer, so everything drawn with this material
    // object shows through.
    gw->MatForGhost->SetShowsThrough(true);
    gw->EyeWhiteMat = MakeGhostEyeMaterial();
    gw->EyeWhiteMat->SetShowsThrough(true);
    // So do the enemies that hunt it.
    gw->EnemyEyeMat = Mat(world, "Materials/Maze/EnemyEye");
    gw->EnemyEyeMat->SetShowsThrough(true);
    for (std::size_t k = 0; k < gw->EnemyMat.size(); ++k) {
        // MakeEnemyMaterial clamps its index to 0 to 3. A fifth enemy would get its own material
        // and name, but the fourth one's colour.
        gw->EnemyMat[k] = MakeEnemyMaterial(static_cast<int>(k));
        gw->EnemyMat[k]->SetShowsThrough(true);
    }
    gw->TransparentMaterial = Mat(world, "Materials/Maze/Transparent");
    gw->StasisMat = Mat(world, "Materials/Maze/Stasis1");
    gw->StasisMat2 = Mat(world, "Materials/Maze/Stasis2");

    // Ten effects and the music, heard the same everywhere.
    auto audio = SceneObject::Create("Audio");
    gw->BlinkAS = Sound(*audio, world, "BlinkAS", sounds::Blink);
    gw->ASDiamond = Sound(*audio, world, "ASDiamond", sounds::Gem);
    gw->ASExplosion = Sound(*audio, world, "ASExplosion", sounds::Explosion);
    gw->ASSwoosh = Sound(*audio, world, "ASSwoosh", sounds::Swoosh);
    gw->ASSwooshFOrIn = Sound(*audio, world, "ASSwooshFOrIn", sounds::SwooshIn);
    gw->EnemyBlinkSound = Sound(*audio, world, "EnemyBlinkSound", sounds::EnemyBlink);
    gw->ASStasisField = Sound(*audio, world, "ASStasisField", sounds::StasisHum, true);
    gw->ASStasisField->SetVolume(0.0f); // the field raises its hum while it shows
    gw->ASPanel = Sound(*audio, world, "ASPanel", sounds::PanelClick);
    gw->ASPop = Sound(*audio, world, "ASPop", sounds::Pop);
    gw->EnemyExplode = Sound(*audio, world, "EnemyExplode", sounds::EnemyExplode);
    // The source starts out with the first track. The same track is also entry 0 of MusicClips
    // below, so the list is complete when tracks are switched.
    gw->ASMusic = Sound(*audio, world, "ASMusic", sounds::MazeMusic[0], true);
    // The controller's array sets the count, so MazeMusic must have at least as many entries as
    // MusicClips.
    for (std::size_t i = 0; i < gw->MusicClips.size(); ++i) {
        gw->MusicClips[i] = world.resources().Load<AudioClip>(sounds::MazeMusic[i]);
    }

    auto eye = SceneObject::Create("Main Camera");
    auto camera = eye->AddComponent<Camera>();
    camera->SetFieldOfView(60.0f);
    camera->SetShadowDistance(30.0f);
    camera->SetHazeHalfDistance(90.0f);
    eye->AddComponent<AudioListener>();
    auto follow = eye->AddComponent<TargetAndMoveRoutin2e>();
    // The same rate on all three axes: a gap of 10 shrinks to 9, then to 8.1, and about a third of
    // it is left after ten physics steps.
    follow->CamMovementAddVelocity = Vec3::One() * CameraFollow;
    follow->PosOffset = CameraOffset;
    eye->SetPosition({120.0f, 8.0f, 110.0f});
    gw->MainCam = eye;

    auto sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->SetEulerAngles({55.0f, -35.0f, 0.0f});

    // Both detectors are separate objects with no parent, and the controller gets a reference to
    // each. The collider is in place before the component that reacts to it is added.
    auto ghostDetector = Detector("MainCharDetector", GhostDetectorRadius, GameWorld::GhostDetectorLayer);
    ghostDetector->AddComponent<MainCharDetectorCls>();
    gw->MainCharDetectorGO = ghostDetector;
    auto stasisDetector = Detector("StasisDetector", StasisDetectorRadius, StasisDetectorLayer);
    stasisDetector->AddComponent<StasisDetectorCls>();
    gw->StasisDetectorGO = stasisDetector;

    // The sound is read from the controller's field at this moment, so the effects must be built
    // after the sounds; a source assigned later would not reach them.
    gw->ExplosionGO = Explosion("GhostExplosion", Mat(world, "Materials/Maze/Ghost"), gw->ASExplosion);
    for (std::size_t k = 0; k < gw->EnemyExplosionGO.size(); ++k) {
        // Each explosion wears its enemy's own material object, so its particles match the body's
        // colours and show through a bridge deck as the enemy does.
        gw->EnemyExplosionGO[k] =
            Explosion("EnemyExplosion" + std::to_string(k + 1), gw->EnemyMat[k], gw->EnemyExplode);
    }

    auto gem = SceneObject::Create("Gem");
    gem->AddComponent<MeshFilter>(std::make_shared<Mesh>(MakeGemMesh()));
    gem->AddComponent<MeshRenderer>()->SetSharedMaterial(Mat(world, "Materials/Maze/Gem"));
    // Inactive, so the template itself does not appear in the scene.
    gem->SetActive(false);
    gw->GemPF = gem;

    auto advert = SceneObject::Create("AdGO");
    // The advert object and the controller refer to each other: GWO leads back to the controller,
    // and AdGO below leads here.
    advert->AddComponent<RewardedAdScr2>()->GWO = controllerObject;
    gw->AdGO = advert;

    // Kept last, so the interface is built on a controller that already has its sounds, camera and
    // other objects.
    BuildMazeInterface(*gw, *controllerObject);
}

} // namespace tw
