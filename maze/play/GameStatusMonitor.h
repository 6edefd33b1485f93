#pragma once

// The maze game's play status, one object shared by the scene controller and the components that
// read it: 0 playing, 1 level complete, 2 game over.

namespace tw {

class GameStatusMonitor {
public:
    int Status = 0;
};

} // namespace tw
