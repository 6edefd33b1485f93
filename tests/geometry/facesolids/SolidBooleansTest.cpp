/*
 * Cuts one box out of another or joins two, and checks the result by its face count and volume.
 * Each operand is a box with outward faces and defined outlines, and the last argument of the
 * operation selects joining when true and subtraction when false. The face count shows leftover or
 * unmerged faces, and the volume taken about two points shows gaps in the surface.
 */
#include "geometry/facesolids/SolidFactory.h"
#include "geometry/facesolids/SolidOperations.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

// The box from lo to hi with outward faces and its outlines.
Obj3dCls Box(Vec3 lo, Vec3 hi) {
    const Obj3dCreationCls factory;
    // The base runs clockwise seen from +z, which makes the faces point outward as long as hi lies
    // above lo on every axis.
    const std::vector<Vec3> base{
        {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z}};
    Obj3dCls box = factory.ExtrudedO3d(base, hi.z - lo.z);
    box.DefineEdges();
    return box;
}

// Signed volume about a point off every face plane: closed surfaces give the same about any.
double Volume(const Obj3dCls& solid, Vec3 about) {
    double sum = 0.0;
    for (std::int64_t f = 0; f < solid.NoOfMeshAdded; ++f) {
        const Mesh& m = *solid.MeshArr[static_cast<std::size_t>(f)];
        for (std::size_t t = 0; t + 2 < m.triangles().size(); t += 3) {
            const Vec3 a = m.vertices()[m.triangles()[t]] - about;
            const Vec3 b = m.vertices()[m.triangles()[t + 1]] - about;
            const Vec3 c = m.vertices()[m.triangles()[t + 2]] - about;
            sum += Vec3::Dot(a, Vec3::Cross(b, c)) / 6.0;
        }
    }
    return sum;
}

// A missing face contributes differently for each reference point, so an open surface can't match
// the volume for both. Neither point may lie in a face plane, because a face missing there would
// contribute zero and go unnoticed.
void ExpectClosed(const Obj3dCls& solid, double volume, const char* what) {
    EXPECT_NEAR(Volume(solid, {0.3f, 0.2f, 0.1f}), volume, 1e-3) << what;
    EXPECT_NEAR(Volume(solid, {-7, 11, 5}), volume, 1e-3) << what << " (open?)";
}

TEST(SolidBooleans, PocketAndJoinedBoxes) {
    const Obj3dCls big = Box({0, 0, 0}, {4, 4, 4});
    // The tool reaches from z = 3 up through the top at z = 4, so a unit cube is removed: 64 - 1 =
    // 63. Four walls and a floor join the six faces, and the pierced top still counts as one.
    const Obj3dCls pocket = Obj3dMiscFunctions::SubtObj3dV2(big, Box({1, 1, 3}, {2, 2, 5}), false);
    EXPECT_EQ(pocket.NoOfMeshAdded, 11);
    ExpectClosed(pocket, 63.0, "pocket");

    const Obj3dCls joined =
        Obj3dMiscFunctions::SubtObj3dV2(Box({0, 0, 0}, {1, 1, 1}), Box({1, 0, 0}, {2, 1, 1}), true);
    // The two touching faces at x = 1 disappear and the coplanar pieces along the sides merge, so
    // a plain box of 6 faces is left rather than 10.
    EXPECT_EQ(joined.NoOfMeshAdded, 6);
    ExpectClosed(joined, 2.0, "joined");
}

TEST(SolidBooleans, FlushSubtractionLeavesNoSkin) {
    const Obj3dCls big = Box({0, 0, 0}, {4, 4, 4});
    // Here the tool ends exactly in the top plane. The count must again be 11, with no face left
    // covering the mouth of the pocket.
    const Obj3dCls notch = Obj3dMiscFunctions::SubtObj3dV2(big, Box({1, 1, 3}, {2, 2, 4}), false);
    EXPECT_EQ(notch.NoOfMeshAdded, 11);
    ExpectClosed(notch, 63.0, "flush pocket");

    const Obj3dCls outside = Obj3dMiscFunctions::SubtObj3dV2(big, Box({6, 6, 6}, {7, 7, 7}), false);
    EXPECT_EQ(outside.NoOfMeshAdded, 6);
    ExpectClosed(outside, 64.0, "nothing taken");
}

} // namespace
} // namespace tw
