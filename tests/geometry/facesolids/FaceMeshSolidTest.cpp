/*
 * Checks how a face-mesh solid stores its faces, how an undo history switches between solids, and
 * how an edge line sorts the points put on it. The scene tests share one World from the fixture: a
 * solid gets its faces, then one scene object per face through Show, and only then can the history
 * turn those objects on and off. Frames are run before the checks on whether scene objects are
 * gone. The edge line test needs no world and stands alone.
 */
#include "geometry/facesolids/FaceMeshSolid.h"
#include "geometry/facesolids/EdgeLine.h"
#include "geometry/facesolids/UndoHistory.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

constexpr double Frame = 1.0 / 60.0;

// The height z marks the face: a later read of vertex 0 tells which quad sits in a slot after the
// array has grown or closed up.
MeshRef Quad(float z) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, z}, {1, 0, z}, {1, 1, z}, {0, 1, z}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

class FaceSolidScene : public ::testing::Test {
protected:
    FaceSolidScene() { world.log().SetEcho(false); }

    // Gives every face a scene object, as showing the solid does.
    static void Show(Obj3dCls& solid) {
        solid.GOForMeshes.clear();
        // Objects are pushed in face order, so index i names the same face in GOForMeshes and in
        // MeshArr; the deletion test depends on that pairing.
        for (std::int64_t i = 0; i < solid.NoOfMeshAdded; ++i) {
            solid.GOForMeshes.push_back(SceneObject::Create("M" + std::to_string(i)));
        }
    }

    static bool AllActive(const Obj3dCls& solid, bool active) {
        for (const Ref<SceneObject>& go : solid.GOForMeshes) {
            // An empty handle fails for either value of active, while a solid with no scene
            // objects passes for both, so Show has to run before this tells anything.
            if (!go || go->activeSelf() != active) {
                return false;
            }
        }
        return true;
    }

    World world;
};

TEST_F(FaceSolidScene, FacesGrowByTenAndKeepTheirOutlines) {
    Obj3dCls solid;
    EXPECT_EQ(solid.capacity(), 6);
    EXPECT_EQ(solid.InsertMesh(Quad(0)), 1);
    EXPECT_EQ(solid.InsertMesh(Quad(1)), 2);
    // The outline is put in while the capacity is still 6, so it has to survive both later
    // enlargements.
    solid.MeshArrEdge[1] = std::make_unique<PseudoMeshEdgeVertices>(10);
    for (int i = 2; i < 17; ++i) {
        solid.InsertMesh(Quad(static_cast<float>(i)));
    }
    // Seventeen faces pass two limits: the 7th takes the capacity from 6 to 16, and the 17th takes
    // it to 26.
    EXPECT_EQ(solid.capacity(), 26);
    EXPECT_EQ(solid.NoOfMeshAdded, 17);
    EXPECT_FLOAT_EQ(solid.MeshArr[16]->vertices()[0].z, 16.0f);
    // Growth carries the outlines over with their faces.
    EXPECT_NE(solid.MeshArrEdge[1], nullptr);

    const MeshRef combined = solid.CombReturnMesh();
    // 17 quads of 4 vertices give 68. Face 0 must still have its own 4, so combining may not write
    // into the source meshes.
    EXPECT_EQ(combined->vertexCount(), 68u);
    EXPECT_EQ(solid.MeshArr[0]->vertexCount(), 4u);
}

TEST_F(FaceSolidScene, DeletingAFaceClosesUpAndClearsTheVacatedSlot) {
    Obj3dCls solid;
    for (int i = 0; i < 3; ++i) {
        solid.InsertMesh(Quad(static_cast<float>(i)));
    }
    Show(solid);
    const Ref<SceneObject> third = solid.GOForMeshes[2];
    solid.DeleteMeshByNo(0);
    world.RunFrame(Frame);
    EXPECT_EQ(solid.NoOfMeshAdded, 2);
    EXPECT_FLOAT_EQ(solid.MeshArr[1]->vertices()[0].z, 2.0f);
    // Face 2 has moved into slot 1 together with its scene object, and slot 2 must be empty rather
    // than hold a second handle to that object.
    EXPECT_EQ(solid.GOForMeshes[1], third);
    EXPECT_FALSE(solid.GOForMeshes[2]);

    // A face inserted later has no scene object; deleting it leaves the others alone.
    solid.InsertMesh(Quad(5));
    // Slot 2 is where the third object's handle used to be. A stale handle left there would make
    // this deletion destroy an object that now belongs to face 1.
    solid.DeleteMeshByNo(2);
    world.RunFrame(Frame);
    EXPECT_TRUE(third);

    solid.TurnOffAllMEsh();
    world.RunFrame(Frame);
    EXPECT_FALSE(third);
}

