/*
 * Checks the writers that turn geometry into text notes for a CAD program and for scene code, and
 * runs the bench components whose methods build solids. The NoteFiles tests send the notes to a
 * temporary folder, read them back and compare exact text. The Benches tests read no files: they
 * add a bench to a World, run a frame, call the bench's methods and judge them by the root
 * objects, meshes and log lines the World then holds. The volume helpers near the end tell a
 * carved solid from an uncut one.
 */
#include "devtools/NoteWriters.h"
#include "devtools/TestBenches.h"

#include "engine/core/Log.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

#include "tests/support/RootsNamed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

namespace tw {
namespace {

namespace fs = std::filesystem;

// Every note goes to a fresh folder of the test's own.
class NoteFiles : public ::testing::Test {
protected:
    // The name repeats when the seed and the test do, so a folder left behind by an earlier run is
    // removed before the new one is made.
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("tw-notes-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        notes::SetFolder(folder);
    }
    // The folder setting outlives the test, so it goes back to the working directory; a later test
    // would otherwise write to a folder that is gone.
    void TearDown() override {
        notes::SetFolder(".");
        fs::remove_all(folder);
    }
    // Binary mode keeps the line ends as they were written. A file that does not exist reads as an
    // empty string, so a check for non-empty text also proves that the file is there.
    std::string Read(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // SceneObject::Create takes no world and puts its objects in the living one, so the fixture
    // holds a World for as long as a test body runs.
    World world;
    fs::path folder;
};

TEST_F(NoteFiles, FloatsTakeTheirShortestFormInEveryLocale) {
    EXPECT_EQ(notes::Number(0.1f), "0.1");
    EXPECT_EQ(notes::Number(2.0f), "2");
    EXPECT_EQ(notes::Number(-1.5f), "-1.5");
    // The shorter of the plain and the exponent form wins: 1e-05 takes five characters, 0.00001
    // takes seven.
    EXPECT_EQ(notes::Number(1e-5f), "1e-05");
    // Here the plain form is shorter, with 8 characters against 13 for 1.6777216e+07.
    EXPECT_EQ(notes::Number(16777216.0f), "16777216");
}

TEST_F(NoteFiles, ALoopDrawingClosesEveryLoopOnItsOwnStart) {
    // Vertices at (i, 2i, 0): every coordinate prints as a whole number.
    std::vector<Vec3> points;
    for (int i = 0; i < 7; ++i) {
        points.push_back({static_cast<float>(i), static_cast<float>(2 * i), 0.0f});
    }
    // The starts cut the seven points into two loops, 0 to 3 and 4 to 6. The last point of each
    // joins its own first, which gives the edges 3-0 and 6-4 and no edge 3-4.
    const int starts[] = {0, 4};
    ASSERT_TRUE(NoteWriter::DrawInACADEdge(points, starts, 2));
    const int edges[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 4}};
    std::string expected;
    // All nodes come before the first edge. The mirrored x is written as a product with -1, not
    // worked out, and the uneven spaces count too, because the whole file is compared.
    for (int i = 0; i < 7; ++i) {
        const std::string x = std::to_string(i);
        const std::string y = std::to_string(2 * i);
        expected +=
            "CenterPt(0) =  -1 * " + x + "\nCenterPt(1) = " + y + "\nCenterPt(2) = 0\n" +
            "    Call acadDoc.ModelSpace.AddCircle(CenterPt, 0.05)\n    Call acadDoc.ModelSpace.AddText(" +
            x + ", CenterPt, 0.05)\n";
    }
    // Edge labels run on across the loops, so the second loop starts at label 4. With points at
    // (i, 2i, 0) a midpoint is ((s + e) / 2, s + e, 0): edge 3-0 gives (1.5, 3, 0), so only x can
    // need a fraction.
    for (int j = 0; j < 7; ++j) {
        const int s = edges[j][0];
        const int e = edges[j][1];
        const Vec3 mid = (points[static_cast<std::size_t>(s)] + points[static_cast<std::size_t>(e)]) / 2.0f;
        expected += "SPt(0) =  -1 * " + std::to_string(s) + "\nSPt(1) = " + std::to_string(2 * s) +
                    "\nSPt(2) = 0\n" + "EPt(0) =  -1 * " + std::to_string(e) +
                    "\nEPt(1) = " + std::to_string(2 * e) + "\nEPt(2) = 0\n" +
                    "    Call acadDoc.ModelSpace.AddLine(SPt, EPt)\n" + "MidPt(0) = -1 * " +
                    notes::Number(mid.x) + "\nMidPt(1) = " + notes::Number(mid.y) + "\nMidPt(2) = 0\n" +
                    "    Call acadDoc.ModelSpace.AddText(" + std::to_string(j) + ", MidPt, 0.02)\n";
    }
    EXPECT_EQ(Read("For Nodes 0.txt"), expected);
}

TEST_F(NoteFiles, TheTwoGraphLayoutsDifferInAxesSignAndSizes) {
    CollectionV2NodeLink graph(10);
    const std::int64_t a = graph.CreateNewNodeWithV3({1, 2, 3}, 0.001f);
    const std::int64_t b = graph.CreateNewNodeWithV3({4, 5, 6}, 0.001f);
    graph.CreateNewLink(a, b);
    NoteWriterDisabled first;
    ASSERT_TRUE(first.ForDrawInACADNodes(graph.NodeList, graph.Nodes, graph.LinkList, graph.Links));
    // Both writers use the same file name, so this text is read before the second one runs.
    const std::string firstText = Read("For Nodes 0.txt");
    // This layout swaps y and z: node (1, 2, 3) is written as 1, 3, 2, and the midpoint (2.5, 3.5,
    // 4.5) as 2.5, 4.5, 3.5.
    EXPECT_NE(firstText.find("CenterPt(0) = 1\nCenterPt(1) = 3\nCenterPt(2) = 2\n"
                             "    Call acadDoc.ModelSpace.AddCircle(CenterPt, 0.001)\n"),
              std::string::npos);
    EXPECT_NE(firstText.find("MidPt(0) = 2.5\nMidPt(1) = 4.5\nMidPt(2) = 3.5\n"), std::string::npos);
    EXPECT_NE(firstText.find(", MidPt, 0.002)"), std::string::npos);

    ASSERT_TRUE(NoteWriter::ForDrawInACADNodes(graph.NodeList, graph.Nodes, graph.LinkList, graph.Links));
    const std::string second = Read("For Nodes 0.txt");
    // Here the axes keep their order and x is mirrored instead. Circles have radius 0.05 instead
    // of 0.001, and edge labels height 0.02 instead of 0.002.
    EXPECT_NE(second.find("CenterPt(0) = -1 * 1\nCenterPt(1) = 2\nCenterPt(2) = 3\n"
                          "    Call acadDoc.ModelSpace.AddCircle(CenterPt, 0.05)\n"),
              std::string::npos);
    EXPECT_NE(second.find(", MidPt, 0.02)"), std::string::npos);
}

TEST_F(NoteFiles, ObjectDumpsGetUniqueNamesAndRefuseNamesThatLeaveTheFolder) {
    auto object = SceneObject::Create("Slab");
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    mesh->SetTriangles({0, 2, 1});
    mesh->SetUV({{0, 0}, {1, 0}, {0, 1}});
    object->AddComponent<MeshFilter>(mesh);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Beige"));
    NoteWriterDisabled writer;
    ASSERT_TRUE(writer.ForSceneObject(*object, "House"));
    ASSERT_TRUE(writer.ForSceneObject(*object, "House"));
    const std::string first = Read("ForGameObj HouseUniq1.txt");
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(Read("ForGameObj HouseUniq2.txt").empty());
    // Vertices are listed without spaces after the commas and UVs with them; the search is for
    // exact text, so both forms must stay as they are.
    EXPECT_NE(first.find("MeshVertices[1] = new Vec3(1f,0f,0f);\n"), std::string::npos);
    EXPECT_NE(first.find("UVVar[2] = new Vec2(0f, 1f);\n"), std::string::npos);
    EXPECT_NE(first.find("Resources.Load<Material>(\"Materials/Beige\")"), std::string::npos);

    // A name with a slash would lead to another folder, so it is refused before anything is
    // counted.
    EXPECT_FALSE(writer.ForSceneObject(*object, "../escape"));
    EXPECT_FALSE(writer.ForSceneObject(*object, "a/b"));
    // Refused names use up no number: the count stays at 2 and the next accepted dump gets 3.
    EXPECT_EQ(writer.UniqueInt, 2);
    EXPECT_FALSE(fs::exists(folder.parent_path() / "ForGameObj ../escapeUniq3.txt"));
    // Dots alone stay inside the folder, framed by the prefix and the number.
    EXPECT_TRUE(writer.ForSceneObject(*object, ".."));
    EXPECT_FALSE(Read("ForGameObj ..Uniq3.txt").empty());

    EXPECT_EQ(NoteWriterDisabled::ReturnMatPath("Beige"), "");
    // The suffix of an instanced material is dropped before the folder is put in front.
    EXPECT_EQ(NoteWriterDisabled::ReturnPMatPath("VerySmooth (Instance)"), "PhysicsMaterials/VerySmooth");
}

TEST_F(NoteFiles, WriteFailuresAndTheContinuousFileBeforeItOpensAreReported) {
    NoteWriterDisabled writer;
    auto object = SceneObject::Create("Slab");
    // Until StartWriting has opened the continuous file, writes to it report failure, while
    // stopping with nothing open counts as success.
    EXPECT_FALSE(writer.ForSceneObjectContinuous(*object, "A"));
    EXPECT_FALSE(writer.ForForcefield({0, 0, 0}, {1, 1, 1}));
    EXPECT_TRUE(writer.StopWriting());

    ASSERT_TRUE(writer.StartWriting());
    EXPECT_TRUE(writer.ForForcefield({0, 0.5f, 0}, {1, 2, 3}));
    EXPECT_TRUE(writer.StopWriting());
    EXPECT_EQ(Read("NoteWriterContinuous.txt"),
              "FFC.FFCylindricalGo(new Vec3(0f, 0.5f, 0f), new Vec3(1f, 2f, 3f));\n");

    ASSERT_TRUE(writer.Main());
    EXPECT_EQ(Read("TestFile0.txt"),
              "This is the \nheader for the file.\n-------------------\nThe date is: \n0\n");

    // The writers do not create a folder that is missing, so opening a file there fails and each
    // call must return false instead of passing over it.
    notes::SetFolder(folder / "missing");
    EXPECT_FALSE(writer.Main());
    EXPECT_FALSE(NoteWriter::Main());
    EXPECT_FALSE(writer.StartWriting());
}

TEST(Benches, EveryBenchMethodRunsCleanlyAndBuildsWhatItNames) {
    World world;
    // This only keeps the lines off the console; they are still recorded, and the search for "Rays
    // Crossed: " below relies on that.
    world.log().SetEcho(false);
    auto holder = SceneObject::Create("Benches");
    auto cad = holder->AddComponent<TestScr3>();
    auto primitives = holder->AddComponent<TestScript>();
    // The first frame already leaves one object of each name, which is why both counts below start
    // from 1.
    world.RunFrame(1.0 / 60.0);
    EXPECT_EQ(cad->CreateCount, 0);
    EXPECT_EQ(static_cast<int>(test::RootsNamed(world, "MeshExtrudedPath").size()), 1);
    EXPECT_EQ(static_cast<int>(test::RootsNamed(world, "Mesh3").size()), 1);

    // Each CAD test that makes a mesh shows it as one more "MeshExtrudedPath".
    using CadTest = void (TestScr3::*)();
    const CadTest meshing[] = {&TestScr3::Test001, &TestScr3::Test003, &TestScr3::Test004, &TestScr3::Test005,
                               &TestScr3::Test006};
    int expected = 1;
    for (const CadTest test : meshing) {
        ((*cad).*test)();
        EXPECT_EQ(static_cast<int>(test::RootsNamed(world, "MeshExtrudedPath").size()), ++expected);
        // A new root is appended, so the last one is the object that this test has just made.
        const SceneObject* made = world.rootObjects().back();
        // The number in the message is the place in the list above, not the method's own: the
        // second entry, Test003, shows as 2.
        EXPECT_GT(made->GetComponent<MeshFilter>()->mesh()->vertexCount(), 0u) << "CAD test " << expected - 1;
    }
    cad->Test002();
    cad->Test008();
    EXPECT_EQ(cad->CreateCount, 1);
    cad->ResetCreation();
    EXPECT_EQ(cad->CreateCount, 0);

    using PrimitiveTest = void (TestScript::*)();
    // Test5 has to stay last: the UV check after the loop takes the newest root to be its column.
    const PrimitiveTest shown[] = {&TestScript::Test7, &TestScript::Test6, &TestScript::HouseTest1,
                                   &TestScript::Test5};
    expected = 1;
    for (const PrimitiveTest test : shown) {
        ((*primitives).*test)();
        EXPECT_EQ(static_cast<int>(test::RootsNamed(world, "Mesh3").size()), ++expected);
    }
    // The quarter-round column is a face-set solid: meshed, like every other, at the UV point
    // (0.1, 0.1), not at the column's own.
    const auto& columnUVs = world.rootObjects().back()->GetComponent<MeshFilter>()->mesh()->uv();
    // all_of is true for an empty range, so a mesh without UVs must be ruled out first.
    ASSERT_FALSE(columnUVs.empty());
    EXPECT_TRUE(std::all_of(columnUVs.begin(), columnUVs.end(),
                            [](Vec2 uv) { return uv.x == 0.1f && uv.y == 0.1f; }));
    const std::size_t beforeStairs = world.rootObjects().size();
    primitives->Test8();
    EXPECT_GT(world.rootObjects().size(), beforeStairs);
    primitives->E3DOTest1();
    const auto& lines = world.log().lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const LogLine& line) { return line.text.starts_with("Rays Crossed: "); }));

    // One more frame runs with everything the benches built in the scene, so errors that show up
    // only then are counted as well.
    world.RunFrame(1.0 / 60.0);
    EXPECT_EQ(world.errorCount(), 0);
    for (SceneObject* root : world.rootObjects()) {
        // Roots without a mesh, such as the holder of the benches, are passed over.
        if (const auto filter = root->GetComponent<MeshFilter>()) {
            EXPECT_TRUE(filter->mesh()->IsFinite()) << root->name();
            EXPECT_GT(filter->mesh()->vertexCount(), 0u) << root->name();
        }
    }
}

