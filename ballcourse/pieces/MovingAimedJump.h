#pragma once

// The moving aimed jump: a jump box tilted 45 degrees rides up and down at the end of the incoming
// track while the press is held; the ball rolls into it and its bumper throws the ball forward and
// upward on release, towards a catch bed further on. Spikes lie under the box for a ball that
// misses. Heights given as limits are relative to the entry height; lengths are world units.
// MovingJump45 is the box alone, MoveJumpAimScr the whole unit. The scene objects stay until
// DeleteGOs; the pieces own their sub-pieces.

#include "ballcourse/pieces/BoxJump.h"
#include "ballcourse/pieces/PlainPath.h"
#include "ballcourse/pieces/ProjectSpecificFunctions.h"
#include "ballcourse/pieces/SingleObsCls.h"
#include "ballcourse/pieces/SlopedJump.h"
#include "ballcourse/pieces/SpikeCls.h"

#include <array>
#include <memory>
#include <vector>

namespace tw {

class MovingJump45 : public PieceOf<MovingJump45> {
public:
    // The box's upper, open end sits just ahead of and below SPDV.Position; it travels vertically
    // between BottomLimit and TopLimit (its stoppers) under the press. OutPDR lies just beyond and
    // above the box's lower end.
    void DefineMJ45UpDown(const PosDir& SPDV, float TopLimit, float BottomLimit, float LengthV, float WidthV,
                          float HeightV);
    void DeleteGOs() override;

    std::shared_ptr<BoxJump> BoxJObj;
    ProjectSpecificFunctions PSF;
    Ref<SceneObject> SStopperGO;
    Ref<SceneObject> EStopperGO;
};

class MoveJumpAimScr : public PieceOf<MoveJumpAimScr> {
public:
    // The catch beds, by the number callers pass.
    enum CatchBed : int { LandingPath = 1, LandingSpike = 2, SpikeRow = 3 };

    MoveJumpAimScr();
    MoveJumpAimScr(const MoveJumpAimScr&) = default;

    // WidthV sizes the box and the catch bed. Any other CatchBedType builds no bed, sets no exit
    // and gives MJASLength 0. HasCovers builds clear side covers in place of every low wall.
    void DefineMJA(const PosDir& SPDV, float TopLimit, float BottomLimit, float LengthV, float WidthV,
                   float HeightV, int CatchBedType, bool MakeCatcherShort, bool HasCovers);
    void DeleteGOs() override;

    std::shared_ptr<MovingJump45> MJ45;
    std::shared_ptr<SlopedJump> SJ;
    std::shared_ptr<PlainPath> PP;
    // Slots 0 and 1 hold the spikes under the box; slot 2 stays empty.
    std::array<std::shared_ptr<SpikeCls>, 3> SOBelowJumper;
    std::shared_ptr<SpikeCls> SO;
    std::vector<std::shared_ptr<SpikeCls>> CatcherSpikes;
    std::shared_ptr<PlainPath> PPAfterSOBJ;
    // Horizontal distance from the entry to the exit.
    float MJASLength = 0.0f;
    std::shared_ptr<LeftRightCovers> LRC;
};

} // namespace tw
