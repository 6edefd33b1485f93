// The random level's build walk: the first node at the start pose, then one node per call from
// the exit of the node before, with the turn rule between straight stretches.

#include "ballcourse/levels/BakedSteps.h"
#include "ballcourse/levels/ObsListRLC.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <limits>

namespace tw {

namespace {

constexpr Vec3 PlusX{1.0f, 0.0f, 0.0f};
constexpr Vec3 PlusZ{0.0f, 0.0f, 1.0f};
constexpr Vec3 MinusZ{0.0f, 0.0f, -1.0f};
constexpr float DirectionTolerance = 0.0001f;
// A turn is tried when a draw in [0, 10] exceeds this; along z the turn goes to +x above the
// second one, and otherwise to -x only this far from the last turn.
constexpr float TurnChance = 7.0f;
// With a path along z, a second draw of 6 turns it to +x, while a draw of 4 turns it to -x or
// declines the turn.
constexpr float TurnRightChance = 5.0f;
constexpr float MinTurnSpacing = 3.0f;
// Where the finish point and the main path meet: closer than this is the same point.
constexpr float SamePointDistance = 0.00005f;
// The exit that keeps the main direction, told apart at this tolerance (0.45 as a float).
constexpr double KeepDirectionTolerance = static_cast<double>(0.45f);
constexpr float RampAllowance = 0.03f;
constexpr float BoxChoiceAllowance = 0.05f;
// These end offsets are written as if the main path ran along +x: x is forward, y the drop, z
// sideways. TurningTrackEnd turns them to the real heading.
constexpr Vec3 RampEndOffset{0.3f, -0.06f, 0.3f};
constexpr Vec3 BoxEndOffsetRight{1.0f, -0.25f, -0.15f};
constexpr Vec3 BoxEndOffsetLeft{1.0f, -0.25f, 0.15f};

// The offsets are in world axes and are added as they stand, so each heading needs its own row.
// EntryOffset goes 0.4 along the old heading, 0.4 along the new one and 0.15 down.
struct Turn {
    Vec3 MarkerOffset;
    Vec3 EntryOffset;
    Vec3 QuarterTo; // the quarter turn carries +x onto this
    Vec3 NewMainDir;
};
// QuarterTo says what the rotation does to +x, not to the path. FromMinusX carries +x onto +z, and
// therefore -x onto -z, its NewMainDir. The two z rows are written for a path along -z, the
// heading both x rows leave behind: carrying +x onto +z takes -z to +x.
constexpr Turn FromPlusX{{-3.0f, 1.0f, 1.0f}, {0.4f, -0.15f, -0.4f}, MinusZ, MinusZ};
constexpr Turn FromMinusX{{-3.0f, 1.0f, 1.0f}, {-0.4f, -0.15f, -0.4f}, PlusZ, MinusZ};
constexpr Turn FromZToPlusX{{-1.0f, 1.0f, -1.0f}, {0.4f, -0.15f, -0.4f}, PlusZ, PlusX};
constexpr Turn FromZToMinusX{{-1.0f, 1.0f, -1.0f}, {-0.4f, -0.15f, -0.4f}, MinusZ, Vec3{-1.0f, 0.0f, 0.0f}};

PosDirRotRef CopyPose(const PosDirRot& from) {
    auto pose = MakePosDirRot();
    pose->Position = from.Position;
    pose->Direction = from.Direction;
    pose->RotationAngle = from.RotationAngle;
    return pose;
}

} // namespace

// Must run before CreateObstaclesForUpdate, which takes an empty stack to mean that the walk is
// over. The point appended here is also the one TryTurn reads as the last turn until a real turn
// is made.
void ObsListRLC::CreateFirstObstacle() {
    const std::size_t objectsBefore = SceneObjects().size();
    ObstacleCreatorProper(FirstObsNo, FirstPDR, PDRVForFinishPt);
    RecordRunPieces(objectsBefore);
    ObsCrStack.push_back({.ObsNo = FirstObsNo, .CurrConnInAnalysis = 0});
    AppendMainPathPoint(FirstPDR->Position);
}

// Walks the links depth first, with the stack holding the place between calls. A call builds at
// most one node; passes that only step to the next out record or pop a finished node do not end
// it. When the walk comes back to a record whose node is built, it steps past it.
void ObsListRLC::CreateObstaclesForUpdate() {
    for (std::int32_t pass = 0; pass < MaxWalkPasses; ++pass) {
        if (ObsCrStack.empty()) {
            if (NoOfMPV3 > 0 && Vec3::Distance(MainPathV3.at(static_cast<std::size_t>(NoOfMPV3 - 1)),
                                               FinishPt) > SamePointDistance) {
                // The finish closes the last stretch, which gives that stretch a segment for a
                // building to stand beside. The distance test keeps out a segment of no length.
                AppendMainPathPoint(FinishPt);
            }
            return;
        }
        DataClsForObsCrStack& top = ObsCrStack.back();
        const ObsForRLC& from = Node(top.ObsNo);
        const ConnDataRLC& L = from.OutConn.at(static_cast<std::size_t>(top.CurrConnInAnalysis));
        if (L.ObsNoConn != -1 && !Node(L.ObsNoConn).IsAlreadyCreated) {
            BuildNode(L, from.ObsType);
            return;
        }
        if (top.CurrConnInAnalysis + 1 < static_cast<std::int32_t>(from.OutConn.size())) {
            ++top.CurrConnInAnalysis;
        } else {
            ObsCrStack.pop_back();
        }
    }
}

// The order matters. The turn comes first because it moves PassThisPDR, from which the obstacle is
// built, and because it may append the path point that decides which run the new pieces are
// recorded under.
void ObsListRLC::BuildNode(const ConnDataRLC& L, std::int32_t typeBefore) {
    const std::int64_t next = L.ObsNoConn;
    // Counted before the turn, so that objects added for the turning track are recorded together
    // with the obstacle's own.
    const std::size_t objectsBefore = SceneObjects().size();
    // A new pose: turning it never moves the piece before.
    PassThisPDR = CopyPose(*L.RealPDR);
    const float dist = Vec3::Distance(MainPathDirSPt, L.RealPDR->Position);
    if (TryTurn(L, typeBefore, Node(next).ObsType, dist)) {
        // Made or declined, the straight stretch restarts at this exit.
        PrevStraightPathLength = dist;
        // If the stretch closed here measured 6, TryTurn considers the next turn only at an exit
        // more than 6 from this point, so the stretches between restarts keep growing.
        MainPathDirSPt = L.RealPDR->Position;
    }
    ObstacleCreatorProper(next, PassThisPDR, PDRVForFinishPt);
    RecordRunPieces(objectsBefore);
    ObsCrStack.push_back({.ObsNo = next, .CurrConnInAnalysis = 0});
    // The finish follows the deepest node reached so far; a node that does not deepen the stack
    // leaves it alone. The point is stepped back against the exit's direction, so it lies before
    // the end of the track, and then raised.
    if (static_cast<std::int32_t>(ObsCrStack.size()) > DistanceBasedOnStack) {
        DistanceBasedOnStack = static_cast<std::int32_t>(ObsCrStack.size());
        FinishPt = PDRVForFinishPt->Position - PDRVForFinishPt->Direction.normalized() * CheckPointAlong +
                   Vec3(0.0f, CheckPointUp, 0.0f);
    }
}

// False means the stretch simply goes on. True means it restarts at this exit, whether a turn was
// made or the draw for -x was declined for lack of room.
bool ObsListRLC::TryTurn(const ConnDataRLC& L, std::int32_t typeBefore, std::int32_t typeNext, float dist) {
    // The conditions in this order: the draw is made only when the others hold.
    if (!(dist > PrevStraightPathLength)) {
        return false;
    }
    if (typeBefore == RLCType::BumperWithStop || typeBefore == RLCType::AngledBumper) {
        return false;
    }
    // The spikes are built from the place-holder of the node before and ignore PassThisPDR, so a
    // turn here would leave them behind at the old exit.
    if (typeNext == RLCType::SyncSpikes) {
        return false;
    }
    const float chance = random_->Range(0.0f, 10.0f);
    if (!(chance > TurnChance)) {
        return false;
    }
    const Turn* turn = nullptr;
    if (PathMainDir.x > DirectionTolerance) {
        turn = &FromPlusX;
    } else if (PathMainDir.x < -DirectionTolerance) {
        turn = &FromMinusX;
    } else {
        const float r = random_->Range(0.0f, 10.0f);
        const Vec3 lastTurn = MainPathV3.at(static_cast<std::size_t>(NoOfMPV3 - 1));
        if (r > TurnRightChance) {
            turn = &FromZToPlusX;
        } else if (Vec3::Distance(lastTurn, PassThisPDR->Position) > MinTurnSpacing) {
            turn = &FromZToMinusX;
        } else {
            return true;
        }
    }
    // The camera marker is placed at the unturned exit, before EntryOffset moves the pose.
    GoVForCam = ClInstantiate.InstantianteF(*CamOffsetGO, PassThisPDR->Position);
    CamOffAddRef = GoVForCam->GetComponent<CameraOffsetAdder>();
    CamOffAddRef->PosOffset = turn->MarkerOffset;
    // The corner is recorded at the exit itself. The append also raises NoOfMPV3, so the turning
    // track and the obstacle after it count towards the new run.
    AppendMainPathPoint(PassThisPDR->Position);
    PassThisPDR->Position = PassThisPDR->Position + turn->EntryOffset;
    PassThisPDR->Direction = RotateV3AroundPointV4(PassThisPDR->Direction, Vec3(), PlusX, turn->QuarterTo);
    PassThisPDR->RotationAngle = 0.0f;
    // The turning track starts at the exit pose object itself.
    Tracks.push_back(WalledTrack(L.RealPDR, PassThisPDR, RampAllowance));
    PathMainDir = turn->NewMainDir;
    return true;
}

// Builds the node's piece from InPDR, then fills in both link records and hands back the exit
// pose. The node needs at least one in and one out record, or at() throws.
void ObsListRLC::ObstacleCreatorProper(std::int64_t ObsNo, const PosDirRotRef& InPDR, PosDirRotRef& OutPDRV) {
    ObsForRLC& node = Node(ObsNo);
    ConnDataRLC& in = node.InConn.at(0);
    ConnDataRLC& out = node.OutConn.at(0);
    switch (node.ObsType) {
    case RLCType::BumperWithStop: {
        auto unit = BumperWithStop(InPDR, BakedStepValues::TrackFloorMaterial);
        node.OPH = unit;
        AddCheckPoint(*unit->InPDR);
        break;
    }
    case RLCType::AngledBumper: {
        auto unit = StationaryBumper(InPDR, nullptr, -10.0f);
        node.OPH = unit;
        AddCheckPoint(*unit->InPDR);
        break;
    }
    case RLCType::BumperFallSpike: {
        auto unit = std::make_shared<BumperFallSpikeOPH>();
        unit->Define(InPDR, 0.0f);
        node.OPH = unit;
        AddCheckPoint(*unit->InPDR);
        break;
    }
    case RLCType::SideBumpRamp: {
        const PosDirRotRef end = TurningTrackEnd(*InPDR, RampEndOffset, PlusZ);
        Tracks.push_back(WalledTrack(InPDR, end, RampAllowance));
        auto ramp = SideBumperRamp({.InPDRV = end,
                                    .EntryRotModeV = 1,
                                    .OutTypeV = 1,
                                    .outPDRForRamp = nullptr,
                                    .turningRadiusForRamp = 0.1f,
                                    .MWMatVar = "MovingWallMat"});
        node.OPH = ramp;
        AddCheckPoint(*ramp->InPDR);
        break;
    }
    case RLCType::SyncSpikes: {
        // The spikes start at the exit of the node before, whatever InPDR says.
        const std::int64_t before = in.ObsNoConn;
        node.OPH = SpikeRun(Node(before).OPH);
        break;
    }
    case RLCType::FallCatcher:
        node.OPH = FallCatcher(InPDR, "Blue");
        break;
    case RLCType::BoxSideChoice: {
        const bool alongX = PathMainDir.x > DirectionTolerance;
        // The fork is entered a quarter turn off the main direction: a path along +x or -x enters
        // it heading -z, and a path along -z enters it heading +x.
        const PosDirRotRef end =
            TurningTrackEnd(*InPDR, alongX ? BoxEndOffsetRight : BoxEndOffsetLeft, alongX ? MinusZ : PlusZ);
        Tracks.push_back(WalledTrack(InPDR, end, BoxChoiceAllowance));
        auto choice = BoxSideFork(end);
        node.OPH = choice;
        AddCheckPoint(*choice->InPDR);
        break;
    }
    // An unknown code builds nothing: the node stays marked as not created and OutPDRV keeps its
    // former pose.
    default:
        return;
    }
    // For the ramp, the link's entry is the start of its turning track, not the ramp's own entry
    // at the end of that track.
    in.RealPDR = node.ObsType == RLCType::SideBumpRamp ? InPDR : node.OPH->InPDR;
    out.RealPDR = node.OPH->OutPDR;
    if (node.ObsType == RLCType::BoxSideChoice) {
        // The cast relies on the switch above having just stored a box fork for this type.
        const auto& choice = static_cast<const BoxSideChoice&>(*node.OPH);
        // The walk goes on through the exit that keeps the main direction.
        if (!VectSameDir(PathMainDir, choice.OutPDR->Direction, KeepDirectionTolerance)) {
            out.RealPDR = choice.OutPDR2;
        }
    }
    node.IsAlreadyCreated = true;
    OutPDRV = out.RealPDR;
}

std::vector<SceneObject*> ObsListRLC::SceneObjects() const {
    return CheckPtGO ? CheckPtGO->world().AllObjects() : std::vector<SceneObject*>{};
}

// Relies on new objects being listed after the old ones. Run n lies between path points n-1 and n,
// the same index CreateBuildingsForUpdate passes to TrackClearanceShift.
void ObsListRLC::RecordRunPieces(std::size_t firstNew) {
    // The first node is built before the main path's first point is set; it starts run 1 too.
    auto& pieces = RunPieces.at(static_cast<std::size_t>(std::max(NoOfMPV3, 1)));
    const std::vector<SceneObject*> objects = SceneObjects();
    for (std::size_t k = firstNew; k < objects.size(); ++k) {
        const SceneObject& object = *objects[k];
        const auto collider = object.GetComponent<Collider>();
        const auto filter = object.GetComponent<MeshFilter>();
        if (!collider || collider->isTrigger() || !filter || !filter->mesh() ||
            filter->mesh()->vertices().empty()) {
            continue;
        }
        const Bounds bounds = filter->mesh()->bounds();
        PieceSpan span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                       std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        // The bits of corner pick max or min per axis: 5 is max x, min y, max z. All eight are
        // transformed because a tilted piece can reach its plan extremes at any of them.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local(corner & 1 ? bounds.Max().x : bounds.Min().x,
                             corner & 2 ? bounds.Max().y : bounds.Min().y,
                             corner & 4 ? bounds.Max().z : bounds.Min().z);
            const Vec3 world = object.TransformPoint(local);
            span = {std::min(span.minX, world.x), std::max(span.maxX, world.x), std::min(span.minZ, world.z),
                    std::max(span.maxZ, world.z)};
        }
        pieces.push_back(span);
    }
}

