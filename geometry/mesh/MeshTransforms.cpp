/*
 * Turns and moves vertex lists in place and reverses the winding of triangle lists.
 * TransformInPlace changes the list it is given, so a caller that wants to keep the original
 * passes a copy.
 */
#include "geometry/mesh/MeshTransforms.h"

#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/foundations/maths/MiscFunction2s.h"
#include "geometry/foundations/maths/MiscFunctions.h"

#include <type_traits>

namespace tw {

template <bool WithUV2>
void TransformInPlace(std::vector<Vec3>& verts, Vec3 OffsetV, float XRotDeg, float ZRotDeg, float YRotDeg) {
    using Maths = std::conditional_t<WithUV2, M3iscFunctions, MiscFunction2s>;
    // The order X, Z, Y is fixed; the templates and their callers are written to it.
    if (XRotDeg > 1e-9f) {
        Maths::RotateV3s(Vec3::Zero(), Vec3::Right(), XRotDeg, verts);
    }
    if (ZRotDeg > 1e-9f) {
        Maths::RotateV3s(Vec3::Zero(), Vec3::Forward(), ZRotDeg, verts);
    }
    if (YRotDeg > 1e-9f) {
        Maths::RotateV3s(Vec3::Zero(), Vec3::Up(), YRotDeg, verts);
    }
    // The move comes last so that the offset itself is not turned: a vertex at the origin with
    // offset (1,0,0) ends at (1,0,0) whatever the angles are.
    if (Vec3::Magnitude(OffsetV) > 1e-9f) {
        Maths::MoveV3s(OffsetV, verts);
    }
}

template void TransformInPlace<false>(std::vector<Vec3>&, Vec3, float, float, float);
template void TransformInPlace<true>(std::vector<Vec3>&, Vec3, float, float, float);

std::vector<std::int32_t> MirroredTriangles(std::span<const std::int32_t> tris) {
    std::vector<std::int32_t> result(tris.begin(), tris.end());
    // Indices 0,1,2,3,4,5 become 0,2,1,3,5,4. Writing the bound as t + 2 avoids unsigned
    // wrap-around on an empty list and leaves an incomplete last triple as it is.
    for (std::size_t t = 0; t + 2 < result.size(); t += 3) {
        std::swap(result[t + 1], result[t + 2]);
    }
    return result;
}

} // namespace tw
