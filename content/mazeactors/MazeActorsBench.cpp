/*
 * Runs the maze's actors without the game controller. One component builds the level at start,
 * places the ghost and three enemies on it, and then stands in for the player by drawing random
 * directions. Physics steps time the direction changes and the enemies' mode, frames drive the
 * ghost's animation and stasis field, and the late update may take the camera over for a close-up.
 * The ghost must exist before the enemies, which take their target from its movement object.
 */
#include "content/mazeactors/MazeActorsBench.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "maze/generation/MazeCreatorCls.h"
#include "maze/play/ControlClass.h"
#include "maze/play/EnemyCls.h"
#include "maze/play/GhostCls.h"
#include "maze/play/MainBallLo2c.h"
#include "maze/play/TargetAndMoveRoutin2e.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw {

namespace {

constexpr int BenchLevel = 10;
// Steps of pursuit and of scatter, as the game alternates them.
constexpr int PursuitSteps = 1000;
// A phase ends when the count exceeds its length, so scatter lasts 401 steps and pursuit 1001:
// about 8 and 20 seconds at 0.02 seconds a step.
constexpr int ScatterSteps = 400;
constexpr Vec3 CloseUpOffset{1.3f, 1.3f, 2.2f};
// Counted in rendered frames, not in time: 1200 frames are 20 seconds at 60 frames a second, but
// 40 at 30.
constexpr int FieldEveryFrames = 1200;

std::shared_ptr<Material> Mat(World& world, const std::string& path) {
    return world.resources().Load<Material>(path);
}

// Builds the level and its actors at start; the ghost turns a random way at every chance.
class MazeActorsBenchScr final : public ComponentOf<MazeActorsBenchScr> {
public:
    MazeActorsBenchScr() = default;
    // A copy is a new bench that builds its own level; nothing of the original is shared.
    MazeActorsBenchScr(const MazeActorsBenchScr& other) : ComponentOf(other) {}

    void Start() override {
        World& world = World::Current();
        maze_.MatV = Mat(world, "Materials/Maze/Platform");
        for (std::size_t k = 0; k < maze_.MatVs.size(); ++k) {
            maze_.MatVs[k] = Mat(world, "Materials/Maze/Level" + std::to_string(k + 1));
        }
        maze_.OverpassMat = Mat(world, "Materials/Maze/Overpass");
        maze_.WallColMat = Mat(world, "Materials/Maze/Atlas");
        maze_.MediterraneanMat = maze_.WallColMat;
        // The level's materials are assigned before this call, and the ghost and enemies below
        // take their nodes from the maze, so it stands between the two.
        maze_.Initialize(BenchLevel);
        control_.ControlActive = true;

        // Each material is assigned before the Create call that makes the parts wearing it; the
        // stasis pair therefore comes just before CreateStasisF.
        ghost_.emplace(control_, *maze_.MNC);
        ghost_->MatForGhost = Mat(world, "Materials/Maze/Ghost");
        ghost_->EyeWhiteMat = Mat(world, "Materials/Maze/EyeWhite");
        ghost_->TransparenMat = Mat(world, "Materials/Maze/Transparent");
        ghost_->CreateTop();
        ghost_->CreateBottom();
        ghost_->CreateEye(0.1f, 1.0f, 1.0f);
        ghost_->StasisMat = Mat(world, "Materials/Maze/Stasis1");
        ghost_->StasisMat2 = Mat(world, "Materials/Maze/Stasis2");
        ghost_->CreateStasisF();
        ghost_->CMM->ForceMoveToFirstMn();
        // These are static fields, so there is one current ghost for the whole program: a second
        // bench that starts would replace this one's.
        MainBallLo2c::MainBallGO = ghost_->GO;
        MainBallLo2c::CMovementRef = ghost_->CMM;

        for (int k = 1; k <= 3; ++k) {
            // The reference is to the vector's element and holds only until the next emplace_back.
            // The enemy itself stays at one address, because the vector stores pointers.
            auto& e = enemies_.emplace_back(std::make_unique<EnemyCls>());
            e->BWMat = Mat(world, "Materials/Maze/Enemy" + std::to_string(k));
            e->EnemyEyesMat = Mat(world, "Materials/Maze/EnemyEye");
            e->TransparentMat = ghost_->TransparenMat;
            e->CreatGo({});
            e->CharMovRef->TMN = ghost_->CMM->TMN;
            // Materials count from 1, targets and corners from 0: the first enemy wears Enemy1 and
            // has target number 0 and corner 0. CornerMns needs at least three entries.
            e->CharMovRef->TargetMNNo = k - 1;
            e->CharMovRef->MNC = &*maze_.MNC;
            e->CharMovRef->CorenerMNNo = maze_.MNC->CornerMns[static_cast<std::size_t>(k - 1)];
            // Placed last, once the target, the maze's nodes and the corner are all set.
            e->CharMovRef->ForceMoveToFirstMn();
        }
    }

