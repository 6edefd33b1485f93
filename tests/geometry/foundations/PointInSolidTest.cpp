/*
 * Checks the point-in-solid tests of the three classes on a unit cube, an L-shaped prism and a
 * solid without faces. Faces builds each solid twice, as vertex loops for PtIsInsideE3dO and as
 * meshes, which View hands by pointer to the tests that take a view. ExpectCubeAnswers holds the
 * answers common to the three classes, and the tests after it cover where they differ, points near
 * a concave edge, and a rotated view. PtIsInsideE3dO answers 1 for outside, 2 for inside and the
 * caller's own value for the surface.
 */
#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/foundations/maths/MiscFunction2s.h"
#include "geometry/foundations/maths/MiscFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace tw {
namespace {

using First = MiscFunctions;
using Second = MiscFunction2s;
using Third = M3iscFunctions;

// A closed solid as its outward faces: each face a convex vertex loop, counter-clockwise seen from
// outside, and the same face as a mesh of two triangles.
class Faces {
public:
    void AddQuad(std::array<Vec3, 4> corners) {
        loops.emplace_back(corners.begin(), corners.end());
        Mesh mesh;
        mesh.SetVertices({corners.begin(), corners.end()});
        // The quad is split along the diagonal from corner 0 to corner 2, and both triangles keep
        // the loop's winding, so they face outward as well. Each call adds one entry to both
        // lists, which keeps their indices in step.
        mesh.SetTriangles({0, 1, 2, 0, 2, 3});
        meshes.push_back(std::move(mesh));
    }
    // Every face of the box from lo to hi.
    void AddBox(Vec3 lo, Vec3 hi) {
        // The corner order differs from face to face so that each loop turns counter-clockwise
        // seen from outside. The +z face steps along x and then y, whose cross product is +z; the
        // -z face steps along y and then x, which gives -z.
        AddQuad({Vec3{lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}}); // +z
        AddQuad({Vec3{lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z}}); // -z
        AddQuad({Vec3{hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z}}); // +x
        AddQuad({Vec3{lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}}); // -x
        AddQuad({Vec3{lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}}); // +y
        AddQuad({Vec3{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}}); // -y
    }
    FaceMeshSolidView View(Vec3 pivot = {}, Vec3 rotation = {}) const {
        FaceMeshSolidView view{{}, pivot, rotation};
        for (const Mesh& mesh : meshes) {
            // The view points into meshes, so it is valid only while this object lives and no
            // further face is added, since a growing vector may move its elements.
            view.Faces.push_back(&mesh);
        }
        return view;
    }
    template <class Lib> int E3dO(Vec3 p, int surface = 0) const {
        return Lib::PtIsInsideE3dO(
            p, loops,
            [this](int face) { return Lib::GetNormalOfPolygonV2(loops[static_cast<std::size_t>(face)]); },
            surface);
    }

    std::vector<std::vector<Vec3>> loops;
    std::vector<Mesh> meshes;
};

Faces UnitCube() {
    Faces cube;
    cube.AddBox({0, 0, 0}, {1, 1, 1});
    return cube;
}

// The union of [0,2] x [0,1] and [0,1] x [0,2] in x and y, one high.
Faces LPrism() {
    Faces l;
    for (float z : {0.0f, 1.0f}) {
        const bool top = z == 1.0f;
        auto cap = [&](Vec3 a, Vec3 b) {
            // Both caps use the same corners, counter-clockwise seen from above. The bottom one is
            // reversed to face down.
            std::array<Vec3, 4> q = {Vec3{a.x, a.y, z}, {b.x, a.y, z}, {b.x, b.y, z}, {a.x, b.y, z}};
            if (!top) {
                std::reverse(q.begin(), q.end());
            }
            l.AddQuad(q);
        };
        // The L is not convex and a face must be, so each cap is made of two rectangles that meet
        // without overlapping.
        cap({0, 0, 0}, {2, 1, 0});
        cap({0, 1, 0}, {1, 2, 0});
    }
    const std::vector<Vec3> outline = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const Vec3 a = outline[k];
        const Vec3 b = outline[(k + 1) % outline.size()];
        // The outline runs counter-clockwise seen from above, so an edge followed by a step up
        // gives an outward face: along +x at y = 0 the normal is (1, 0, 0) x (0, 0, 1) = (0, -1,
        // 0). With the four cap quads the prism has ten faces.
        l.AddQuad({a, b, b + Vec3{0, 0, 1}, a + Vec3{0, 0, 1}});
    }
    return l;
}

