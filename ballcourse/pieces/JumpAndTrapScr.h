#pragma once

// The jump-and-trap platform: the ball rolls in at floor level through one open side of a closed
// chamber, a bumper lying in the chamber kicks it up on a press, and the chamber's top is a trap
// door hinged at the start of the upper track, which leads on to the piece's exit. Walls, roof and
// floor are one face-mesh solid (JumpAndTrapScrBase); the bumper, its fixed collider block, the
// door and the door's stopper are separate scene objects held by the piece. Lengths are world
// units; slopes are tangents. The scene owns the objects; DeleteGOs removes them.
//
// The platform's local frame: origin on the bottom level under the upper track's start, x along
// the level heading d, y up, w = d turned -90 degrees about up (the heading's left).

#include "ballcourse/pieces/PlatformScr.h"
#include "ballcourse/pieces/ProjectSpecificFunctions.h"
#include "ballcourse/pieces/SingleObsCls.h"
#include "ballcourse/shell/BumperScr.h"
#include "engine/core/SceneObject.h"
#include "geometry/foundations/containers/ArrayLisst.h"
#include "geometry/foundations/poses/PosDir.h"
#include "geometry/mesh/MeshCreationScripts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

// The chamber's sides: where the ball can come in.
enum class InletSide : std::int32_t {
    Right = 0, // at -w; the ball moves along +w
    Start = 1, // the chamber's start; the ball moves along d
    Left = 2,  // at +w; the ball moves along -w
};

// A face-mesh solid that adds nothing to its base; the door itself is a template's clone.
class TrapDoor : public Obj3dCls {};

// The walls, roof, blocks and floor of the chamber as one solid with a scene object per face.
class JumpAndTrapScrBase : public PlatformScr {
public:
    // Builds the six faces in the frame of SPD (the upper track's start, heading), with the track
    // rising at PathSlope, the bottom at BottomLevel, the chamber ClearWidth wide and ChamberLengthV
    // long; an open side leaves its wall or entry block short. Sets HingeLocation and writes the
    // end of the upper track into OutPDRPos.
    void SetPlatformJT(const PosDir& SPD, float PathSlope, float BottomLevel, float ClearWidth,
                       const std::array<bool, 3>& SideIsOpen, Vec3& OutPDRPos, float ChamberLengthV);

    float ChamberLength = 0.0f;
    // Height of the upper track's start above the bottom level.
    float ReltiveHtAtSPD = 0.0f;
    Vec3 HingeLocation;
};

class JumpAndTrapScr : public PieceOf<JumpAndTrapScr> {
public:
    JumpAndTrapScr();

    // Places and builds the platform for a ball arriving at InPDRV through side InletSideV (0, 1
    // or 2): track slope 0.4, bottom 0.04 below the entry, clear width 0.2. A side inlet's
    // platform heads so that the ball enters at the middle of the open side, moving across.
    void SetPlatformJTV2(const PosDir& InPDRV, std::int32_t InletSideV);
    // Builds the platform with its upper track starting at SPD.
    void SetPlatformJT(const PosDir& SPD, float PathSlope, float BottomLevel, float ClearWidth,
                       const std::array<bool, 3>& SideIsOpen);
    // A new entry pose for an inlet side, after SetPlatformJT; all zero for any other side.
    PosDirRotRef GetInPDR(std::int32_t InletSideV) const;
    // Removes the faces, the bumper, the collider block, the door and the stopper.
    void DeleteGOs() override;

    std::shared_ptr<JumpAndTrapScrBase> BaseO3d;
    Ref<SceneObject> BumperGO;
    Ref<SceneObject> TrapDoorGo;
    Ref<SceneObject> BumperNonMovableVollider;
    MeshCreationScripts MCS;
    Ref<SceneObject> SStopperGO;
    // Position: the start of the upper track; Direction: the heading.
    PosDir JTPD;
    float JTClearWidth = 0.0f;
    Ref<BumperScr> BScr;
    ProjectSpecificFunctions PSF;
};

// An id pool of single-obstacle pieces: type 1 adds a new, undefined jump-and-trap platform.
class CollSingleObsCls : public ArrayLisst {
public:
    explicit CollSingleObsCls(std::int64_t MaxNoOfItems);

    // A new id; for TypeV 1 a new JumpAndTrapScr is stored at it.
    std::int64_t AddNewItemForColl(std::int32_t TypeV);
    // Removes the scene objects of the piece at the id, when there is one, then frees the id.
    void DeleteItem(std::int64_t ItemNo) override;

    std::vector<std::shared_ptr<SingleObsCls>> SingObss;
};

} // namespace tw
