/*
 * Stands a single track piece in an otherwise bare scene, puts a ball by it and points a camera at
 * it. BuildPieceGallery picks the piece from a setting; a case sets the piece up, has it build
 * itself and then places the ball, either from a position read back from the built piece or at a
 * fixed spot. The pieces are locals, so whatever is needed from them is read before the case ends.
 */
#include "content/ballcourse/PieceGallery.h"

#include "ballcourse/pieces/FallMVCatch.h"
#include "ballcourse/pieces/JoinBox.h"
#include "ballcourse/pieces/JoinPath.h"
#include "ballcourse/pieces/JumpAndTrapScr.h"
#include "ballcourse/pieces/ObstPathCls.h"
#include "ballcourse/pieces/PipePath.h"
#include "ballcourse/pieces/PlainPath.h"
#include "ballcourse/pieces/PlatformScr.h"
#include "ballcourse/pieces/SideBumpRamp.h"
#include "ballcourse/pieces/SlidingBoxUnits.h"
#include "ballcourse/pieces/SlopedJump.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Primitives.h"
#include "engine/core/Resources.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <vector>

namespace tw {

namespace {

constexpr float BallDiameter = 0.1f;

// The collider is added at its default size and takes the ball's size from the object's scale, so
// changing BallDiameter changes look and collision together.
void Ball(World& world, Vec3 at) {
    auto ball = SceneObject::Create("MainBall");
    ball->AddComponent<MeshFilter>(std::make_shared<Mesh>(MakePrimitiveMesh(PrimitiveType::Sphere)));
    ball->AddComponent<MeshRenderer>()->SetSharedMaterial(world.resources().Load<Material>("Materials/Ball"));
    ball->AddComponent<SphereCollider>();
    ball->SetLocalScale(Vec3::One() * BallDiameter);
    ball->SetLayer(8);
    ball->SetPosition(at);
    auto body = ball->AddComponent<Rigidbody>();
    body->SetMass(2.0f);
    // At a radius of 0.05, a spin of 12 rad/s is a rolling speed of 0.6 units per second; above
    // that the ball has to slip.
    body->SetMaxAngularVelocity(12.0f);
}

void Look(Vec3 from, Vec3 at) {
    auto eye = SceneObject::Create("Main Camera");
    auto camera = eye->AddComponent<Camera>();
    camera->SetFieldOfView(45.0f);
    camera->SetNearClipPlane(0.02f);
    camera->SetShadowDistance(6.0f);
    eye->SetPosition(from);
    eye->LookAt(at);
}

// Makes a new pose on each call, so no two pieces are handed the same one. A case that passes
// *Pose(...) relies on the temporary living until that call returns.
PosDirRotRef Pose(Vec3 position, Vec3 direction) {
    auto pose = MakePosDirRot();
    pose->Position = position;
    pose->Direction = direction;
    return pose;
}

// Corners in order round the edge at height 0: Square(1.5, 0.4, 0.6) gives (1.5, 0.4), (2.1, 0.4),
// (2.1, 1.0) and (1.5, 1.0) in x and z.
std::vector<Vec3> Square(float x, float z, float side) {
    return {{x, 0, z}, {x + side, 0, z}, {x + side, 0, z + side}, {x, 0, z + side}};
}

void Ramp(World& world, int outType) {
    auto ramp = std::make_shared<SideBumpRamp>();
    ramp->PreAssignVariables(Pose({0, 0.5f, 0}, {1, 0, 0}), 1, 0.19f, outType, 1, 1.0f,
                             Pose({0.075f, 0.8f, -1.5f}, {0, 0, -1}), 0.1f);
    ramp->Define("MovingWallMat");
    const Vec3 top = ramp->RampPath->EPosDirR->Position;
    // For type 3 the ball starts at a fixed spot, 0.6 short of the second pose along its -z
    // direction and 0.05 below it. Types 1 and 2 start it just above the ramp path's end, which is
    // read after Define.
    Ball(world, outType == 3 ? Vec3(0.075f, 0.75f, -0.9f) : top + Vec3(0, 0.1f, -0.05f));
    Look(top + Vec3(1.6f, 0.4f, 0.9f), top + Vec3(0, -0.1f, 0.2f));
}

} // namespace

void BuildPieceGallery(World& world) {
    auto sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->SetEulerAngles({50.0f, -30.0f, 0.0f});

    switch (world.settings().GetInt("GalleryView", 0)) {
    case 1:
    case 2:
    case 3:
        Ramp(world, world.settings().GetInt("GalleryView", 0));
        break;
    case 4: {
        auto high = std::make_shared<PlatformScr>();
        high->SetPlatform(Square(-0.3f, -0.3f, 0.6f), {0, 0.5f, 0}, {0.1f, 1, 0}, 0.0f);
        auto low = std::make_shared<PlatformScr>();
        low->SetPlatform(Square(1.5f, 0.4f, 0.6f), {0, 0.2f, 0}, {0, 1, 0}, 0.0f);
        ObstPathCls join;
        join.ConnectPlatformsNoCOnstraints(*high, {0.4f, 0, 0}, *low, {1.8f, 0, 0.3f}, 0.08f, 0.15f, 0.04f);
        join.CreateGOs();
        // Takes the middle point by whole division, index 2 for four points and also for five. The
        // path must have at least one point.
        Ball(world, join.PathPDRs[join.PathPDRs.size() / 2]->Position + Vec3(0, 0.06f, 0));
        Look({0.4f, 1.6f, -1.6f}, {1.0f, 0.2f, 0.3f});
        break;
    }
    case 5: {
        JumpAndTrapScr piece;
        piece.SetPlatformJTV2(PosDir({0, 0.5f, 0}, {1, 0, 0}), 1);
        // A rise of 0.06 is the ball's radius plus 0.01, so the ball starts just clear of the
        // point below it; several other cases use the same figure.
        Ball(world, piece.BScr->OrigPos + Vec3(0, 0.06f, 0));
        Look({0.6f, 1.3f, -0.9f}, {0.1f, 0.7f, 0});
        break;
    }
    case 6: {
        JoinPath join;
        join.Define(*Pose({0, 0.5f, 0}, {1, 0, 0}), 0.08f, "Beige", "Clear Plastic", true);
        Ball(world, join.InPDR2->Position + Vec3(0, 0.06f, 0));
        Look({0.35f, 1.4f, -0.9f}, {0.35f, 0.5f, -0.1f});
        break;
    }
    case 8: {
        // A walled run down a slope, its clear side covers over a level run after it.
        PlainPath run;
        run.DefinePP(PosDir({0, 0.6f, 0}, {1, 0, 0}), 0.0f, -0.2f, 0.15f, 1.0f, false, true, 0.08f, 0.04f,
                     true, true, true, true, "PathFloorMat2", false, "default");
        PlainPath level;
        level.DefinePP(PosDir(run.OutPDR->Position, {1, 0, 0}), 0.0f, 0.0f, 0.15f, 0.8f, true, true, 0.0f,
                       0.0f, false, false, false, false, "PathFloorMat3", false, "default");
        // The 0.8 by 0.2 outline is as long as the level run, and the ball at 0.4 starts halfway
        // along it. Both are placed from the first run's exit, so they move with that run, while
        // the camera stays fixed.
        LeftRightCovers covers;
        covers.Define({{0, 0, 0}, {0.8f, 0, 0}, {0.8f, 0.2f, 0}, {0, 0.2f, 0}},
                      PosDir(run.OutPDR->Position, {1, 0, 0}), 0.15f, 0.02f);
        Ball(world, run.OutPDR->Position + Vec3(0.4f, 0.05f, 0));
        Look({0.6f, 1.3f, -1.4f}, {0.9f, 0.35f, 0});
        break;
    }
    case 9: {
        SlopedJump jump;
        jump.DefineSJ(PosDir({0, 0.6f, 0}, {1, 0, 0}), 0.0f, -0.3f, 0.15f, 0.2f, true, true, 0.08f, 0.04f,
                      0.4f, 0.3f, true, 2000.0f, false, "PathFloorMat2");
        Ball(world, jump.BScr->OrigPos + Vec3(0, 0.06f, 0));
        Look({0.2f, 1.1f, -0.9f}, {0.5f, 0.4f, 0});
        break;
    }
    case 10: {
        PipePath pipe;
        pipe.PreDefine(Pose({0, 0.5f, 0}, {1, 0, 0}), Pose({1.2f, 0.3f, 0.6f}, {1, 0, 0}), 0.075f, 0.2f,
                       true);
        pipe.Define();
        Ball(world, {0.05f, 0.5f, 0});
        Look({0.3f, 1.3f, -0.9f}, {0.6f, 0.4f, 0.3f});
        break;
    }
    case 11: {
        HorizontalBoxNoWall box;
        // 0.90000004f is the next float above 0.9f, so shortening the literal would change the
        // value.
        box.PreAssignVariables(HorizontalBoxNoWall::Straight, 0.90000004f, false, nullptr,
                               Pose({0, 0.6f, 0}, {1, 0, 0}), 0.0f);
        box.Define();
        Ball(world, box.GetSpawnPt());
        Look({0.2f, 1.3f, -0.9f}, {0.45f, 0.5f, 0});
        break;
    }
    case 7: {
        JoinBox join;
        join.Define(*Pose({0, 0.8f, 0}, {1, 0, 0}), 1);
        Ball(world, join.InPDR2->Position + Vec3(0, 0.06f, 0));
        Look({0.4f, 1.7f, 1.4f}, {0.5f, 0.5f, -0.3f});
        break;
    }
    // Reached for 0, for a missing setting and for any number without a case, such as 12 or -1.
    default: {
        FallMVCatch shaft;
        shaft.Define(*Pose({0, 1, 0}, {1, 0, 0}), 3, false, "MovingWallMat");
        Ball(world, {0.1f, 0.8f, 0});
        Look({-0.9f, 1.4f, -1.3f}, {0.2f, 0.6f, 0});
        break;
    }
    }
}

} // namespace tw
