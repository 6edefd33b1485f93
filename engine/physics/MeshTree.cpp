#include "engine/physics/detail/MeshTree.h"

#include <algorithm>
#include <utility>

namespace tw::detail {

namespace {

// A triangle's leaf, as Bullet's quantized build makes it: its bounds, widened to at least 2 mm on
// each axis, quantized outwards.
class LeafMaker : public btInternalTriangleIndexCallback {
public:
    LeafMaker(const btQuantizedBvh& tree, std::vector<MeshTree::Leaf>& leaves,
              std::vector<MeshTree::Item>& items)
        : tree_(tree), leaves_(leaves), items_(items) {}

    void internalProcessTriangleIndex(btVector3* triangle, int partId, int triangleIndex) override {
        btVector3 least(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        btVector3 greatest(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
        for (int corner = 0; corner < 3; ++corner) {
            least.setMin(triangle[corner]);
            greatest.setMax(triangle[corner]);
        }
        constexpr btScalar MinimumSize = 0.002f;
        constexpr btScalar HalfMinimum = 0.001f;
        for (int axis = 0; axis < 3; ++axis) {
            if (greatest[axis] - least[axis] < MinimumSize) {
                greatest[axis] = greatest[axis] + HalfMinimum;
                least[axis] = least[axis] - HalfMinimum;
            }
        }
        MeshTree::Leaf& leaf = leaves_.emplace_back();
        tree_.quantize(leaf.node.m_quantizedAabbMin, least, 0);
        tree_.quantize(leaf.node.m_quantizedAabbMax, greatest, 1);
        leaf.node.m_escapeIndexOrTriangleIndex = (partId << (31 - MAX_NUM_PARTS_IN_BITS)) | triangleIndex;
        // What Bullet's build reads back on every level: the bounds from their quantized form, the
        // centre between them, and those bounds quantized again for the inner nodes.
        const btVector3 readLeast = tree_.unQuantize(leaf.node.m_quantizedAabbMin);
        const btVector3 readGreatest = tree_.unQuantize(leaf.node.m_quantizedAabbMax);
        const btVector3 centre = btScalar(0.5) * (readGreatest + readLeast);
        tree_.quantize(leaf.least, readLeast, 0);
        tree_.quantize(leaf.greatest, readGreatest, 1);
        items_.push_back({{centre.x(), centre.y(), centre.z()}, static_cast<int>(leaves_.size()) - 1});
    }

private:
    const btQuantizedBvh& tree_;
    std::vector<MeshTree::Leaf>& leaves_;
    std::vector<MeshTree::Item>& items_;
};

} // namespace

void MeshTree::Build(btTriangleIndexVertexArray& mesh, const btVector3& least, const btVector3& greatest) {
    m_useQuantization = true;
    setQuantizationValues(least, greatest);
    std::size_t triangles = 0;
    for (int part = 0; part < mesh.getIndexedMeshArray().size(); ++part) {
        triangles += static_cast<std::size_t>(mesh.getIndexedMeshArray()[part].m_numTriangles);
    }
    leaves_.clear();
    leaves_.reserve(triangles);
    items_.clear();
    items_.reserve(triangles);
    LeafMaker maker(*this, leaves_, items_);
    mesh.InternalProcessAllTriangles(&maker, m_bvhAabbMin, m_bvhAabbMax);

    const int leafCount = static_cast<int>(leaves_.size());
    m_quantizedContiguousNodes.resize(2 * leafCount);
    m_curNodeIndex = 0;
    m_SubtreeHeaders.clear();
    quantize(insideOut_.least, m_bvhAabbMax, 0);
    quantize(insideOut_.greatest, m_bvhAabbMin, 1);
    if (leafCount > 0) {
        BuildRange(0, leafCount);
    }
    // A tree smaller than one subtree still gets one header.
    if (m_SubtreeHeaders.size() == 0) {
        btBvhSubtreeInfo& subtree = m_SubtreeHeaders.expand();
        subtree.setAabbFromQuantizeNode(m_quantizedContiguousNodes[0]);
        subtree.m_rootNodeIndex = 0;
        subtree.m_subtreeSize =
            m_quantizedContiguousNodes[0].isLeafNode() ? 1 : m_quantizedContiguousNodes[0].getEscapeIndex();
    }
    m_subtreeHeaderCount = m_SubtreeHeaders.size();
    leaves_ = {};
    items_ = {};
}

// Bullet's buildTree, node for node. Bullet grows an inner node's bounds, which start inside out
// (the whole tree's, least and greatest swapped), by every leaf below it; the least and greatest
// of those are the least and greatest of its two children's, which is how they are found here.
// Returns the range's bounds so grown.
MeshTree::QuantizedBounds MeshTree::BuildRange(int start, int end) {
    const int first = m_curNodeIndex;
    if (end - start == 1) {
        const Leaf& leaf = leaves_[static_cast<std::size_t>(items_[static_cast<std::size_t>(start)].leaf)];
        m_quantizedContiguousNodes[m_curNodeIndex] = leaf.node;
        ++m_curNodeIndex;
        QuantizedBounds bounds = insideOut_;
        for (int k = 0; k < 3; ++k) {
            bounds.least[k] = std::min(bounds.least[k], leaf.least[k]);
            bounds.greatest[k] = std::max(bounds.greatest[k], leaf.greatest[k]);
        }
        return bounds;
    }
    btScalar means[3];
    const int axis = SplittingAxis(start, end, means);
    const int split = SortAndSplit(start, end, axis, means);
    ++m_curNodeIndex;

    const int left = m_curNodeIndex;
    const QuantizedBounds leftBounds = BuildRange(start, split);
    const int right = m_curNodeIndex;
    const QuantizedBounds rightBounds = BuildRange(split, end);

    QuantizedBounds bounds;
    btQuantizedBvhNode& node = m_quantizedContiguousNodes[first];
    for (int k = 0; k < 3; ++k) {
        bounds.least[k] = std::min(leftBounds.least[k], rightBounds.least[k]);
        bounds.greatest[k] = std::max(leftBounds.greatest[k], rightBounds.greatest[k]);
        node.m_quantizedAabbMin[k] = bounds.least[k];
        node.m_quantizedAabbMax[k] = bounds.greatest[k];
    }
    const int escape = m_curNodeIndex - first;
    if (escape * static_cast<int>(sizeof(btQuantizedBvhNode)) > MAX_SUBTREE_SIZE_IN_BYTES) {
        updateSubtreeHeaders(left, right);
    }
    node.m_escapeIndexOrTriangleIndex = -escape;
    return bounds;
}

// Bullet's calcSplittingAxis: the axis along which the leaves' centres vary most, with the mean
// centre that sorting splits at. The sums run axis by axis in Bullet's order.
int MeshTree::SplittingAxis(int start, int end, btScalar (&means)[3]) const {
    const btScalar count = static_cast<btScalar>(end - start);
    // Each axis has its own sum, added in the leaves' order; held in locals, which the centres
    // read in the loops cannot alias, and written out once.
    btScalar sumX = 0, sumY = 0, sumZ = 0;
    for (int i = start; i < end; ++i) {
        const Item& item = items_[static_cast<std::size_t>(i)];
        sumX += item.centre[0];
        sumY += item.centre[1];
        sumZ += item.centre[2];
    }
    const btScalar inverse = btScalar(1.) / count;
    means[0] = sumX * inverse;
    means[1] = sumY * inverse;
    means[2] = sumZ * inverse;
    const btScalar meanX = means[0], meanY = means[1], meanZ = means[2];
    btScalar varianceX = 0, varianceY = 0, varianceZ = 0;
    for (int i = start; i < end; ++i) {
        const Item& item = items_[static_cast<std::size_t>(i)];
        const btScalar dx = item.centre[0] - meanX;
        const btScalar dy = item.centre[1] - meanY;
        const btScalar dz = item.centre[2] - meanZ;
        varianceX += dx * dx;
        varianceY += dy * dy;
        varianceZ += dz * dz;
    }
    const btScalar spread = btScalar(1.) / (count - 1);
    return btVector3(varianceX * spread, varianceY * spread, varianceZ * spread).maxAxis();
}

// Bullet's sortAndCalcSplittingIndex: the leaves whose centres lie beyond the mean along the axis
// come first, in Bullet's order of swaps; a split too near either end falls back to the middle.
int MeshTree::SortAndSplit(int start, int end, int axis, const btScalar (&means)[3]) {
    const int count = end - start;
    const btScalar splitValue = means[axis];
    int split = start;
    for (int i = start; i < end; ++i) {
        if (items_[static_cast<std::size_t>(i)].centre[axis] > splitValue) {
            std::swap(items_[static_cast<std::size_t>(i)], items_[static_cast<std::size_t>(split)]);
            ++split;
        }
    }
    const int balanced = count / 3;
    if (split <= start + balanced || split >= end - 1 - balanced) {
        split = start + (count >> 1);
    }
    return split;
}

} // namespace tw::detail
