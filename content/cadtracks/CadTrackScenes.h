#pragma once

// The two scenes of CAD-piece tracks that open the game: CadTrack1 (the first set: the template
// builder PseudoPrefabCr, then the sections TestScr4 and TestScr5) and CadTrack2 (the second set:
// PseudoPrefabCrL2, then L2Scr1 to L2Scr4). Each is the ball-course shell, a loading text and the
// build sequencer with its builders as children, plus the route's checkpoints, camera zones and
// finish, laid out in the tracks' world coordinates.

namespace tw {

class World;

void BuildCadTrack1(World& world);
void BuildCadTrack2(World& world);

} // namespace tw
