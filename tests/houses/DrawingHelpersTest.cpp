/*
 * Runs each of the bench's drawing aids and checks the lines and labels that appear in the world.
 * The fixture registers the template and the material, and Made() gathers what the active root
 * objects show. A table then gives the line count, start width and label texts expected from each
 * aid. Earlier drawings are cleared before each case, so the counts belong to that case alone.
 */
#include "houses/HouseTestBench.h"

#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tw {
namespace {

// The bench's drawing aids in a world that holds their text template and line material.
class DrawingHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        world.resources().Register<SceneTemplate>("PFTextDebug", [] {
            auto text = SceneObject::Create("PFTextDebug");
            text->AddComponent<TextMesh>();
            // Kept inactive, because Made() passes over inactive roots and the clearing between
            // cases destroys active ones only.
            text->SetActive(false);
            auto made = std::make_shared<SceneTemplate>();
            made->Original = text;
            return made;
        });
        world.resources().Register<Material>("MatForShader", [] { return std::make_shared<Material>(); });
    }

    struct Drawn {
        // Plain pointers into scene objects, valid only until those objects are destroyed. A fresh
        // Drawn is therefore taken after each drawing.
        std::vector<const LineRenderer*> lines;
        std::vector<std::string> labels;
        std::vector<Vec3> labelPositions;
    };
    // Keeps the order of the world's root objects. The label checks compare whole lists, so they
    // depend on that order as well as on the texts.
    Drawn Made() const {
        Drawn drawn;
        for (SceneObject* root : world.rootObjects()) {
            if (!root->activeSelf()) {
                continue;
            }
            if (const auto line = root->GetComponent<LineRenderer>()) {
                drawn.lines.push_back(line.get());
            }
            if (const auto text = root->GetComponent<TextMesh>()) {
                drawn.labels.push_back(text->text());
                drawn.labelPositions.push_back(root->position());
            }
        }
        return drawn;
    }

    World world;
};

TEST_F(DrawingHelpers, EachAidDrawsItsLinesAndLabels) {
    L3inkNodesInPlaneForFloor graph(40);
    const Vec3 square[] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    const int oneLoop[] = {0};
    graph.CopyEdge(square, 1, oneLoop);

    V3ertTrisUVComb triangle(4);
    const Vec3 corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::int32_t indexes[] = {0, 1, 2};
    const Vec2 uvs[] = {{0, 0}, {0, 0}, {0, 0}};
    triangle.AddMesh(corners, indexes, uvs, std::nullopt);
    // Two vertices and no triangle: no lines, but every vertex keeps its label.
    V3ertTrisUVComb pair(4);
    const Vec3 two[] = {{0, 0, 0}, {1, 0, 0}};
    const Vec2 twoUVs[] = {{0, 0}, {0, 0}};
    pair.AddMesh(two, std::span<const std::int32_t>(), twoUVs, std::nullopt);

    M3EdgeCollInPlane cut(10, Vec3::Up());
    const std::int64_t from = cut.CreateNewNodeWithV3({0, 0, 0}, 0.001f);
    const std::int64_t to = cut.CreateNewNodeWithV3({1, 0, 0}, 0.001f);
    cut.CreateNewLink(from, to);

    const Vec3 edge[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    struct Case {
        const char* aid;
        std::function<void()> draw;
        std::size_t lines;
        // Compared for each line found, so the 0.0f given for aids without lines is not looked at.
        float width;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        // Node ids of a fresh graph of 40 count down from 39.
        {"graph", [&] { C3HTestScr::DrawLineAndNodesLNPFF(graph); }, 4, 0.3f, {"39", "38", "37", "36"}},
        {"mesh", [&] { C3HTestScr::DrawLineAndNodesVTU(triangle); }, 3, 0.1f, {"0", "1", "2"}},
        {"mesh without a triangle", [&] { C3HTestScr::DrawLineAndNodesVTU(pair); }, 0, 0.0f, {"0", "1"}},
        // A cut graph's link is labelled with its start node at its start and its end node at its end.
        {"cut graph", [&] { C3HTestScr::DrawM3EdgeCollInPlane(cut); }, 1, 0.05f, {"9", "8"}},
        {"edge", [&] { C3HTestScr::DrawEdge(edge, 2.0f); }, 3, 0.001f, {"0*", "1*", "2*"}},
        {"nodes", [&] { C3HTestScr::DrawNodes(edge); }, 0, 0.0f, {"0", "1", "2"}},
    };
    for (const Case& c : cases) {
        // A copy of the list, so destroying objects cannot disturb the loop over it.
        const std::vector<SceneObject*> before = world.rootObjects();
        for (SceneObject* root : before) {
            if (root->activeSelf()) {
                SceneObject::Destroy(root->ref());
            }
        }
        // A frame runs between destroying and drawing, so that removals left to the end of a frame
        // are done before Made() counts.
        world.RunFrame(1.0 / 60.0);
        c.draw();
        const Drawn drawn = Made();
        EXPECT_EQ(drawn.lines.size(), c.lines) << c.aid;
        for (const LineRenderer* line : drawn.lines) {
            EXPECT_EQ(line->positionCount(), 2) << c.aid;
            EXPECT_FLOAT_EQ(line->startWidth(), c.width) << c.aid;
            // Lines taper from their start width to nothing, which makes their direction visible.
            EXPECT_EQ(line->endWidth(), 0.0f) << c.aid;
            EXPECT_TRUE(line->material()) << c.aid;
        }
        EXPECT_EQ(drawn.labels, c.labels) << c.aid;
    }
    // The edge's lines and labels stand shifted along x by AdjustPos.
    C3HTestScr::DrawEdge(edge, 2.0f);
    // The labels of the last case, "nodes", are still in the world, so the checks below take the
    // last entries to reach the newest drawing.
    const Drawn shifted = Made();
    ASSERT_FALSE(shifted.lines.empty());
    // Three corners give three lines, the last one closing the loop from corner 2. That corner,
    // (1, 0, 1), moved by 2 along x is (3, 0, 1).
    EXPECT_EQ(shifted.lines.back()->GetPosition(0), Vec3(3, 0, 1));
    EXPECT_EQ(shifted.labelPositions.back(), Vec3(3, 0, 1));
    EXPECT_EQ(world.errorCount(), 0);
}

} // namespace
} // namespace tw
