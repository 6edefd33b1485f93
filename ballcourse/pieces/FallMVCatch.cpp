/*
 * Builds a fall shaft from one entry pose. The way in decides two things, the shaft's level axes
 * in BumpAx and the catcher's entry point MWInPt, and the walls, the catcher and the spikes are
 * then placed from these two, so they must be settled first. The catcher is defined last but one
 * and supplies the unit's exit pose.
 */
#include "ballcourse/pieces/FallMVCatch.h"

#include "ballcourse/pieces/StandardShapes.h"
#include "engine/core/Quat.h"
#include "geometry/foundations/maths/MiscFunctions.h"

namespace tw {

namespace {

constexpr float SideOffset = 0.1f;
constexpr float StraightAhead = 0.2f;
constexpr float StraightDrop = 0.6f;
constexpr float CatcherWidth = 0.15f;
constexpr float CatcherDoorHeight = 0.3f;
constexpr float CatcherTravel = 0.15f;
constexpr float SpikeSetBack = 0.02f;
constexpr float SpikeBaseDepth = 0.1f;

// One wall: its centre from the catcher's entry point along the shaft's axes, and its size along
// the wall's own x (the shaft's XX), y (up) and z (across).
struct WallPlacement {
    float alongXX;
    float alongZZ;
    float up;
    Vec3 scale;
};

// The walls in the order front, back, left, right for each way in.
struct ShaftWalls {
    WallPlacement front;
    WallPlacement back;
    WallPlacement left;
    WallPlacement right;
};

// Centred 0.52 up, a tall side covers heights 0.02 to 1.02 above the catcher's entry point; the
// lip, centred at -0.03, covers only -0.04 to -0.02.
constexpr Vec3 SideWallTall{0.15f, 1.0f, 0.01f};
constexpr Vec3 SideWallLip{0.15f, 0.02f, 0.01f};
// This wall spans heights 0.575 to 1.025, which leaves the way forward open beneath it while it
// still stops a ball arriving 0.6 up.
constexpr WallPlacement FrontWall{0.01f, 0.0f, 0.8f, {0.01f, 0.45f, 0.15f}};
constexpr WallPlacement TallBack{-0.2f, 0.0f, 0.52f, {0.01f, 1.0f, 0.15f}};

ShaftWalls WallsFor(FallEntrance entrance) {
    switch (entrance) {
    case FallEntrance::FromRight:
        // The wall on the arrival side is a low lip just under the entry.
        return {
            FrontWall, TallBack, {-0.07f, -0.09f, 0.52f, SideWallTall}, {-0.07f, 0.09f, -0.03f, SideWallLip}};
    case FallEntrance::FromLeft:
        return {
            FrontWall, TallBack, {-0.07f, -0.09f, -0.03f, SideWallLip}, {-0.07f, 0.09f, 0.52f, SideWallTall}};
    case FallEntrance::Straight:
        break;
    }
    // Straight on: both sides tall, and a low back wall under the entry that the ball drops over.
    return {FrontWall,
            {-0.2f, 0.0f, 0.1f, {0.01f, 0.2f, 0.15f}},
            {-0.07f, -0.09f, 0.52f, SideWallTall},
            {-0.07f, 0.09f, 0.52f, SideWallTall}};
}

// Values other than 1 and 2, such as 0 or a negative number, fall back to Straight, so the
// switches below see only the three named cases.
FallEntrance EntranceOf(int EntranceType) {
    if (EntranceType == static_cast<int>(FallEntrance::FromRight) ||
        EntranceType == static_cast<int>(FallEntrance::FromLeft)) {
        return static_cast<FallEntrance>(EntranceType);
    }
    return FallEntrance::Straight;
}

} // namespace

void FallMVCatch::Define(const PosDirRot& InPDRV, int EntranceType, bool /*ForceFall*/,
                         const std::string& MatVar) {
    InPDR = MakePosDirRot();
    InPDR->Position = InPDRV.Position;
    InPDR->Direction = InPDRV.Direction;
    InPDR->RotationAngle = InPDRV.RotationAngle;

    BumpAx = AxisCls();
    const char* const wallName = "Cube";
    // The cubes start at unit size at the origin because the axes are not known yet; place gives
    // them their real size and pose.
    FWall = ShownCube(wallName, Vec3::One(), Vec3::Right(), {}, "Clear Plastic");
    BWall = ShownCube(wallName, Vec3::One(), Vec3::Right(), {}, "Clear Plastic");
    LWall = ShownCube(wallName, Vec3::One(), Vec3::Right(), {}, "Clear Plastic");
    RWall = ShownCube(wallName, Vec3::One(), Vec3::Right(), {}, "Clear Plastic");

    // Only the level part of the arrival direction is used, so a sloping entry does not tilt the
    // shaft. The direction needs a horizontal part, as a vertical one gives no heading.
    const Vec3 dh = Vec3(InPDRV.Direction.x, 0.0f, InPDRV.Direction.z).normalized();
    const Vec3 e = InPDRV.Position;
    const Vec3 up = Vec3::Up();
    const FallEntrance entrance = EntranceOf(EntranceType);
    switch (entrance) {
    case FallEntrance::FromRight:
        BumpAx.Define(MiscFunctions::RotateV3AroundPointV3(dh, {}, up, -90.0f));
        // Seen from MWInPt the entry lies 0.1 along +ZZ, just outside the right wall's centre at
        // 0.09, which is why that wall is the lip here. FromLeft mirrors this along -ZZ.
        MWInPt = e - SideOffset * BumpAx.ZZ + SideOffset * BumpAx.XX;
        break;
    case FallEntrance::FromLeft:
        BumpAx.Define(MiscFunctions::RotateV3AroundPointV3(dh, {}, up, 90.0f));
        MWInPt = e + SideOffset * BumpAx.ZZ + SideOffset * BumpAx.XX;
        break;
    case FallEntrance::Straight:
        BumpAx.Define(dh);
        // The entry ends up 0.2 behind and 0.6 above MWInPt, right over the back wall, whose top
        // is at 0.2; that leaves 0.4 of clearance.
        MWInPt = e + StraightAhead * BumpAx.XX - StraightDrop * up;
        break;
    }

    const ShaftWalls walls = WallsFor(entrance);
    const auto place = [&](const Ref<SceneObject>& wall, const WallPlacement& at) {
        wall->SetLocalScale(at.scale);
        // Turning the cube's x onto XX lets the sizes be given in the shaft's axes. Heights are
        // added along world up, and XX is level, so the walls stand upright.
        wall->SetRotation(Quat::FromToRotation(Vec3::Right(), BumpAx.XX));
        wall->SetPosition(MWInPt + at.alongXX * BumpAx.XX + at.alongZZ * BumpAx.ZZ + at.up * up);
    };
    place(FWall, walls.front);
    place(BWall, walls.back);
    place(LWall, walls.left);
    place(RWall, walls.right);

    WMC = std::make_shared<WallMoveCatchV2>();
    auto catcherEntry = MakePosDirRot();
    catcherEntry->Position = MWInPt;
    catcherEntry->Direction = BumpAx.XX;
    WMC->DefineWMC(catcherEntry, CatcherWidth, CatcherDoorHeight, std::nullopt, false, CatcherTravel, MatVar);

    Spikes = std::make_shared<SpikeCls>();
    // The trap starts 0.02 behind the catcher's entry and runs backward, away from the catcher.
    // The next argument is a world height, not a depth: a start at y = 2 passes 1.9.
    const PosDir spikeStart(MWInPt - SpikeSetBack * BumpAx.XX, -BumpAx.XX);
    Spikes->DefineSpike(spikeStart, spikeStart.Position.y - SpikeBaseDepth, 0.0f, CatcherWidth, 0.5f, 3.0f,
                        static_cast<int>(SpikeBaseType::Plain), false, false, 0.08f, 0.04f, 0.1f, 0.1f, true,
                        1, 3.0f, true);

    // The pose object is shared with the catcher, so a later change to it shows in both units.
    OutPDR = WMC->OutPDR;
}

} // namespace tw
