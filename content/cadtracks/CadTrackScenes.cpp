#include "content/cadtracks/CadTrackScenes.h"

#include "ballcourse/shell/BallCourseLayers.h"
#include "cadtracks/CreateControl.h"
#include "cadtracks/PseudoPrefabCr.h"
#include "cadtracks/SectionBuilder.h"
#include "cadtracks/sections/SecondTrackRun.h"
#include "content/ballcourse/CourseShell.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tw {

namespace {

// The section materials: 0 the colour atlas whose cells the UV points pick, 1 read by no step,
// 2 the spikes, 3 the main section's last group.
std::vector<std::shared_ptr<Material>> SectionMaterials(World& world) {
    Resources& resources = world.resources();
    return {resources.Load<Material>("Materials/ColourAtlas"), resources.Load<Material>("Materials/Beige"),
            resources.Load<Material>("Materials/SpikeMat"), resources.Load<Material>("Materials/Wood1")};
}

// The template builders read only their atlas, whose first cell (the flip platform's) is the accent
// of what the press moves.
std::vector<std::shared_ptr<Material>> TemplateMaterials(World& world) {
    return {world.resources().Load<Material>("Materials/TemplateAtlas")};
}

// A builder child of the sequencer, authored inactive so that it starts only when its turn comes.
template <class Builder>
Ref<Builder> AddBuilder(SceneObject& sequencer, const char* name,
                        const std::vector<std::shared_ptr<Material>>& materials) {
    auto child = SceneObject::Create(name);
    child->SetParent(&sequencer, false);
    child->SetActive(false);
    auto builder = child->AddComponent<Builder>();
    builder->Mat = materials;
    return builder;
}

Ref<SceneObject> Sequencer(const CourseShell& shell) {
    auto sequencer = SceneObject::Create("CreateControl");
    sequencer->AddComponent<CreateControl>()->LoadingText = shell.AddLoadingText("LOADING...");
    return sequencer;
}

// A trigger region of a box about `centre`.
struct CatchRegion {
    Vec3 centre;
    Vec3 size;
};

// The first track's start checkpoint stands in the cradle north of the drum, on the cradle's pad,
// where a ball that falls off the drum unkicked comes to rest. Regions that reach the same
// checkpoint: the space under the drum and south of it, with the basin that catches a ball thrown
// off the drum's south side, and the start flight that the drum's kick lands the ball on (the kick
// throws it over the cradle, so that it passes the checkpoint there).
constexpr Vec3 CradleCheckPoint(37.926f, -1.315f, 22.428f);
constexpr CatchRegion StartRegions[] = {
    {.centre = Vec3(38.05f, -2.24f, 21.40f), .size = Vec3(0.5f, 1.52f, 1.80f)},
    {.centre = Vec3(37.96f, -1.06f, 22.85f), .size = Vec3(0.2f, 0.2f, 0.6f)},
};

// The flipper table's checkpoint puts the ball back against the tongue's sill, on the table's second
// pad, where the ball thrown from the pocket comes to rest: spinning, it rolls along the sill and on
// by the rail behind the second flipper, and at rest the pad hops it over the sill. Its region, with
// no mark of its own, lies over the rail's diagonal, which the ball climbs after the hop, so that the
// run from the cradle to the finish falls into two stretches of 10 to 20 s.
constexpr Vec3 TableCheckPoint(40.406f, -2.040f, 22.03f);
constexpr CatchRegion TableRegion{.centre = Vec3(40.20f, -2.05f, 22.30f), .size = Vec3(0.2f, 0.2f, 0.3f)};

// A checkpoint trigger over `region` that puts the ball back at `putBack`, as a checkpoint there
// would; it has no mark of its own.
void AddCheckPointRegion(Vec3 putBack, const CatchRegion& region) {
    auto point = SceneObject::Create("CheckPoint");
    point->SetLayer(BallCourseLayers::CheckPoints);
    point->SetPosition(putBack);
    auto box = point->AddComponent<BoxCollider>();
    box->SetCenter(region.centre - putBack);
    box->SetSize(region.size);
    box->SetIsTrigger(true);
}

// A camera zone along the second track's flights, in the run's own coordinates (SecondTrackRun.h).
struct RunCameraZone {
    Vec3 centre;
    Vec3 offset;
};
constexpr RunCameraZone FlightCameraZones[] = {
    {.centre = Vec3(43.00f, -2.25f, 20.70f), .offset = Vec3(-0.71f, 0.08f, 1.63f)},
    {.centre = Vec3(42.40f, -2.41f, 20.70f), .offset = Vec3(-0.04f, 0.17f, 1.50f)},
    {.centre = Vec3(41.80f, -2.56f, 20.70f), .offset = Vec3(0.63f, 0.25f, 1.60f)},
    {.centre = Vec3(41.20f, -2.65f, 20.70f), .offset = Vec3(1.18f, 0.33f, 1.91f)},
    {.centre = Vec3(40.60f, -2.84f, 20.70f), .offset = Vec3(1.52f, 0.42f, 2.32f)},
};

} // namespace

