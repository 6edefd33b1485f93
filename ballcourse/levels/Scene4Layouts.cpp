// The four scene-4 layouts that the schedule never reaches: a loose flipper body from the fixed
// paddle mesh, the same body cut from its outline, a flapper with three roof slabs, and eight roof
// slabs with a track, a pipe and five flappers.

#include "ballcourse/levels/LevelCreatorScrForScene4.h"

#include "ballcourse/levels/BakedSteps.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/polysolids/PolyFaceSolid.h"

#include <span>

namespace tw {

namespace {

// Thirty-eight corners of a rounded block centred on (114.4, -2.05), about 0.9 wide in x and 1
// deep in z. They run clockwise with x to the right and z up the page, starting at the middle of
// the top side. The y of 0 carries no height: the roof height comes from the table row that names
// the outline.
constexpr Vec3 Test2First[] = {
    {114.4f, 0.0f, -1.55f},    {114.583f, 0.0f, -1.553f}, {114.656f, 0.0f, -1.564f},
    {114.71f, 0.0f, -1.581f},  {114.753f, 0.0f, -1.606f}, {114.786f, 0.0f, -1.639f},
    {114.812f, 0.0f, -1.68f},  {114.831f, 0.0f, -1.733f}, {114.843f, 0.0f, -1.802f},
    {114.849f, 0.0f, -1.906f}, {114.849f, 0.0f, -2.194f}, {114.843f, 0.0f, -2.298f},
    {114.831f, 0.0f, -2.367f}, {114.812f, 0.0f, -2.42f},  {114.786f, 0.0f, -2.461f},
    {114.753f, 0.0f, -2.494f}, {114.71f, 0.0f, -2.519f},  {114.656f, 0.0f, -2.536f},
    {114.583f, 0.0f, -2.547f}, {114.4f, 0.0f, -2.55f},    {114.217f, 0.0f, -2.547f},
    {114.144f, 0.0f, -2.536f}, {114.09f, 0.0f, -2.519f},  {114.047f, 0.0f, -2.494f},
    {114.014f, 0.0f, -2.461f}, {113.988f, 0.0f, -2.42f},  {113.969f, 0.0f, -2.367f},
    {113.957f, 0.0f, -2.298f}, {113.951f, 0.0f, -2.194f}, {113.951f, 0.0f, -1.906f},
    {113.957f, 0.0f, -1.802f}, {113.969f, 0.0f, -1.733f}, {113.988f, 0.0f, -1.68f},
    {114.014f, 0.0f, -1.639f}, {114.047f, 0.0f, -1.606f}, {114.09f, 0.0f, -1.581f},
    {114.144f, 0.0f, -1.564f}, {114.217f, 0.0f, -1.553f}};
// Spans the same z range as Test2First, -2.55 to -1.55. Its east side at x = 113.547 and the west
// side of Test2First at 113.951 leave a strip about 0.4 wide, in which Test2Second stands.
constexpr Vec3 Test2Third[] = {
    {113.1f, 0.0f, -1.55f},    {113.363f, 0.0f, -1.565f}, {113.461f, 0.0f, -1.612f},
    {113.519f, 0.0f, -1.696f}, {113.547f, 0.0f, -1.842f}, {113.547f, 0.0f, -2.258f},
    {113.519f, 0.0f, -2.404f}, {113.461f, 0.0f, -2.488f}, {113.363f, 0.0f, -2.535f},
    {113.1f, 0.0f, -2.55f},    {112.837f, 0.0f, -2.535f}, {112.739f, 0.0f, -2.488f},
    {112.681f, 0.0f, -2.404f}, {112.653f, 0.0f, -2.258f}, {112.653f, 0.0f, -1.842f},
    {112.681f, 0.0f, -1.696f}, {112.739f, 0.0f, -1.612f}, {112.837f, 0.0f, -1.565f}};
constexpr Vec3 Test3B1[] = {{112.9f, 0.0f, -4.5f},     {113.171f, 0.0f, -4.511f}, {113.275f, 0.0f, -4.546f},
                            {113.342f, 0.0f, -4.605f}, {113.382f, 0.0f, -4.698f}, {113.399f, 0.0f, -4.863f},
                            {113.394f, 0.0f, -5.236f}, {113.365f, 0.0f, -5.354f}, {113.312f, 0.0f, -5.428f},
                            {113.229f, 0.0f, -5.475f}, {113.093f, 0.0f, -5.497f}, {112.707f, 0.0f, -5.497f},
                            {112.571f, 0.0f, -5.475f}, {112.488f, 0.0f, -5.428f}, {112.435f, 0.0f, -5.354f},
                            {112.406f, 0.0f, -5.236f}, {112.401f, 0.0f, -4.863f}, {112.418f, 0.0f, -4.698f},
                            {112.458f, 0.0f, -4.605f}, {112.525f, 0.0f, -4.546f}, {112.629f, 0.0f, -4.511f}};
constexpr Vec3 Test3B2[] = {
    {114.62f, 0.0f, -4.58f}, {114.62f, 0.0f, -5.42f}, {113.78f, 0.0f, -5.42f}, {113.78f, 0.0f, -4.58f}};
// The track ends at the slanting east side of this pentagon and the pipe starts at its flat south
// side, z = -5.45. Test3InB3 and Test3OutB3 are placed by those two sides, so reshaping them moves
// the connections too.
constexpr Vec3 Test3B3[] = {{115.5f, 0.0f, -4.5f},
                            {115.988f, 0.0f, -4.722f},
                            {115.883f, 0.0f, -5.45f},
                            {115.117f, 0.0f, -5.45f},
                            {115.012f, 0.0f, -4.722f}};
constexpr Vec3 Test3B4[] = {{116.8f, 0.0f, -4.5f},     {117.201f, 0.0f, -4.562f}, {117.296f, 0.0f, -4.792f},
                            {117.265f, 0.0f, -5.354f}, {117.092f, 0.0f, -5.485f}, {116.508f, 0.0f, -5.485f},
                            {116.335f, 0.0f, -5.354f}, {116.304f, 0.0f, -4.792f}, {116.399f, 0.0f, -4.562f}};
constexpr Vec3 Test3B5[] = {{118.1f, 0.0f, -4.5f},     {118.542f, 0.0f, -4.605f}, {118.594f, 0.0f, -5.236f},
                            {118.429f, 0.0f, -5.475f}, {117.771f, 0.0f, -5.475f}, {117.606f, 0.0f, -5.236f},
                            {117.658f, 0.0f, -4.605f}};
constexpr Vec3 Test3B6[] = {{119.4f, 0.0f, -4.5f},     {119.729f, 0.0f, -4.525f}, {119.842f, 0.0f, -4.605f},
                            {119.894f, 0.0f, -4.764f}, {119.894f, 0.0f, -5.236f}, {119.842f, 0.0f, -5.395f},
                            {119.729f, 0.0f, -5.475f}, {119.4f, 0.0f, -5.5f},     {119.071f, 0.0f, -5.475f},
                            {118.958f, 0.0f, -5.395f}, {118.906f, 0.0f, -5.236f}, {118.906f, 0.0f, -4.764f},
                            {118.958f, 0.0f, -4.605f}, {119.071f, 0.0f, -4.525f}};
// The outline of Test3B5 moved by 2.6 in x, two places along the row: 118.1 becomes 120.7 and
// 118.594 becomes 121.194.
constexpr Vec3 Test3B7[] = {{120.7f, 0.0f, -4.5f},     {121.142f, 0.0f, -4.605f}, {121.194f, 0.0f, -5.236f},
                            {121.029f, 0.0f, -5.475f}, {120.371f, 0.0f, -5.475f}, {120.206f, 0.0f, -5.236f},
                            {120.258f, 0.0f, -4.605f}};
constexpr Vec3 Test3B8[] = {
    {122.0f, 0.0f, -4.5f}, {122.309f, 0.0f, -4.519f}, {122.42f, 0.0f, -4.58f}, {122.481f, 0.0f, -4.691f},
    {122.5f, 0.0f, -5.0f}, {122.481f, 0.0f, -5.309f}, {122.42f, 0.0f, -5.42f}, {122.309f, 0.0f, -5.481f},
    {122.0f, 0.0f, -5.5f}, {121.691f, 0.0f, -5.481f}, {121.58f, 0.0f, -5.42f}, {121.519f, 0.0f, -5.309f},
    {121.5f, 0.0f, -5.0f}, {121.519f, 0.0f, -4.691f}, {121.58f, 0.0f, -4.58f}, {121.691f, 0.0f, -4.519f}};

// A stepped outline: about 0.32 wide at its south end, x from 113.621 to 113.939, and narrowing
// north of z = -2.045 to a sliver of 0.036, x from 113.903 to 113.939.
constexpr Vec3 Test2Second[] = {{113.93896f, 0.0f, -2.527242f}, {113.62085f, 0.0f, -2.527242f},
                                {113.62085f, 0.0f, -2.249848f}, {113.602745f, 0.0f, -2.218487f},
                                {113.90275f, 0.0f, -2.045282f}, {113.90275f, 0.0f, -1.5870701f},
                                {113.93896f, 0.0f, -1.5870701f}};

// One slab of a layout. What the slabs have in common, namely the fall direction, the slope and
// the design, is added by LayoutSlab and is not repeated in the rows.
struct LayoutBuilding {
    // A view, not a copy: it points into one of the constexpr arrays above, which live as long as
    // the program. A temporary array must not be put here.
    std::span<const Vec3> footprint;
    // A point of the sloping roof, not its highest or middle point. B3 has 8.8 at z = -5, so with
    // a fall of 0.2 along -z its tip at z = -4.5 is at 8.9 and its south side at z = -5.45 is at
    // 8.71.
    Vec3 roofPosition;
    float bottomLevel;
    std::int32_t materialStyle;
};

constexpr LayoutBuilding Test2Buildings[] = {
    {Test2First, {114.08518f, 10.0f, -2.527242f}, 5.0f, 4},
    {Test2Second, {113.87427f, 10.0f, -2.527242f}, 5.0f, 4},
    {Test2Third, {113.435074f, 9.8f, -2.537242f}, 0.0f, 1},
};

// The order matters: Test3 fills its slab list in this order, and both the index constants below
// and the flapper rows refer to slabs by position.
constexpr LayoutBuilding Test3Buildings[] = {
    {Test3B1, {112.941696f, 10.0f, -2.527242f}, 5.0f, 4},
    {Test3B2, {114.2f, 9.3276f, -5.0f}, 5.0f, 3},
    {Test3B3, {115.5f, 8.8f, -5.0f}, 0.0f, 1},
    {Test3B4, {116.8f, 9.0f, -5.0f}, 5.0f, 3},
    {Test3B5, {118.1f, 9.0f, -5.0f}, 5.0f, 3},
    {Test3B6, {119.4f, 10.0f, -5.0f}, 5.0f, 4},
    {Test3B7, {120.7f, 10.0f, -5.0f}, 5.0f, 4},
    {Test3B8, {122.0f, 9.8f, -5.0f}, 0.0f, 2},
};
// Counted from zero, so B3 is 2 and B8 is 7. Both must follow a change of order in Test3Buildings,
// because nothing ties them to the names there.
constexpr std::size_t Test3B3Index = 2;
constexpr std::size_t Test3B8Index = 7;

// Test3's connection points: out of B8, into B3, out of B3, into B8.
constexpr Vec3 Test3OutB8{121.49f, 0.0f, -5.1f};
constexpr Vec3 Test3InB3{115.94f, 0.0f, -5.09f};
constexpr Vec3 Test3OutB3{115.5f, 0.0f, -5.46f};
constexpr Vec3 Test3InB8{122.12f, 0.0f, -5.49f};

// A flapper given in plan on one of the Test3 slabs. Its height and tilt are not stored, since
// Test3 takes them from the roof when it places the flapper.
struct LayoutFlapper {
    std::size_t building;
    Vec3 start;
    // An offset from start, not an end point. Test3 adds it to start to get the second point, and
    // the rows use length 1 along x or z.
    Vec3 span;
    float LowerRLimit;
    float UpperRLimit;
};

constexpr LayoutFlapper Test3Flappers[] = {
    {Test3B8Index, {121.9f, 0.0f, -4.9f}, {1.0f, 0.0f, 0.0f}, -20.0f, 20.0f},
    {Test3B3Index, {115.5f, 0.0f, -5.2f}, {0.0f, 0.0f, 1.0f}, -45.0f, 45.0f},
    {Test3B3Index, {115.3f, 0.0f, -4.9f}, {1.0f, 0.0f, 0.0f}, -20.0f, 20.0f},
    {Test3B3Index, {115.7f, 0.0f, -4.9f}, {-1.0f, 0.0f, 0.0f}, -20.0f, 20.0f},
    {Test3B8Index, {122.1f, 0.0f, -5.1f}, {-1.0f, 0.0f, 0.0f}, -20.0f, 20.0f},
};

// Horizontal and pointing downhill. The flapper direction typed into Test2 is the matching roof
// normal, so this heading, LayoutSlope and that vector must change together.
constexpr Vec3 LayoutRoofDirection{0.0f, 0.0f, -1.0f};
constexpr float LayoutSlope = 0.2f;

// A loose flipper body at the origin wearing the floor material.
void FlipperBody(Mesh mesh) {
    Resources& resources = World::Current().resources();
    Ref<SceneObject> body = SceneObject::Create("Flipper");
    // The mesh came in by value and is moved into the shared object, so a temporary passed by a
    // caller goes in without copying its vertices.
    body->AddComponent<MeshFilter>(std::make_shared<Mesh>(std::move(mesh)));
    body->AddComponent<MeshRenderer>()->SetSharedMaterial(
        resources.Load<Material>("Materials/Floor materials pack/Material/Floor_3"));
    body->SetLocalScale(Vec3::One());
    body->AddComponent<MeshCollider>()->SetSharedMaterial(
        resources.Load<PhysicsMaterial>("PhysicsMaterials/VerySmooth"));
}

} // namespace

void LevelCreatorScrForScene4::Test1() {
    FlipperBody(Flapper::PaddleMesh());
}

void LevelCreatorScrForScene4::Test1a() {
    const Mesh paddle = Flapper::PaddleMesh();
    // Takes the first 22 vertices of the paddle mesh as the outline, in index order. The mesh must
    // therefore have at least that many, with the rim first and in sequence; a change to the
    // vertex order of PaddleMesh changes this body.
    constexpr std::size_t OutlineCorners = 22;
    // A fresh vector on each call, so points do not pile up on those of an earlier run, and
    // another holder of the old vector keeps its contents.
    V3B = std::make_shared<std::vector<Vec3>>();
    for (std::size_t i = 0; i < OutlineCorners; ++i) {
        // Only x and z are kept. Flattening to y = 0 puts the outline in the lower plane, and the
        // thickness comes from the two planes below.
        V3B->push_back({paddle.vertices()[i].x, 0.0f, paddle.vertices()[i].z});
    }
    const PosDir upper({0.0f, 0.1f, 0.0f}, Vec3::Up());
    const PosDir lower(Vec3::Zero(), Vec3::Up());
    Edge3dO prism;
    prism.CreateEdge3dOViaPolyAndPlanes(*V3B, upper, lower, Vec3::Up());
    // The upper plane is used twice, first as the top of the prism between y = 0 and y = 0.1 and
    // then as the cutting plane that yields the final mesh.
    FlipperBody(prism.CutByPlaneAndGetFinalMesh(upper, false, 0.1f));
}

namespace {

// A roof slab of the layouts: design 7, the roof falling along -z by 0.2.
BuildingPlan LayoutSlab(const LayoutBuilding& row, std::optional<GroundPlane> ground) {
    return {.Footprint = {row.footprint.begin(), row.footprint.end()},
            .RoofAt = row.roofPosition,
            .RoofFall = LayoutRoofDirection,
            .TopSlope = LayoutSlope,
            .BottomLevel = row.bottomLevel,
            .DesignTypeV = BuildingDesign::RoofBlock,
            .MaterialStyle = row.materialStyle,
            .Ground = ground,
            .WithRoofWalls = true};
}

} // namespace

void LevelCreatorScrForScene4::Test2() {
    auto pose = MakePosDirRot();
    pose->Position = Vec3(113.55f, 9.88f, -2.3f) + Vec3::Up() * 0.07f;
    // The unnormalised normal of the slab roofs: the downhill vector (0, -0.2, -1) dotted with (0,
    // 1, -0.2) gives -0.2 + 0.2 = 0. The flapper is thus square to roofs that do not exist yet,
    // which is why it can be made before them.
    pose->Direction = {0.0f, 1.0f, -0.2f};
    pose->RotationAngle = 1.0471976f;
    Flapper flapper;
    flapper.CrFlapperGO(pose, "Materials/Wood1", 1000.0f, -2000.0f, -15.0f, 40.0f);

    std::vector<std::shared_ptr<BuildingCreator>> slabs;
    for (const LayoutBuilding& row : Test2Buildings) {
        slabs.push_back(tw::PrepareBuilding(*this, LayoutSlab(row, std::nullopt)));
    }
    // The slabs are defined in a second pass, after the whole list has been prepared. Test3 relies
    // on the same split to fit its roof connections in between.
    for (const auto& slab : slabs) {
        slab->Define();
    }
}

void LevelCreatorScrForScene4::Test3() {
    std::vector<std::shared_ptr<BuildingCreator>> slabs;
    for (std::size_t i = 0; i < std::size(Test3Buildings); ++i) {
        const LayoutBuilding& row = Test3Buildings[i];
        // B8 reaches down to the tilted ground plane at height 0; the others are thin slabs.
        std::optional<GroundPlane> ground;
        if (i == Test3B8Index) {
            ground = GroundPlane{.Height = 0.0f, .Normal = {0.2f, 1.0f, 0.1f}};
        }
        slabs.push_back(tw::PrepareBuilding(*this, LayoutSlab(row, ground)));
    }
    BuildingCreator& b3 = *slabs[Test3B3Index];
    BuildingCreator& b8 = *slabs[Test3B8Index];
    // The connections are made on prepared slabs, before the Define pass further down. The last
    // argument tells a way out (true) from a way in (false), and the four poses join B8 to B3 by
    // the track and B3 back to B8 by the pipe. At z = -5 the roof of B8 is at 9.8 and that of B3
    // at 8.8, so the track descends and the pipe climbs.
    const PosDirRotRef outB8 = RoofConnection(*this, b8, Test3OutB8, true);
    const PosDirRotRef inB3 = RoofConnection(*this, b3, Test3InB3, false);
    const PosDirRotRef outB3 = RoofConnection(*this, b3, Test3OutB3, true);
    const PosDirRotRef inB8 = RoofConnection(*this, b8, Test3InB8, false);

    // The pieces stay alive with the builder, since the scene objects they made refer to them.
    auto track = std::make_shared<ExtudedPathCls>();
    track->SetAllVariables(0.08f, 0.15f, outB8, inB3, 0.04f, "PathFloorMat2", "Clear Plastic", 0.35f, false,
                           false, false, true);
    track->AnalyzeAndSetPathV2();
    keep_.push_back(track);
    auto pipe = std::make_shared<PipeOPH>();
    pipe->Define(outB3, inB8, 0.075f, 0.5f, true, true, true);
    keep_.push_back(pipe);

    for (const auto& slab : slabs) {
        slab->Define();
    }
    // The heading is measured about the roof normal from the unflattened direction.
    for (const LayoutFlapper& row : Test3Flappers) {
        const BuildingCreator& building = *slabs[row.building];
        // Projects both plan points onto the roof, giving a pose there whose direction follows the
        // span. The result replaces the PDRV member on each pass, so after the loop it holds the
        // pose of the last flapper.
        PDRV = building.PDRProjectionAtTop(row.start, row.start + row.span);
        PDRV->Position = PDRV->Position + Vec3::Up() * 0.01f;
        // Must run before Direction is overwritten below, because the angle is measured from the
        // projected span still held there. A span along +x lies on the reference direction itself,
        // and one along -x is half a turn from it.
        PDRV->RotationAngle = static_cast<float>(MF.FindAngleCW(
            Vec3::Zero(), {1.0f, 0.0f, 0.0f}, PDRV->Direction.normalized(), building.PDT.Direction, 0.0001f));
        PDRV->Direction = building.PDT.Direction;
        Flapper flapper;
        flapper.CrFlapperGO(PDRV, "Materials/Wood1", 1000.0f, -2000.0f, row.LowerRLimit, row.UpperRLimit);
    }
}

} // namespace tw
