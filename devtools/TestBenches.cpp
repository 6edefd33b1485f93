/*
 * Runs geometry operations on literal input and puts the outcome in the scene or the log for
 * someone to look at; no result is compared with an expected one. The TestScr3 tests mostly mesh
 * CAD pieces made from the two shared plans, and the TestScript tests mesh primitives and
 * differences of face-set solids. Helpers fix the settings that the tests have in common, so a
 * change there shows in several tests. The tests don't build on each other and can be called in
 * any order.
 */
#include "devtools/TestBenches.h"

#include "devtools/NoteText.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "geometry/foundations/maths/M3iscFunctions.h"
#include "geometry/mesh/MeshCreationScripts.h"
#include "geometry/mesh/PolygonWithHoles.h"
#include "geometry/polysolids/CadSolid.h"
#include "geometry/polysolids/PlaneLinkGraph.h"
#include "geometry/polysolids/PolyFaceSolid.h"
#include "geometry/polysolids/PrimitiveCatalogue.h"
#include "houses/PrototypeHouse.h"
#include "houses/SceneMeshes.h"
#include "maze/generation/MazeCreatorCls.h"

#include <array>
#include <memory>
#include <string>

namespace tw {

namespace {

// The unit-square plan at height 1 and the trapezoid with a square hole (loop starts 0 and 4).
constexpr std::array<Vec3, 4> UnitSquarePlan{{{0, 1, 1}, {1, 1, 1}, {1, 1, 2}, {0, 1, 2}}};
// Points 0 to 3 are the outline and 4 to 7 the hole, a unit square from x = 1.5 to 2.5 and z = 1
// to 2. The hole runs round in the opposite sense to the outline; keep that when changing points.
constexpr std::array<Vec3, 8> TrapezoidWithHole{
    {{0, 1, 0}, {4, 1, 0}, {3, 1, 3}, {1, 1, 3}, {1.5f, 1, 1}, {1.5f, 1, 2}, {2.5f, 1, 2}, {2.5f, 1, 1}}};
constexpr int TrapezoidStarts[] = {0, 4};

E3DOCad CadPiece(std::span<const Vec3> plan, int loops, std::span<const int> starts) {
    E3DOCad cad;
    // The plans lie at y = 1 and the offset points straight down from them.
    cad.PlanOffsetDir = {0, -1, 0};
    cad.SetPlanV3s(plan, loops, starts, {0, 0});
    return cad;
}

// Face-set solids of the second variant, as TestScript meshes them.
Edge3d2O Minus(const Edge3d2O& E1, const Edge3d2O& E2) {
    // The order of the arguments matters: E2 is taken out of E1. Neither input changes, so a test
    // that makes several cuts assigns the result back and goes on from there.
    return MeshCreationScript2s::Subtract3dO<Edge3d2O, LinkNodesInPlane>(E1, E2);
}

// Takes a non-const reference, so a temporary can't be passed; callers give the solid a name
// first.
Mesh SolidMesh(Edge3d2O& solid) {
    return solid.CreateSingleMeshV2(1, 0.1f, 0.1f);
}

Edge3d2O Prism(Vec3 position, Vec3 direction, float HMidLength, float VMidLength, float Radius) {
    return E3DOPrimitiveCr::OblongPrism(PosDir(position, direction), {0.1f, 0.1f}, HMidLength, VMidLength,
                                        Radius, 0.2f, 0.001f);
}

// Shows a prism minus a narrower one running through it, and a larger prism minus the same one.
void ShowPrismDifferences(const std::shared_ptr<Material>& material, float h, float v, float r, float grow,
                          Vec3 cutterShift) {
    const Vec3 axis{0, 0, 2};
    // The cutter starts 0.5 before the prism and its direction is 3 long against 2, so it runs
    // from z = -0.5 to 2.5 and sticks out at both ends. Its section sizes are half those of the
    // small prism.
    const Edge3d2O cutter = Prism(cutterShift + Vec3(0, 0, -0.5f), {0, 0, 3}, h * 0.5f, v * 0.5f, r * 0.5f);
    Edge3d2O small = Minus(Prism(Vec3::Zero(), axis, h, v, r), cutter);
    ShowMeshObject("Mesh3", SolidMesh(small), material);
    // Only the outer prism grows; the cutter is the same. The radius gains half of grow: Test3's
    // lengths 1 and 1.5 become 2 and 2.5, and its radius goes from 0.5 to 1.
    Edge3d2O large = Minus(Prism(Vec3::Zero(), axis, h + grow, v + grow, r + grow * 0.5f), cutter);
    ShowMeshObject("Mesh3", SolidMesh(large), material);
}

E3DOCad::LinesDirForPlane Section(std::span<const Vec3> points, Vec3 direction) {
    E3DOCad::LinesDirForPlane section;
    section.SectionV3s.assign(points.begin(), points.end());
    section.SectDir = direction;
    return section;
}

} // namespace

void TestScr3::Start() {
    CreateCount = 0;
    Test007();
}

void TestScr3::Test007() {
    const Vec3 rowA[] = {{0, 0, 0}, {3, 0, 0}};
    // Four points face two, so the stitching has to join rows of unequal length. The rows agree at
    // x = 0 and x = 3, and the middle of this one is raised by 0.2.
    const Vec3 rowB[] = {{0, 0, 1}, {1, 0.2f, 1}, {2, 0.2f, 1}, {3, 0, 1}};
    const M3eshVariblesCls strip = M3eshCreationScripts::StichVerts(rowB, rowA, {0, 0}, false);
    V3ertTrisUVComb collected(100);
    collected.AddMesh(strip.Verts, strip.Tris, strip.UVs, std::nullopt);
    ShowMeshObject("MeshExtrudedPath", collected.CrMesh(), Mat1);
}

void TestScr3::Test001() {
    const int starts[] = {0};
    E3DOCad cad = CadPiece(UnitSquarePlan, 1, starts);
    // Both section points lie at x = -0.5, outside the plan's 0 to 1, while their z values, 1.2
    // and 1.9, fall within its 1 to 2.
    E3dgeVertsWithSS cut = cad.SetToIntersectionEdgeFromSectionEdge({-0.5f, 0.5f, 1.2f}, {-0.5f, 0.8f, 1.9f},
                                                                    {-1, 0, 1}, {0, 0});
    // Fewer than three points enclose no area, so no object is shown.
    if (cut.Edges.size() < 3) {
        return;
    }
    ShowMeshObject("MeshExtrudedPath",
                   M3eshCreationScripts::CrMPolygonViaEdgeV2(cut.Edges, cut.GetEdgeNormal(),
                                                             cut.SubGroupStarts, cut.NoOfSubGroups, {0, 0},
                                                             -1, std::nullopt, 0, 0, 0),
                   nullptr);
}

void TestScr3::Test003() {
    const int starts[] = {0};
    E3DOCad cad = CadPiece(UnitSquarePlan, 1, starts);
    // The section lies in the plane x = 0.5 and spans z = 1.1 to 1.9, 0.1 short of the plan at
    // either end. It climbs to 0.6 and then dips to 0.5, so the top is not a steady slope.
    const Vec3 top[] = {{0.5f, 0, 1.1f}, {0.5f, 0.1f, 1.4f}, {0.5f, 0.6f, 1.6f}, {0.5f, 0.5f, 1.9f}};
    cad.TopSection = Section(top, {-1, 0, 0});
    ShowMeshObject("MeshExtrudedPath", cad.CreateTopMesh({0.9f, 0.1f}, 0.01f), Mat1);
}

void TestScr3::Test004() {
    E3DOCad cad = CadPiece(TrapezoidWithHole, 2, TrapezoidStarts);
    // Spans z = 0 to 3, the full depth of the trapezoid, along its middle at x = 2.
    const Vec3 top[] = {{2, 0, 0}, {2, 0.1f, 1}, {2, 0.46f, 2}, {2, 0.5f, 3}};
    cad.TopSection = Section(top, {-1, 0, 0});
    ShowMeshObject("MeshExtrudedPath", cad.CreateTopMesh({0.9f, 0.1f}, 0.01f), Mat1);
}

void TestScr3::Test005() {
    E3dgeVertsWithSS plan;
    // The same plan as Test004, meshed as a flat polygon with its hole and without a top section,
    // which shows the loop handling by itself.
    plan.InsertEdgeWithSubGroups(TrapezoidWithHole, 2, TrapezoidStarts, {0, 0});
    ShowMeshObject("MeshExtrudedPath",
                   M3eshCreationScripts::CrMPolygonViaEdgeV2(plan.Edges, plan.GetEdgeNormal(),
                                                             plan.SubGroupStarts, plan.NoOfSubGroups, {0, 0},
                                                             -1, std::nullopt, 0, 0, 0),
                   Mat1);
}

void TestScr3::Test006() {
    // The outline alone, the other way round, still given two loop starts: the second loop is empty.
    const Vec3 reversed[] = {TrapezoidWithHole[3], TrapezoidWithHole[2], TrapezoidWithHole[1],
                             TrapezoidWithHole[0]};
    E3DOCad cad = CadPiece(reversed, 2, TrapezoidStarts);
    // The same section as in Test004, so the two tops differ by the outline's direction and the
    // hole.
    const Vec3 top[] = {{2, 0, 0}, {2, 0.1f, 1}, {2, 0.46f, 2}, {2, 0.5f, 3}};
    cad.TopSection = Section(top, {-1, 0, 0});
    ShowMeshObject("MeshExtrudedPath", cad.CreateTopMesh({0.9f, 0.1f}, 0.01f), Mat1);
}

void TestScr3::Test002() {
    const Vec3 perp = M3iscFunctions::GetPerpComponentBasedOnV3OfV3Norm({1, 0, 0}, {1, 0, -1});
    World::Current().log().Info("(" + notes::Number(perp.x) + ", " + notes::Number(perp.y) + ", " +
                                notes::Number(perp.z) + ")");
}

void TestScript::Test9() {
    ShowMeshObject(
        "Mesh3",
        E3DOPrimitiveCr::OverPass({0.9f, 0.1f}, {0.9f, 0.4f}, {0.4f, 0.4f}, 4, 1.5f, 0.2f, 1.4f).CrMesh(),
        TestMat);
}

void TestScript::Test8() {
    MazeCreatorCls maze;
    // CreateTestLadder takes no arguments, so the material has to be in place before the call.
    maze.TestMat = TestMat;
    maze.CreateTestLadder();
}

void TestScript::Test7() {
    const Vec2 uvs[] = {{0.1f, 0.1f}, {0.4f, 0.1f}, {0.9f, 0.4f}};
    std::vector<int> stretch;
    VertTrisUVComb bars = E3DOPrimitiveCr::Grills(1, 1.5f, 0.3f, 0.1f, 3, uvs, stretch);
    // Grills fills stretch with the indices of vertices to be moved. Each listed entry shifts its
    // vertex by 10 along x, so one at x = 0.5 ends at 10.5, and an index outside the vertex list
    // throws.
    for (const int v : stretch) {
        bars.TVert.at(static_cast<std::size_t>(v)).x += 10;
    }
    ShowMeshObject("Mesh3", bars.CrMesh(), TestMat);
}

void TestScript::Test6() {
    ShowMeshObject("Mesh3", E3DOPrimitiveCr::CurvedWall1(0.5f, 2, 0.2f, {0.6f, 0.1f}, {0.6f, 0.1f}).CrMesh(),
                   TestMat);
}

void TestScript::HouseTest1() {
    HouseCreator house;
    // A square with sides of 10 on the ground; its first corner is not repeated at the end.
    const Vec3 square[] = {{10, 0, 10}, {20, 0, 10}, {20, 0, 20}, {10, 0, 20}};
    house.WallUpClosedArea(square);
}

void TestScript::E3DOTest1() {
    Edge3d2O block = E3DOPrimitiveCr::CreateBlock(1, 1, 1, {0, 0, 0}, 0.1f, 0.1f);
    // The path is a single stretch of length 2, from x = 1 to x = -1 at y = 1 and z = 1.
    const std::array<Vec3, 2> path{{{1, 1, 1}, {-1, 1, 1}}};
    const bool crossed = block.RayCrossedO3d({0.5f, -0.5f, -0.5f}, path);
    World::Current().log().Info(std::string("Rays Crossed: ") + (crossed ? "True" : "False"));
}

void TestScript::E3dOSubtractTest() {
    Edge3d2O block = E3DOPrimitiveCr::CreateBlock(1, 1, 1, Vec3::Zero(), 0.1f, 0.1f);
    // At 10 long, the bar reaches well past the unit block. The second bar sits 0.4 lower and 0.5
    // further back in z; both are 0.2 thick, so the cuts don't meet.
    block = Minus(block, E3DOPrimitiveCr::CreateBlock(10, 0.2f, 0.2f, {0, 0.2f, 0.3f}, 0.4f, 0.4f));
    block = Minus(block, E3DOPrimitiveCr::CreateBlock(10, 0.2f, 0.2f, {0, -0.2f, -0.2f}, 0.4f, 0.4f));
    ShowMeshObject("Mesh3", SolidMesh(block), TestMat)->AddComponent<MeshCollider>();
    Edge3d2O prism = Prism({1, 2, 3}, {10, 10, 1}, 1, 2, 1);
    ShowMeshObject("ExtrudedE3dO", SolidMesh(prism), TestMat);
}

void TestScript::Test2() {
    Edge3d2O block = E3DOPrimitiveCr::CreateBlock(5, 7, 2, Vec3::Zero(), 0.1f, 0.1f);
    // The prism runs from z = -2 to z = 2, twice the block's depth of 2, to cut right through.
    Edge3d2O hollowed = Minus(block, Prism({0, 0, -2}, {0, 0, 4}, 1, 2, 0.5f));
    ShowMeshObject("Mesh3", SolidMesh(hollowed), TestMat);
}

void TestScript::Test3() {
    ShowPrismDifferences(TestMat, 1, 1.5f, 0.5f, 1, Vec3::Zero());
}

void TestScript::Test4() {
    // Here the cutter is off centre by 0.3 and 0.2, so the walls left around the hole are uneven.
    // The larger prism has lengths 3.5 and 2.5 and radius 1.55.
    ShowPrismDifferences(TestMat, 2, 1, 0.8f, 1.5f, {0.3f, 0.2f, 0});
}

void TestScript::Test5() {
    Edge3d2O column = E3DOPrimitiveCr::EccentricPolyQ1CWV2(2, 1.5f, 0.6f, 1.2f, {0.4f, 0.6f});
    ShowMeshObject("Mesh3", SolidMesh(column), TestMat);
}

} // namespace tw
