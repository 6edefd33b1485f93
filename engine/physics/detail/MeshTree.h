#pragma once

// The bounding-volume tree of a static triangle mesh: the very tree, node for node and bit for bit,
// that Bullet's own quantized build makes (btOptimizedBvh::build), which decides the order in
// which contacts are found and so every result. Bullet's build reads each leaf's bounds back from
// their 16-bit form, three divisions a corner, on every level of the tree; this one works them
// out once a leaf, which makes the tree of a large mesh several times quicker.

#include <btBulletCollisionCommon.h>

#include <vector>

namespace tw::detail {

class MeshTree : public btOptimizedBvh {
public:
    BT_DECLARE_ALIGNED_ALLOCATOR();

    // Builds the quantized tree of all triangles of mesh inside the bounds given, as
    // btOptimizedBvh::build(mesh, true, least, greatest) does.
    void Build(btTriangleIndexVertexArray& mesh, const btVector3& least, const btVector3& greatest);

    // One triangle's leaf, and its bounds quantized once more from their 16-bit form, as an inner
    // node takes them in Bullet's build.
    struct Leaf {
        btQuantizedBvhNode node;
        unsigned short least[3];
        unsigned short greatest[3];
    };
    // What the build sorts: a leaf by its index, with the centre that Bullet's build works out
    // from its quantized bounds again on every level.
    struct Item {
        btScalar centre[3];
        int leaf;
    };

private:
    struct QuantizedBounds {
        unsigned short least[3];
        unsigned short greatest[3];
    };
    QuantizedBounds BuildRange(int start, int end);
    int SplittingAxis(int start, int end, btScalar (&means)[3]) const;
    int SortAndSplit(int start, int end, int axis, const btScalar (&means)[3]);

    std::vector<Leaf> leaves_;
    std::vector<Item> items_;
    // The whole tree's bounds quantized inside out, where every node's bounds start growing.
    QuantizedBounds insideOut_{};
};

} // namespace tw::detail