template <class Lib> void ExpectCubeAnswers() {
    Faces cube = UnitCube();
    const FaceMeshSolidView view = cube.View();
    // Both flags start true so that the first call has to clear them for a point off the surface.
    bool same = true;
    bool along = true;
    for (Vec3 inside : {Vec3{0.5f, 0.5f, 0.9f}, Vec3{0.5f, 0.5f, 0.5f}, Vec3{0.9f, 0.5f, 0.5f}}) {
        EXPECT_TRUE(Lib::PtIsInside3dObj(view, inside, {}));
        EXPECT_TRUE(Lib::PtIsInside3dObjVer2(view, inside, {}, same, along, false));
        EXPECT_FALSE(same);
        EXPECT_FALSE(along);
        EXPECT_TRUE(Lib::PtIsInside3dObjExcludeSurface(view, inside, false));
        EXPECT_EQ(cube.E3dO<Lib>(inside), 2);
    }
    for (Vec3 outside :
         {Vec3{0.5f, 0.5f, 1.2f}, Vec3{1.5f, 1.5f, 0.5f}, Vec3{5, 0.5f, 0.99f}, Vec3{-3, -2, 7}}) {
        EXPECT_FALSE(Lib::PtIsInside3dObjVer2(view, outside, {}, same, along, true));
        EXPECT_FALSE(Lib::PtIsInside3dObjExcludeSurface(view, outside, true));
        EXPECT_EQ(cube.E3dO<Lib>(outside), 1) << outside.x;
    }
    // A face whose plane passes near the point does not decide: the face x = 1 does.
    EXPECT_EQ(cube.E3dO<Lib>({5, 0.5f, 0.99f}), 1);
    // Moves the face x = 1 to the front, so a result that depended on the order of the faces would
    // change. Only loops is reordered; the view reads meshes and is unaffected.
    std::rotate(cube.loops.begin(), cube.loops.begin() + 2, cube.loops.end());
    EXPECT_EQ(cube.E3dO<Lib>({0.9f, 0.5f, 0.5f}), 2);

    const Vec3 top{0.5f, 0.5f, 1};
    EXPECT_TRUE(Lib::PtIsInside3dObj(view, top, {0, 0, 1}));
    EXPECT_TRUE(Lib::PtIsInside3dObjVer2(view, top, {0, 0, 1}, same, along, false));
    EXPECT_TRUE(same);
    EXPECT_TRUE(along);
    // The direction opposes the face's normal, yet same comes out true because the last argument
    // is true. With false the direction has to agree with the normal.
    EXPECT_TRUE(Lib::PtIsInside3dObjVer2(view, top, {0, 0, -1}, same, along, true));
    EXPECT_TRUE(same);
    EXPECT_TRUE(along);
    // On the surface this variant simply returns its last argument.
    EXPECT_TRUE(Lib::PtIsInside3dObjExcludeSurface(view, top, true));
    EXPECT_FALSE(Lib::PtIsInside3dObjExcludeSurface(view, top, false));
    EXPECT_EQ(cube.E3dO<Lib>(top, 7), 7);
    // One variable may take both flags.
    bool both = false;
    EXPECT_TRUE(Lib::PtIsInside3dObjVer2(view, top, {0, 0, 1}, both, both, false));
    EXPECT_TRUE(both);
    // On the surface but against the normal, the two flags would differ: along true, same false.
    // Sharing one variable shows that the value of same is the one that remains.
    Lib::PtIsInside3dObjVer2(view, top, {0, 0, -1}, both, both, false);
    EXPECT_FALSE(both);
}