void BuildCadTrack1(World& world) {
    // The ball starts just above the turning drum, over the pad of the panel on top, against the
    // panel's back stop; the drum's phase when the ball lands is that of the release of game time.
    const CourseShell shell = BuildCourseShell(
        world, {.start = Vec3(37.93f, -0.98f, 22.07f), .levelName = "L1", .nextScene = "CadTrack2"});
    // The start's own mark would float over the drum's panel, where no ball comes back.
    shell.firstCheckPoint->GetChild(0).SetActive(false);
    // Every ball lost is put back in the cradle, where it settles on the pad, also when a death
    // has left it spinning, and waits for the press that throws it over the cradle's wall onto the
    // start flight: a ball put back spinning on the flight itself would reach the first pipe at
    // another speed, and the pipe would throw it past the pocket. Unkicked, the ball falls into the
    // cradle by itself, and kicked too soon it waits in the basin south of the drum, from which
    // three presses put it back. Put back on the turning drum instead, it would land at whatever
    // phase the drum has then, and could roll off it again.
    const Ref<SceneObject> cradle = shell.AddCheckPoint(CradleCheckPoint);
    for (const CatchRegion& region : StartRegions) {
        AddCheckPointRegion(cradle->position(), region);
    }
    const Ref<SceneObject> sequencer = Sequencer(shell);
    AddBuilder<PseudoPrefabCr>(*sequencer, "PseudoPrefabCr", TemplateMaterials(world));
    AddBuilder<TestScr4>(*sequencer, "TestScr4", SectionMaterials(world));
    AddBuilder<TestScr5>(*sequencer, "TestScr5", SectionMaterials(world));

    // On the drum the camera comes in close from the south-west and above, so that it sees the pad
    // under the ball, the spikes below and the tower; on the start flight it stands straight south
    // of the groove, clear of its west rail and the tower; while the second pipe lifts the ball it
    // looks from the west, past the chute's end, and comes back behind the ball at the chute's top.
    shell.AddCameraZone(Vec3(37.93f, -1.05f, 22.07f), Vec3(0.3f, 0.3f, 0.4f), Vec3(-0.25f, -0.65f, 2.5f));
    // A ball in the cradle is seen from above and a little south-west, over the drum and past the
    // cradle's west wall; the zone lies low in the cradle, under the kicked ball's flight. The view
    // stays close to the drum's, so that the camera, which lags the ball dropping off the drum,
    // swings little and keeps it well inside the picture, clear of the hint and the buttons.
    shell.AddCameraZone(CradleCheckPoint, Vec3(0.16f, 0.1f, 0.12f), Vec3(0.2f, -0.3f, 2.8f));
    shell.AddCameraZone(Vec3(37.98f, -0.80f, 22.85f), Vec3(0.2f, 0.6f, 0.5f), Vec3(0.5f, 0.35f, 0.0f));
    shell.AddCameraZone(Vec3(37.98f, -1.00f, 23.30f), Vec3(0.2f, 0.4f, 0.3f), Vec3(-1.35f, 0.39f, 2.83f));
    shell.AddCameraZone(Vec3(37.90f, 0.10f, 23.10f), Vec3(0.4f, 0.4f, 0.3f), Vec3(0.0f, 0.0f, 0.0f));
    // Over the stepped run's hollow, where the ball waits on the pad, it looks down from a little
    // south, over the hollow's south wall.
    shell.AddCameraZone(Vec3(38.99f, -0.72f, 22.08f), Vec3(0.22f, 0.25f, 0.17f), Vec3(0.6f, 0.0f, 2.7f));
    // Over the pocket the camera stands nearly straight above the ball, so that neither the
    // pocket's south wall nor the run-out lane's hides it as it drops; on the run-out lane it
    // stays high and east of the ball and only a little south of it, looking down into the lane
    // steeply enough to see over the lane's south wall where the tray drops the ball; past that
    // wall it comes half way back, and at the gutter it comes back to a little above and east of
    // behind the ball. Each step between zones is small enough that the turning camera keeps the
    // ball in a portrait picture too.
    shell.AddCameraZone(Vec3(39.75f, -1.80f, 22.20f), Vec3(0.9f, 0.8f, 0.5f), Vec3(0.62f, 0.02f, 3.08f));
    shell.AddCameraZone(Vec3(40.30f, -2.85f, 20.73f), Vec3(0.4f, 0.5f, 0.4f), Vec3(2.93f, 3.22f, 3.05f));
    shell.AddCameraZone(Vec3(40.95f, -3.10f, 20.73f), Vec3(0.3f, 0.4f, 0.4f), Vec3(1.58f, 1.96f, 1.76f));
    shell.AddCameraZone(Vec3(41.40f, -3.10f, 21.30f), Vec3(0.5f, 0.4f, 0.3f), Vec3(0.23f, 0.7f, 0.52f));
    // Over the jump it goes east and high, so that it sees the landing lane under the court's edge.
    shell.AddCameraZone(Vec3(41.40f, -3.30f, 22.60f), Vec3(0.6f, 0.5f, 0.6f), Vec3(2.0f, 1.95f, 1.72f));
    AddCheckPointRegion(TableCheckPoint, TableRegion);
    // The finish stands at the end of the landing lane, before the planter.
    shell.AddFinish(Vec3(40.70f, -3.628f, 23.89f), Vec3(-1.0f, 0.0f, 0.0f));
}