    void FixedUpdate() override {
        ++count_;
        const int length = mode_ == CharacterEnemyMovement::PursuitMode ? PursuitSteps : ScatterSteps;
        if (count_ > length) {
            mode_ = mode_ == CharacterEnemyMovement::PursuitMode ? CharacterEnemyMovement::ScatterMode
                                                                 : CharacterEnemyMovement::PursuitMode;
            // A count of 0 also passes the test for a new direction below, so the ghost gets one
            // at each change of mode. In pursuit the last regular draw is at step 960, and the
            // next comes with the change at step 1001.
            count_ = 0;
            for (auto& e : enemies_) {
                // Enemies are told the mode only when it changes; until the first change they keep
                // the one they were made with.
                e->CharMovRef->MovementMode = mode_;
            }
        }
        // A new wanted direction every 60 steps.
        if (count_ % 60 == 0) {
            control_.CDir = World::Current().random().Range(0, 4);
            // Counts up even when the same direction is drawn twice, so a repeat still registers
            // as a new action.
            ++control_.ActionNo;
        }
    }

    void Update() override {
        ghost_->AnimateCalls();
        // The field goes off every 20 s.
        if (World::Current().time().frameCount % FieldEveryFrames == FieldEveryFrames / 2) {
            // The remainder is compared with half the interval, so the field first goes off at
            // frame 600, not at the start, then at 1800 and 3000.
            ghost_->ActivateStasisField();
        }
    }

    // With the setting "CloseUp" = 1 the camera looks at the ghost from close by, in front; with 2
    // at the first enemy.
    void LateUpdate() override {
        World& world = World::Current();
        // Read every frame, so the view can be switched while the bench runs. Other values leave
        // the camera to the follow component.
        const int closeUp = world.settings().GetInt("CloseUp", 0);
        if (closeUp != 1 && closeUp != 2) {
            return;
        }
        const Vec3 p = closeUp == 1 ? ghost_->GhostGO->position() : enemies_.front()->MainGo->position();
        const Ref<Camera> camera = Camera::Main(world);
        camera->object().SetPosition(p + CloseUpOffset);
        camera->object().LookAt(p + Vec3::Up() * 0.5f);
    }

private:
    MazeCreatorCls maze_;
    ControlClass control_;
    // Optional because the ghost's constructor needs the maze's nodes, which are ready only in
    // Start. It is declared after the maze and the control it is built from, so it is destroyed
    // before them; the same holds for the enemies, which keep a pointer into the maze.
    std::optional<GhostCls> ghost_;
    std::vector<std::unique_ptr<EnemyCls>> enemies_;
    int mode_ = CharacterEnemyMovement::ScatterMode;
    int count_ = 0;
};

} // namespace

void BuildMazeActorsBench(World& world) {
    // Fifty physics steps a second; the bench's step counts rest on this, so 60 steps between
    // directions are 1.2 seconds.
    world.time().fixedDeltaTime = 0.02f;
    SceneObject::Create("MazeActorsBench")->AddComponent<MazeActorsBenchScr>();
    auto eye = SceneObject::Create("Main Camera");
    eye->AddComponent<Camera>()->SetFieldOfView(60.0f);
    auto follow = eye->AddComponent<TargetAndMoveRoutin2e>();
    follow->PosOffset = {0.0f, 6.0f, -3.0f};
    follow->CamMovementAddVelocity = {90.0f, 90.0f, 90.0f};
    auto sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->SetEulerAngles({50.0f, -30.0f, 0.0f});
}

} // namespace tw
