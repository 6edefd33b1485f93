// The section builder's frame on a small step list of its own: one step a frame, the hand-over in
// the frame after the last step, the pieces of a group merged unwelded into one object with their
// UV points and no UV2, and a bumper lifted off its piece's surface along the surface's normal.

#include "cadtracks/SectionBuilder.h"
#include "cadtracks/CreateControl.h"

#include "engine/core/MeshFilter.h"
#include "tests/ballcourse/pieces/PieceFixture.h"

#include <array>
#include <cmath>
#include <vector>

namespace tw::test {
namespace {

// A level unit square plan, clockwise seen from above, at height y.
std::vector<Vec3> Square(float x0, float y) {
    return {Vec3(x0, y, 0.0f), Vec3(x0, y, 1.0f), Vec3(x0 + 1.0f, y, 1.0f), Vec3(x0 + 1.0f, y, 0.0f)};
}

// A slab whose top rises 0.2 per unit along x (0.2 high at x 0.5), over a level bottom at -1.
const CadPiece Ramp{.Plan = Square(0.0f, 0.0f),
                    .UV = Vec2(0.4f, 0.6f),
                    .Bottom = {Vec3(-0.5f, -1.0f, 0.5f), Vec3(1.5f, -1.0f, 0.5f)},
                    .Top = {Vec3(-0.5f, 0.0f, 0.5f), Vec3(1.5f, 0.4f, 0.5f)}};
// A plain slab 5 thick under its plan at -2.
const CadPiece Block{.Plan = Square(2.0f, -2.0f), .UV = Vec2(0.9f, 0.1f), .Thickness = 5.0f};

const std::array<SectionStep, 4> TestSteps = {
    SectionPieceStep{.NewGroup = true, .Piece = Ramp},
    SectionPieceStep{.Piece = Block},
    FlushStep{.Material = 0},
    BumperStep{.Piece = 0,
               .Pt1 = Vec3(0.5f, 0.0f, 0.5f),
               .Toward = Vec3(1.0f, 0.0f, 0.0f),
               .Length = 0.2f,
               .Width = 0.3f},
};

class TestSection final : public ComponentOf<TestSection, SectionBuilder<PseudoPrefabCr>> {
protected:
    std::span<const SectionStep> Steps() const override { return TestSteps; }
};

Mesh PieceMesh(const CadPiece& piece) {
    CadPieceFields fields;
    E3DOCad slot;
    fields.BuildPiece(slot, piece);
    return fields.MeshVar;
}

class SectionBuilderFrame : public PieceFixture {};

TEST_F(SectionBuilderFrame, RunsItsStepsMergesAGroupAndLiftsABumperOffItsPiece) {
    auto sequencer = SceneObject::Create("CreateControl");
    auto child = SceneObject::Create("Section");
    child->SetParent(sequencer.get(), false);
    child->SetActive(false);
    Ref<TestSection> builder = child->AddComponent<TestSection>();
    builder->Mat = {std::make_shared<Material>("Atlas")};
    sequencer->AddComponent<CreateControl>();

    // The step counter after each frame while the builder lives, and the bumper's pose.
    std::vector<std::int32_t> counts;
    PosDirRot bumperPose;
    for (int frame = 0; frame < 10 && builder; ++frame) {
        Frames(1);
        if (builder) {
            counts.push_back(builder->CreateCount);
            bumperPose = builder->PDRV;
        }
    }
    // Steps 0 to 3 in four frames, the hand-over in the fifth, which removes the builder.
    EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_FALSE(sequencer);

    std::vector<SceneObject*> groups;
    for (SceneObject* object : world.AllObjects()) {
        if (object->parent() == nullptr && object->name() == "MeshExtrudedPath") {
            groups.push_back(object);
        }
    }
    ASSERT_EQ(groups.size(), 1u);
    const Mesh& group = MeshOf(*groups[0]);
    EXPECT_FALSE(groups[0]->GetComponent<MeshCollider>()->convex());
    // Both pieces, vertex for vertex, each with its UV point and UV2 (0, 0).
    const Mesh ramp = PieceMesh(Ramp);
    const Mesh block = PieceMesh(Block);
    ASSERT_EQ(group.vertexCount(), ramp.vertexCount() + block.vertexCount());
    ASSERT_EQ(group.uv2().size(), group.vertexCount());
    float blockBottom = 1e30f;
    for (std::size_t i = 0; i < group.vertexCount(); ++i) {
        const bool ofRamp = i < ramp.vertexCount();
        const Vec3 expected = ofRamp ? ramp.vertices()[i] : block.vertices()[i - ramp.vertexCount()];
        EXPECT_TRUE(Near(group.vertices()[i], expected, 1e-6f)) << "vertex " << i;
        EXPECT_EQ(group.uv()[i], ofRamp ? Ramp.UV : Block.UV) << "vertex " << i;
        EXPECT_EQ(group.uv2()[i], Vec2(0.0f, 0.0f)) << "vertex " << i;
        if (!ofRamp) {
            blockBottom = std::min(blockBottom, group.vertices()[i].y);
        }
    }
    EXPECT_NEAR(blockBottom, -7.0f, 1e-4f) << "a plain piece 5 thick reaches 5 below its plan";

    // The bumper stands 0.001 above the ramp's surface at Pt1 along the surface's upward normal,
    // its up running up the slope towards Pt2.
    const Vec3 normal = Vec3(-0.2f, 1.0f, 0.0f).normalized();
    EXPECT_TRUE(Near(bumperPose.Direction, normal, 1e-5f));
    EXPECT_TRUE(Near(bumperPose.Position, Vec3(0.5f, 0.2f, 0.5f) + normal * 0.001f, 1e-5f));
    EXPECT_TRUE(Near(bumperPose.Up, Vec3(1.0f, 0.2f, 0.0f).normalized(), 1e-5f));
    EXPECT_EQ(world.errorCount(), 0);
}

} // namespace
} // namespace tw::test