// The offset is turned by the main heading, but the direction by a quarter turn from the entry's
// own direction. On a path along +x, a ramp entered at the origin heading +x ends at (0.3, -0.06,
// 0.3) heading +z.
PosDirRotRef ObsListRLC::TurningTrackEnd(const PosDirRot& InPDR, Vec3 offset, Vec3 quarterTo) const {
    auto end = MakePosDirRot();
    end->Position = InPDR.Position + RotateV3AroundPointV3(offset, Vec3(), Vec3::Up(), MainHeadingInDeg());
    end->Direction = RotateV3AroundPointV4(InPDR.Direction, Vec3(), PlusX, quarterTo);
    end->RotationAngle = 0.0f;
    return end;
}

float ObsListRLC::MainHeadingInDeg() const {
    return static_cast<float>(FindAngleCW(Vec3(), PlusX, PathMainDir, Vec3::Up(), DirectionTolerance)) *
           180.0f / 3.1415927f;
}

void ObsListRLC::AppendMainPathPoint(Vec3 point) {
    // The path has a fixed number of slots and NoOfMPV3 counts those in use; at() throws when they
    // run out.
    MainPathV3.at(static_cast<std::size_t>(NoOfMPV3)) = point;
    ++NoOfMPV3;
}

void ObsListRLC::AddCheckPoint(const PosDirRot& entry) {
    ClInstantiate.InstantianteF(*CheckPtGO, entry.Position + entry.Direction.normalized() * CheckPointAlong +
                                                Vec3(0.0f, CheckPointUp, 0.0f));
}

