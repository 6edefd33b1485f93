/*
 * Supplies the default behaviour that derived obstacle units override in part, and the hand-over
 * of reserved exits from parent to child. ConnectOPHToExitPref files the reservation on the parent
 * and writes its index and the parent into the child; ReservedEntryPose later follows those two
 * fields back to the stored pose. The angle helpers at the end add a sign, relative to a reference
 * normal, to the angle that MiscFunctions returns.
 */
#include "ballcourse/pieces/ObstaclePlaceHolder.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/scene/ClassForDestroyMonoB.h"

#include <stdexcept>

namespace tw {

ObstaclePlaceHolder::ObstaclePlaceHolder() = default;

std::shared_ptr<ObstaclePlaceHolder> ObstaclePlaceHolder::SetOutObs(std::int64_t /*DLevel*/) {
    return std::make_shared<ObstaclePlaceHolder>();
}

OPHOutVariableStorageCls ObstaclePlaceHolder::GetSpecialProperties() {
    OPHOutVariableStorageCls properties;
    // Going through the virtual getter lets a derived unit's own spawn point reach the result.
    properties.SpawnPt = GetSpawnPt();
    properties.OPHGameLevelNo = OPHGameLevelNo;
    properties.ObsTypeNo = ObsTypeNo;
    return properties;
}

void ObstaclePlaceHolder::DeleteGOs() {
    if (ZoneMBDetector) {
        ClassForDestroyMonoB().DestroyThis(ZoneMBDetector);
    }
}

Vec3 ObstaclePlaceHolder::GetSpawnPt() {
    return SpawnPt;
}

std::int32_t ObstaclePlaceHolder::AddExitPref(std::int32_t TypeV, std::int32_t DiscLoc, PosDirRotRef PDRV,
                                              const std::shared_ptr<ObstaclePlaceHolder>& OPHV) {
    return ExitPrefs.AddExitPreference(TypeV, DiscLoc, std::move(PDRV), OPHV);
}

std::int32_t ObstaclePlaceHolder::ConnectOPHToExitPref(const std::shared_ptr<ObstaclePlaceHolder>& OPHV,
                                                       std::int32_t TypeV, std::int32_t DiscLoc) {
    const std::int32_t index = AddExitPref(TypeV, DiscLoc, nullptr, OPHV);
    OPHV->ConnectionNo = index;
    // shared_from_this needs this unit to be held by a shared_ptr already; otherwise it throws
    // std::bad_weak_ptr, after the reservation and the child's index have been written.
    OPHV->FromOPHRef = shared_from_this();
    return index;
}

std::int32_t ObstaclePlaceHolder::GetARandomOut() {
    if (!OutOptions || OutOptions->NoOfItems <= 0) {
        throw std::logic_error("GetARandomOut: the unit has no successor types");
    }
    const auto count = static_cast<std::int32_t>(OutOptions->NoOfItems & 0xffffffff);
    const int index = World::Current().random().Range(0, count);
    // The drawn number is a position in the list, not a type: with the types 2, 5, 8 in that
    // order, index 1 gives type 5.
    return static_cast<std::int32_t>(OutOptions->GetValueByOrderedLocation(index));
}

void ObstaclePlaceHolder::SetZoneDetector(Vec3 /*DirRef*/, float /*WidthV*/) {}

PosDirRotRef ObstaclePlaceHolder::ReservedEntryPose() const {
    if (!FromOPHRef) {
        return nullptr;
    }
    const ExitPreferencesClass& prefs = FromOPHRef->ExitPrefs;
    // ConnectionNo starts at 0, so a unit whose parent holds no reservation at all ends here too.
    // A valid index can still yield null, when the reservation was stored without a pose.
    if (ConnectionNo < 0 || ConnectionNo >= prefs.NoOfExitPrefs) {
        throw std::out_of_range("ReservedEntryPose: no such reservation on the parent unit");
    }
    return prefs.PDRs[static_cast<std::size_t>(ConnectionNo)];
}

float ObstaclePlaceHolder::FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance) {
    return MiscFunctions::FindAngle(PtOrigin, Pt1, Pt2, Tolerance);
}

bool ObstaclePlaceHolder::VectWithinSameDir(Vec3 V1, Vec3 V2) {
    return FindAngle(Vec3::Zero(), V1, V2, 0.0001f) < 1.5707964f;
}

float ObstaclePlaceHolder::FindAngleViaVectorsCW(Vec3 V1, Vec3 V2, Vec3 NormalRef, float Tolerance) {
    const float angle = FindAngle(Vec3::Zero(), V1, V2, Tolerance);
    // The sign tells on which side of V1 the turn lies. From (1, 0, 0) to (0, 1, 0) the cross
    // product is (0, 0, 1): a NormalRef of (0, 0, 1) gives about +1.5708, and (0, 0, -1) gives
    // about -1.5708.
    if (VectWithinSameDir(Vec3::Cross(V1, V2), NormalRef)) {
        return angle;
    }
    return -angle;
}

} // namespace tw