TEST_F(FaceSolidScene, UndoAndRedoShowOnlyTheCurrentSolid) {
    CollectionObj3dForUndo history(10);
    EXPECT_EQ(history.FirstItemInO3dList, 9);
    EXPECT_EQ(history.CurrentMain, 9);
    // With only the base entry there is nothing to step to, so undo and redo both leave the
    // current entry alone.
    history.UndoFunction();
    history.RedoFunction();
    EXPECT_EQ(history.CurrentMain, 9);

    auto a = std::make_shared<Obj3dCls>();
    auto b = std::make_shared<Obj3dCls>();
    auto c = std::make_shared<Obj3dCls>();
    for (const auto& s : {a, b, c}) {
        s->InsertMesh(Quad(0));
        s->InsertMesh(Quad(1));
        Show(*s);
    }
    const std::int64_t idA = history.AddO3dInLink(a);
    history.AddO3dInLink(b);
    history.UndoFunction();
    EXPECT_TRUE(AllActive(*a, true));
    EXPECT_TRUE(AllActive(*b, false));
    history.RedoFunction();
    EXPECT_TRUE(AllActive(*a, false));
    EXPECT_TRUE(AllActive(*b, true));
    // Two undos go from b to a and from a to the base, where no solid is shown. The redo below
    // returns to a, so c is added after a and b is dropped.
    history.UndoFunction();
    history.UndoFunction();
    EXPECT_EQ(history.CurrentMain, history.FirstItemInO3dList);
    EXPECT_TRUE(AllActive(*a, false));
    history.RedoFunction();

    // A new step after an undo drops the redo branch.
    const std::int64_t idC = history.AddO3dInLink(c);
    // The base, a and c remain. The redo that follows finds nothing after c and stays there.
    EXPECT_EQ(history.O3dList.NoOfItems, 3);
    history.RedoFunction();
    EXPECT_EQ(history.CurrentMain, idC);

    // Deleting the current entry hands over to the previous one.
    history.DeleteO3dByItemNo(idC);
    EXPECT_EQ(history.CurrentMain, idA);
    history.UndoFunction();
    EXPECT_EQ(history.CurrentMain, history.FirstItemInO3dList);

    history.Reset();
    world.RunFrame(Frame);
    EXPECT_EQ(history.O3dList.NoOfItems, 1);
    // The test still owns solid a, so its face list can be read after the reset; only the scene
    // object behind the handle is gone.
    EXPECT_FALSE(a->GOForMeshes[0]);
}

TEST_F(FaceSolidScene, FullHistoryDropsItsOldestStepAndKeepsTheBase) {
    CollectionObj3dForUndo history(4);
    std::vector<std::shared_ptr<Obj3dCls>> steps;
    for (int i = 0; i < 6; ++i) {
        steps.push_back(std::make_shared<Obj3dCls>());
        history.AddO3dInLink(steps.back());
    }
    EXPECT_EQ(history.O3dList.NoOfItems, 3); // shortened while one id is still free
    EXPECT_EQ(history.O3dList.FirstEntry, history.FirstItemInO3dList);
    EXPECT_EQ(history.O3ds[static_cast<std::size_t>(history.CurrentMain)], steps.back());
    // Only two steps are left above the base, so the last three of these five undos must stop at
    // the base instead of running off the list.
    for (int i = 0; i < 5; ++i) {
        history.UndoFunction();
    }
    EXPECT_EQ(history.CurrentMain, history.FirstItemInO3dList);
}

TEST(EdgeLine, KeepsPointsInOrderOfDistance) {
    EdgeLineForO3d line;
    line.MEPt = {5, 0, 0};
    // Ids are handed out downwards from 19, so they show the order of insertion and not the
    // position along the line.
    EXPECT_EQ(line.InsertPoint({3, 0, 0}), 19);
    EXPECT_EQ(line.InsertPoint({1, 0, 0}), 18);
    EXPECT_EQ(line.InsertPoint({2, 0, 0}), 17);
    const std::int64_t tie = line.InsertPoint({0, 2, 0});
    std::vector<float> order;
    line.SubPtsArrangement.ResetIterationPointer();
    for (std::int64_t i = 0; i < line.SubPtsArrangement.NoOfItems; ++i) {
        const std::int64_t id = line.SubPtsArrangement.GetNextItemFromPointer();
        // The tied point has x = 0, so adding 10 makes it stand out. Distances from the origin are
        // 3, 1, 2 and 2, and the later of the two equal points comes second, giving 1, 2, 10, 3.
        order.push_back(line.SubPts[static_cast<std::size_t>(id)].x + (id == tie ? 10.0f : 0.0f));
    }
    EXPECT_EQ(order, (std::vector<float>{1, 2, 10, 3}));
    line.Reset();
    // Reset frees the ids, so numbering starts at 19 again, but the end point set at the top is
    // kept.
    EXPECT_EQ(line.InsertPoint({1, 0, 0}), 19);
    EXPECT_FLOAT_EQ(line.MEPt.x, 5.0f);
}

} // namespace
} // namespace tw