Vec3 ObsListRLC::RotateV3AroundPointV4(Vec3 WPos, Vec3 RotPtWPos, Vec3 FromDirection, Vec3 ToDirection) {
    return MiscFunctions::RotateV3AroundPointV4(WPos, RotPtWPos, FromDirection, ToDirection);
}
double ObsListRLC::FindAngleCW(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, Vec3 RefNormal, float Tolerance) {
    return MiscFunctions::FindAngleCW(PtOrigin, Pt1, Pt2, RefNormal, Tolerance);
}
Vec3 ObsListRLC::RotateV3AroundPointV3(Vec3 WPos, Vec3 RotPtWPos, Vec3 RotationAxisV3, float RotationInDeg) {
    return MiscFunctions::RotateV3AroundPointV3(WPos, RotPtWPos, RotationAxisV3, RotationInDeg);
}
bool ObsListRLC::VectSameDir(Vec3 V1, Vec3 V2, double Tolerance) {
    return MiscFunctions::VectSameDir(V1, V2, Tolerance);
}
float ObsListRLC::FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance) {
    return MiscFunctions::FindAngle(PtOrigin, Pt1, Pt2, Tolerance);
}
bool ObsListRLC::IsEq(float V1, float V2, float tolerance) {
    return MiscFunctions::IsEq(V1, V2, tolerance);
}
Vec3 ObsListRLC::GetNormal(Vec3 PtO, Vec3 Pt1, Vec3 Pt2) {
    return MiscFunctions::GetNormal(PtO, Pt1, Pt2);
}

} // namespace tw