// Volume enclosed by a mesh's triangles (divergence theorem); positive for an outward-wound closed
// surface.
double EnclosedVolume(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    double volume = 0.0;
    // Comparing i + 2 with the size avoids an unsigned subtraction that would wrap on an empty
    // list.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        // Each triangle adds the signed volume of the tetrahedron it spans with the origin;
        // (1,0,0), (0,1,0), (0,0,1) gives 1/6. Faces turned towards the origin subtract, so for a
        // closed surface the sum does not depend on where the solid lies.
        volume += Vec3::Dot(v[t[i]], Vec3::Cross(v[t[i + 1]], v[t[i + 2]])) / 6.0;
    }
    return volume;
}

// Needs an object that has a MeshFilter with a mesh. The vertices are taken as stored, so the
// object's own position, rotation and scale do not count.
double VolumeOf(const SceneObject* object) {
    return EnclosedVolume(*object->GetComponent<MeshFilter>()->mesh());
}

TEST(Benches, SubtractionBenchesCarveClosedSolids) {
    World world;
    world.log().SetEcho(false);
    auto primitives = SceneObject::Create("Benches")->AddComponent<TestScript>();
    world.RunFrame(1.0 / 60.0);
    // The first frame already makes objects of this name, so later counts are taken relative to
    // this one.
    const std::size_t overpass = test::RootsNamed(world, "Mesh3").size();

    // Bars through a unit block: one object with a collider, taken from the block.
    primitives->E3dOSubtractTest();
    const auto holed = test::RootsNamed(world, "Mesh3");
    ASSERT_EQ(holed.size(), overpass + 1);
    EXPECT_TRUE(holed.back()->GetComponent<MeshCollider>());
    // The uncut block has volume 1, so the bars must have taken out more than 0.04.
    EXPECT_LT(VolumeOf(holed.back()), 0.96);
    // The oblong prism: a 3 x 4 rectangle rounded by 1 at its corners, 14.18 long.
    const auto prism = test::RootsNamed(world, "ExtrudedE3dO");
    ASSERT_EQ(prism.size(), 1u);
    // The four rounded corners remove 4 - pi, about 0.86, from the area of 12. That leaves 11.14,
    // and times the length of 14.18 about 158. Flat facets cannot follow the arcs exactly, hence
    // the tolerance.
    EXPECT_NEAR(VolumeOf(prism[0]), (12.0 - (4.0 - std::numbers::pi)) * std::sqrt(201.0), 2.0);

    // A 5 x 7 x 2 block with a tunnel of a 2 x 3 oblong (corners rounded by 0.5) through it.
    primitives->Test2();
    // The tunnel's section is 6 - 0.25 * 0.858, about 5.785. Over the thickness of 2 it removes
    // 11.57 from 70 and leaves about 58.43.
    EXPECT_NEAR(VolumeOf(test::RootsNamed(world, "Mesh3").back()),
                70.0 - 2.0 * (6.0 - 0.25 * (4.0 - std::numbers::pi)), 0.05);

    // Each prism pair: two closed solids, the larger one the larger.
    for (auto bench : {&TestScript::Test3, &TestScript::Test4}) {
        const std::size_t before = test::RootsNamed(world, "Mesh3").size();
        ((*primitives).*bench)();
        const auto made = test::RootsNamed(world, "Mesh3");
        ASSERT_EQ(made.size(), before + 2);
        // Each bench makes the smaller prism first, so the last two entries are the small and the
        // large one in that order.
        const double small = VolumeOf(made[made.size() - 2]);
        // The ratio below means something only for a positive volume: with inside-out solids of -2
        // and -1 it would hold as well.
        EXPECT_GT(small, 0.0);
        EXPECT_GT(VolumeOf(made.back()), small * 1.5);
    }
    EXPECT_EQ(world.errorCount(), 0);
}

} // namespace
} // namespace tw
