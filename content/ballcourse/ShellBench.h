#pragma once

// A development scene for the ball-course shell: a short track of existing pieces (a plain path,
// a bumper jump over a gap, a flapper gate and the finish) inside the shared shell, to see and
// play the shell and to prove the test driver's autoplay on.

namespace tw {

class World;

void BuildShellBench(World& world);

} // namespace tw
