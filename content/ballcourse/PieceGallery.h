#pragma once

// "PieceGallery": a development scene that stands one track piece in the sun with a ball in it and
// a camera on it, to look at the pieces one by one. The setting "GalleryView" picks the piece:
// 0 the fall shaft, 1 to 3 the side-bump ramp with its catcher, top bumper or covered ramp, 4 two
// platforms with the walled path between them, 5 the jump-and-trap chamber, 6 the junction floor, 7 the box
// join.

namespace tw {

class World;

void BuildPieceGallery(World& world);

} // namespace tw
