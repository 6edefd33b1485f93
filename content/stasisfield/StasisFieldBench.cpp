/*
 * Builds a small scene of floor, ghost, camera and light, and keeps one stasis field running in
 * it. The component on the ghost creates the field in Start and steps it from Update, as the field
 * is a plain shared object that the component owns. Update releases the field when it is off and
 * the game time has reached nextRelease_, and sets that time anew when a show ends.
 */
#include "content/stasisfield/StasisFieldBench.h"

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "maze/play/IcosahedronControlCls.h"
#include "maze/play/StasisDetectorCls.h"

#include <memory>
#include <string>
#include <string_view>

namespace tw {

namespace {

constexpr Vec3 GhostAt{0.0f, 0.75f, 0.0f};
// The first release, and the pause between a show's end and the next, in game seconds.
constexpr float FirstRelease = 0.3f;
constexpr float Pause = 1.0f;
constexpr int StasisDetectorLayer = 19;

Ref<SceneObject> Shown(World& world, std::string name, PrimitiveType type, std::string_view material) {
    auto o = SceneObject::Create(std::move(name));
    o->AddComponent<MeshFilter>(std::make_shared<Mesh>(MakePrimitiveMesh(type)));
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(
        world.resources().Load<Material>(std::string(material)));
    return o;
}

Ref<AudioSource> Sound(World& world, SceneObject& holder, std::string_view clip, bool hum) {
    auto source = holder.AddComponent<AudioSource>();
    source->SetClip(world.resources().Load<AudioClip>(std::string(clip)));
    // One flag sets both: the hum loops and plays on awake, while the other clips do neither.
    source->SetLoop(hum);
    source->SetPlayOnAwake(hum);
    return source;
}

// Builds the field on the stand-in ghost as the ghost does, then releases and steps it.
class StasisFieldBenchScr final : public ComponentOf<StasisFieldBenchScr> {
public:
    void Start() override {
        World& world = World::Current();
        SceneObject& ghost = object();
        field_ = std::make_shared<IcosahedronControlCls>();
        // Materials and sources are handed over before Init and the creating calls. MainGO is used
        // right after those calls, so it has to exist by then.
        field_->PanelMat = world.resources().Load<Material>("Materials/Maze/Stasis1");
        field_->PanelMat2 = world.resources().Load<Material>("Materials/Maze/Stasis2");
        field_->AS = Sound(world, ghost, sounds::StasisHum, true);
        field_->ASPop = Sound(world, ghost, sounds::Pop, false);
        field_->ASPanel = Sound(world, ghost, sounds::PanelClick, false);
        field_->Init();
        field_->UpdateMovingPoins();
        field_->CreateTriangles();
        field_->CreatePentagons();
        field_->MainGO->SetPosition(ghost.position());
        field_->MainGO->SetParent(&ghost, true);

        auto detector = SceneObject::Create("StasisDetectorGO");
        detector->SetLayer(StasisDetectorLayer);
        auto trigger = detector->AddComponent<SphereCollider>();
        trigger->SetRadius(IcosahedronControlCls::OuterRadius);
        trigger->SetIsTrigger(true);
        detector->AddComponent<StasisDetectorCls>();
        // Half a unit above the ghost, at height 1.25, which is also the point the camera looks
        // at.
        detector->SetPosition(ghost.position() + Vec3::Up() * 0.5f);
        detector->SetParent(field_->MainGO.get(), true);
        nextRelease_ = FirstRelease;
    }

    void Update() override {
        const float now = World::Current().time().time;
        if (field_->Mode == IcosahedronControlCls::Off && now >= nextRelease_) {
            field_->MainGO->SetActive(true);
            field_->ActivateIcos();
        }
        // Read after a possible release, so that a show begun in this frame already counts as
        // showing.
        const bool wasShowing = field_->Mode != IcosahedronControlCls::Off;
        field_->UpdateCall();
        // Only the change from showing to off sets the next time. Setting it in each frame spent
        // off would push the release ahead for ever. A show that ends at 5.0 is followed by a
        // release in the first frame at or after 6.0.
        if (wasShowing && field_->Mode == IcosahedronControlCls::Off) {
            nextRelease_ = now + Pause;
        }
    }

private:
    std::shared_ptr<IcosahedronControlCls> field_;
    float nextRelease_ = 0.0f;
};

} // namespace

void BuildStasisFieldBench(World& world) {
    // Fifty physics steps per game second.
    world.time().fixedDeltaTime = 0.02f;
    auto floor = Shown(world, "Floor", PrimitiveType::Plane, "Materials/Maze/Platform");
    floor->SetLocalScale({3.0f, 1.0f, 3.0f});
    auto ghost = Shown(world, "GhostGO", PrimitiveType::Sphere, "Materials/Maze/Ghost");
    // Placed before the component is added, since Start reads this position for both the field and
    // the detector.
    ghost->SetPosition(GhostAt);
    ghost->AddComponent<StasisFieldBenchScr>();

    auto eye = SceneObject::Create("Main Camera");
    auto camera = eye->AddComponent<Camera>();
    camera->SetFieldOfView(50.0f);
    camera->SetShadowDistance(20.0f);
    eye->SetPosition({0.0f, 5.0f, -8.5f});
    eye->LookAt(GhostAt + Vec3::Up() * 0.5f);
    auto sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->SetEulerAngles({50.0f, -30.0f, 0.0f});
}

} // namespace tw