TEST(PointInSolid, UnitCubeInEveryVariant) {
    ExpectCubeAnswers<First>();
    ExpectCubeAnswers<Second>();
    ExpectCubeAnswers<Third>();

    // On the surface against the face's normal: outside, except in the third variant.
    Faces cube = UnitCube();
    const FaceMeshSolidView view = cube.View();
    bool same = true;
    bool along = false;
    EXPECT_FALSE(First::PtIsInside3dObjVer2(view, {0.5f, 0.5f, 1}, {0, 0, -1}, same, along, false));
    EXPECT_TRUE(along);
    EXPECT_FALSE(same);
    EXPECT_TRUE(Third::PtIsInside3dObjVer2(view, {0.5f, 0.5f, 1}, {0, 0, -1}, same, along, false));
    EXPECT_FALSE(same);
    EXPECT_FALSE(First::PtIsInside3dObj(view, {0.5f, 0.5f, 1}, {0, 0, -1}));
    EXPECT_TRUE(Third::PtIsInside3dObj(view, {0.5f, 0.5f, 1}, {0, 0, -1}));
    // Exactly on an edge the first triangle met decides as on a face.
    EXPECT_TRUE(First::PtIsInside3dObjVer2(view, {1, 1, 0.5f}, {}, same, along, true));
    EXPECT_TRUE(along);
}

TEST(PointInSolid, NearAConcaveEdgeTheTouchingFacesDecide) {
    Faces l = LPrism();
    const FaceMeshSolidView view = l.View();
    bool same = false;
    bool along = false;
    // These points lie just behind both faces that meet at the concave edge x = 1, y = 1. The
    // second group is in the notch or past the solid, where (1.1, 1.1) is in front of both faces.
    // Each class is represented by one routine per group.
    for (Vec3 p : {Vec3{0.9f, 0.9f, 0.5f}, Vec3{0.95f, 0.8f, 0.5f}, Vec3{0.9f, 0.9f, 0.999f}}) {
        EXPECT_TRUE(First::PtIsInside3dObjVer2(view, p, {}, same, along, false)) << p.x << " " << p.y;
        EXPECT_TRUE(Third::PtIsInside3dObjExcludeSurface(view, p, false)) << p.x << " " << p.y;
        EXPECT_EQ(l.E3dO<Second>(p), 2) << p.x << " " << p.y;
    }
    for (Vec3 p : {Vec3{1.1f, 1.1f, 0.5f}, Vec3{1.5f, 1.5f, 0.5f}, Vec3{2.2f, 1.2f, 1.2f}}) {
        EXPECT_FALSE(First::PtIsInside3dObjVer2(view, p, {}, same, along, true)) << p.x << " " << p.y;
        EXPECT_FALSE(Third::PtIsInside3dObjExcludeSurface(view, p, true)) << p.x << " " << p.y;
        EXPECT_EQ(l.E3dO<Third>(p), 1) << p.x << " " << p.y;
    }
}

TEST(PointInSolid, TheModificationTransformPlacesTheFaces) {
    Faces cube = UnitCube();
    // Turned +90 degrees about y through the origin, the cube spans z from -1 to 0.
    const FaceMeshSolidView turned = cube.View({0, 0, 0}, {0, 90, 0});
    bool same = false;
    bool along = false;
    EXPECT_TRUE(First::PtIsInside3dObjVer2(turned, {0.5f, 0.5f, -0.5f}, {}, same, along, false));
    EXPECT_FALSE(First::PtIsInside3dObjExcludeSurface(turned, {0.5f, 0.5f, 0.5f}, false));
    // The first test reads the raw vertices.
    EXPECT_TRUE(First::PtIsInside3dObj(turned, {0.5f, 0.5f, 0.5f}, {}));

    Faces none;
    // With no face to decide, the point is outside, even though the last argument would accept a
    // surface point.
    EXPECT_FALSE(First::PtIsInside3dObjVer2(none.View(), {0, 0, 0}, {}, same, along, true));
    EXPECT_FALSE(along);
    EXPECT_FALSE(First::PtIsInside3dObjExcludeSurface(none.View(), {0, 0, 0}, true));
    EXPECT_EQ(none.E3dO<Second>({0, 0, 0}), 1);
}

} // namespace
} // namespace tw