void BuildCadTrack2(World& world) {
    const CourseShell shell = BuildCourseShell(
        world, {.start = Vec3(43.58f, -0.145f, 24.30f), .levelName = "L2", .nextScene = "Scene3"});
    const Ref<SceneObject> sequencer = Sequencer(shell);
    AddBuilder<PseudoPrefabCrL2>(*sequencer, "PseudoPrefabCrL2", TemplateMaterials(world));
    AddBuilder<L2Scr1>(*sequencer, "L2Scr1", SectionMaterials(world));
    AddBuilder<L2Scr2>(*sequencer, "L2Scr2", SectionMaterials(world));
    AddBuilder<L2Scr3>(*sequencer, "L2Scr3", SectionMaterials(world));
    AddBuilder<L2Scr4>(*sequencer, "L2Scr4", SectionMaterials(world));

    // Round the curve the camera looks down from the south-west onto the ledge's end and the
    // platforms below it, where the press is wanted; from the lower platform on it stands west of
    // the ledge and low, so that it sees the ball roll through the covered chute under its roof.
    shell.AddCameraZone(Vec3(45.0f, -0.30f, 24.20f), Vec3(0.6f, 0.5f, 0.6f), Vec3(-1.1f, 0.3f, 1.3f));
    // Over the pocket it stands high and a little south-west, looking down past the pocket's south
    // wall at the waiting ball and on to the platform and the chute east of it.
    shell.AddCameraZone(Vec3(44.85f, -0.76f, 23.55f), Vec3(0.75f, 0.3f, 0.45f), Vec3(0.15f, 0.15f, 2.95f));
    shell.AddCameraZone(Vec3(45.4f, -1.15f, 23.05f), Vec3(0.6f, 0.4f, 0.5f), Vec3(-1.9f, -0.3f, 2.3f));
    // Along the terrace it looks down from high over its north end, over the east balustrade, at
    // the ball that rolls along the west one; over the ramp it stands east of the ball and above,
    // clear of the ramp's walls, and looks west along the ramp to the lip and the wedge beyond.
    const Vec3 ramp = SecondTrackRampOffset;
    shell.AddCameraZone(Vec3(43.50f, -2.15f, 21.15f), Vec3(0.5f, 0.4f, 1.1f), Vec3(-0.3f, 1.1f, 1.9f));
    shell.AddCameraZone(Vec3(43.35f, -2.20f, 20.70f) + ramp, Vec3(0.5f, 0.3f, 0.4f), Vec3(-1.4f, 0.0f, 2.0f));
    // A checkpoint on the ramp's pad, where the ball waits for the press.
    shell.AddCheckPoint(Vec3(43.16f, -2.245f, 20.845f) + ramp);
    // Down the flights it turns round the south of the ball in steps of about 19 degrees, small
    // enough for the turning camera to keep the ball in a portrait picture, rising a little, until
    // over the groove it stands high and east, looking west along the groove past the drum (south)
    // to the catch (north); on the catch it moves south of the ball, so that the catch's wall stays
    // behind the ball.
    const Vec3 run = SecondTrackRunOffset;
    for (const RunCameraZone& zone : FlightCameraZones) {
        shell.AddCameraZone(zone.centre + run, Vec3(0.3f, 0.5f, 0.5f), zone.offset);
    }
    shell.AddCameraZone(Vec3(39.35f, -3.30f, 20.70f) + run, Vec3(0.5f, 0.4f, 0.4f), Vec3(1.7f, 0.5f, 2.8f));
    shell.AddCameraZone(Vec3(38.90f, -3.62f, 21.45f) + run, Vec3(0.7f, 0.4f, 0.5f), Vec3(1.7f, -0.2f, 2.9f));
    // The finish stands in the channel of the blocks past the flip platform.
    shell.AddFinish(Vec3(37.316f, -4.07f, 21.5f) + run, Vec3(-1.0f, 0.0f, 0.0f));
}

} // namespace tw
