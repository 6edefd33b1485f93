#pragma once

// The base of every obstacle unit (place-holder) of a ball-course track. A unit takes an entry pose,
// builds the pieces that create its scene objects, and leaves an exit pose from which the next unit
// starts. Typed units carry a type number and the type numbers allowed to follow them; untyped
// ones (paths, pipes, choices, ramps, buildings) only hand poses on.
//
// Units are shared objects (std::make_shared): a child that starts at a reserved exit of its
// parent holds the parent through FromOPHRef. Poses are shared too: InPDR is often the very object
// the unit was handed, OutPDR often the exit object of its last piece, and writes show through
// every holder. The scene objects a unit creates belong to the scene; the unit's destructor leaves
// them, and only DeleteGOs removes them.

#include "ballcourse/pieces/ExitPreferencesClass.h"
#include "ballcourse/pieces/OPHOutVariableStorageCls.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"
#include "geometry/foundations/containers/SimpleArrayLisstWithLongValue.h"
#include "geometry/foundations/poses/PosDirRot.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

// A float argument equal to this means unset: the operation derives the value from the entry pose.
// The test is exact equality (as a 32-bit float it is 12345678848).
inline constexpr float UnsetFloat = 12345678900.0f;
// The second unset value, tested by the choice unit and the building creator instead (1234567936
// as a 32-bit float). Handed to an operation that tests the other one, it is taken literally.
inline constexpr float UnsetFloatSmall = 1234567890.0f;

inline bool IsUnset(float value) {
    return value == UnsetFloat;
}
inline bool IsUnsetSmall(float value) {
    return value == UnsetFloatSmall;
}

// The type numbers of the typed units; 0 is untyped. 6 and 7 name no unit; 6 occurs in successor
// lists, where the entry rules treat it like 5. A stationary bumper unit reads -1 until defined.
namespace ObsType {
inline constexpr std::int32_t Untyped = 0;
inline constexpr std::int32_t Bumper = 1;
inline constexpr std::int32_t BumpersWithStop = 2;
inline constexpr std::int32_t UpDownAimJump = 3;
inline constexpr std::int32_t WallMoveCatch = 4;
inline constexpr std::int32_t HorizontalBoxWalled = 5;
inline constexpr std::int32_t Unnamed6 = 6;
inline constexpr std::int32_t Unnamed7 = 7;
inline constexpr std::int32_t FallSpike = 8;
inline constexpr std::int32_t SyncSpikes = 9;
inline constexpr std::int32_t HorizontalBoxNoWall = 10;
inline constexpr std::int32_t BumperV2 = 11;
inline constexpr std::int32_t BumperV2Undefined = -1;
} // namespace ObsType

class ObstaclePlaceHolder : public std::enable_shared_from_this<ObstaclePlaceHolder> {
public:
    // Creates an empty ExitPrefs; PrefferedEntrySide is -1 and everything else zero or null.
    ObstaclePlaceHolder();
    virtual ~ObstaclePlaceHolder() = default;
    ObstaclePlaceHolder(const ObstaclePlaceHolder&) = delete;
    ObstaclePlaceHolder& operator=(const ObstaclePlaceHolder&) = delete;

    // The successor built from this unit at difficulty DLevel. Here a blank unit, nothing built.
    virtual std::shared_ptr<ObstaclePlaceHolder> SetOutObs(std::int64_t DLevel);
    // The respawn point, game level and type number; sliding boxes and bumpers add their fields.
    virtual OPHOutVariableStorageCls GetSpecialProperties();
    // Removes the unit's scene objects. Overrides call this first, then their pieces', skipping
    // pieces that are absent. The fields are not cleared.
    virtual void DeleteGOs();
    virtual Vec3 GetSpawnPt();
    // Appends a reservation to ExitPrefs and returns its index. Here the pose is stored as given
    // (null for a reservation); a unit that computes exit poses overrides it.
    virtual std::int32_t AddExitPref(std::int32_t TypeV, std::int32_t DiscLoc, PosDirRotRef PDRV,
                                     const std::shared_ptr<ObstaclePlaceHolder>& OPHV);
    // Reserves an exit of this unit for the child OPHV: the child's ConnectionNo becomes the
    // reservation's index and its FromOPHRef this unit. Call it after the parent is pre-assigned
    // and before the child is defined.
    virtual std::int32_t ConnectOPHToExitPref(const std::shared_ptr<ObstaclePlaceHolder>& OPHV,
                                              std::int32_t TypeV, std::int32_t DiscLoc);

    // Draws the successor type uniformly from OutOptions (the engine's shared generator).
    std::int32_t GetARandomOut();
    // Zone detection is not used: the zone box is computed and kept, nothing detects it.
    void SetZoneDetector(Vec3 DirRef, float WidthV);

    // The entry pose of a child defined from a reservation: the parent's reserved exit pose, or
    // null without a parent.
    PosDirRotRef ReservedEntryPose() const;

    std::int32_t ObsTypeNo = ObsType::Untyped;
    // The type numbers allowed to follow, in insertion order; typed units create it.
    std::unique_ptr<SimpleArrayLisstWithLongValue> OutOptions;
    // Nothing reads or sets it.
    bool IsForcedMovement = false;
    PosDirRotRef InPDR;
    PosDirRotRef OutPDR;
    // Nothing assigns it, so it stays 0.
    std::int32_t SubTypeNo = 0;
    std::int32_t EntryMode = 0;
    std::int32_t OutMode = 0;
    std::int32_t NextObsTypeNo = 0;
    std::int64_t OPHGameLevelNo = 0;
    // Nothing creates it, so it stays empty.
    Ref<SceneObject> ZoneMBDetector;
    Vec3 LowerLeftPt;
    Vec3 UpperRightPt;
    Vec3 SpawnPt;
    std::vector<PosDirRotRef> ExitPoints;
    ExitPreferencesClass ExitPrefs;
    // The parent whose reserved exit this unit starts at, or the predecessor it was defined from.
    std::shared_ptr<ObstaclePlaceHolder> FromOPHRef;
    // -1 or 1 selects one side of a sliding box to be entered from, anything else the other.
    std::int32_t PrefferedEntrySide = -1;
    std::int32_t ConnectionNo = 0;

private:
    // The angle helpers of the unit frame; they forward to the geometry library.
    static float FindAngle(Vec3 PtOrigin, Vec3 Pt1, Vec3 Pt2, float Tolerance);
    static bool VectWithinSameDir(Vec3 V1, Vec3 V2);
    static float FindAngleViaVectorsCW(Vec3 V1, Vec3 V2, Vec3 NormalRef, float Tolerance);
};

using ObstaclePlaceHolderRef = std::shared_ptr<ObstaclePlaceHolder>;

} // namespace tw
