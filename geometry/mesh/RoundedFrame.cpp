/*
 * Makes the straight two-pose path, both poses facing +Z, along which SqOVTU sweeps first the
 * frame and then the panel.
 */
#include "geometry/mesh/RoundedFrame.h"

namespace tw {

std::array<PosDirRotRef, 2> S3hapeCreator::AlongZ(float from, float to) {
    std::array<PosDirRotRef, 2> path{MakePosDirRot(), MakePosDirRot()};
    path[0]->Position = {0.0f, 0.0f, from};
    path[1]->Position = {0.0f, 0.0f, to};
    for (const PosDirRotRef& pose : path) {
        pose->Direction = {0.0f, 0.0f, 1.0f};
    }
    return path;
}

} // namespace tw
