/*
 * Assembles an enemy from generated meshes and wires its components together. MeshBorderedPlane
 * makes one face, TrapezoidLike3dMesh joins six of them into a solid, and CreatGo uses two such
 * solids as base and head. CreatGo reads the material and explosion members while it runs, so they
 * have to be assigned beforehand. It creates the root first, since the parts attach to it, and the
 * detector last, after which both blink components receive a reference to it.
 */
#include "maze/play/EnemyCls.h"

#include "engine/core/MeshFilter.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/foundations/maths/MiscFunction2s.h"
#include "geometry/mesh/MeshCombine.h"
#include "maze/play/HeadLookScr.h"

#include <array>
#include <numbers>

namespace tw {

namespace {

// The eyes' roll about z, given in radians.
constexpr float EyeRollRadians = 0.2f;
// 0.2 radians is about 11.46 degrees, the unit the Euler angles are set in.
constexpr float EyeRollDegrees = EyeRollRadians * 180.0f / std::numbers::pi_v<float>;
constexpr Vec3 EyeScale{0.4f, 0.1f, 0.2f};
// How far the head trails its body: the smoothing divisor and the least height above it.
constexpr float HeadChaseDivisor = 5.0f;
constexpr float HeadLift = 0.2f;
constexpr float BaseHeight = 0.2f;
// Together with BaseHeight this makes the figure's height of 1, 0.2 + 0.8.
constexpr float HeadHeight = 0.8f;

// Triangles of a bordered quad, inner quad 0..3 and outer quad 4..7, facing the inner quad's normal.
constexpr std::array<std::int32_t, 30> BorderedQuadTriangles{0, 1, 2, 2, 3, 0, 4, 1, 0, 4, 5, 1, 1, 5, 6,
                                                             1, 6, 2, 3, 2, 6, 3, 6, 7, 4, 0, 3, 4, 3, 7};

// The collider comes with every cube, so the eyes carry one as well as the detector.
Ref<SceneObject> Cube(const char* name) {
    Ref<SceneObject> cube = SceneObject::Create(name);
    cube->AddComponent<MeshFilter>(std::make_shared<Mesh>(MakePrimitiveMesh(PrimitiveType::Cube)));
    cube->AddComponent<MeshRenderer>();
    AddPrimitiveCollider(*cube, PrimitiveType::Cube);
    return cube;
}

} // namespace

std::optional<Mesh> EnemyCls::MeshBorderedPlane(std::span<const Vec3> V3V, Vec3 RefNormal,
                                                float BorderOffset) {
    if (V3V.size() != 4) {
        return std::nullopt;
    }
    // Vertices 0 to 3 are the offset inner corners and 4 to 7 the given outer ones, the numbering
    // that the triangle table expects.
    std::vector<Vec3> vertices = MiscFunction2s::OffsetV3Arr(V3V, BorderOffset);
    vertices.insert(vertices.end(), V3V.begin(), V3V.end());
    std::vector<std::int32_t> tris(BorderedQuadTriangles.begin(), BorderedQuadTriangles.end());
    const Vec3 n = MiscFunction2s::GetNormal(vertices[1], vertices[2], vertices[0]);
    // Callers may list the corners in either turning sense. When the computed normal disagrees
    // with RefNormal, swapping two indices of each triangle, such as 0, 1, 2 to 0, 2, 1, reverses
    // its facing.
    if (!MiscFunction2s::VectWithinSameDir(n, RefNormal)) {
        for (std::size_t t = 0; t < tris.size(); t += 3) {
            std::swap(tris[t + 1], tris[t + 2]);
        }
    }
    // The order has to match the vertices: four inner entries first, then resize appends the four
    // outer ones without touching them.
    std::vector<Vec2> uv(4, Vec2{0.5f, 0.5f});
    uv.resize(8, Vec2{0.0f, 0.0f});
    return FinishMesh(std::move(vertices), tris, std::move(uv));
}

Mesh EnemyCls::TrapezoidLike3dMesh(float TopRad, float BotRad, float Ht) {
    const float T = TopRad;
    const float B = BotRad;
    const float H = Ht;
    // The a corners form the top ring and the w corners the bottom ring, with equal numbers lying
    // on the same slanted edge.
    const Vec3 a0{-T, H, T}, a1{T, H, T}, a2{T, H, -T}, a3{-T, H, -T};
    const Vec3 w0{-B, 0.0f, B}, w1{B, 0.0f, B}, w2{B, 0.0f, -B}, w3{-B, 0.0f, -B};
    struct Face {
        std::array<Vec3, 4> corners;
        Vec3 normal;
    };
    // Side faces run along the top edge and back along the bottom one, so that the quad does not
    // cross itself. The top and bottom rings turn the same way although they face apart, which the
    // normal test in MeshBorderedPlane settles.
    const std::array<Face, 6> faces{{
        {{a0, a1, a2, a3}, Vec3::Up()},
        {{w0, w1, w2, w3}, Vec3::Down()},
        {{a0, a1, w1, w0}, Vec3::Forward()},
        {{a1, a2, w2, w1}, Vec3::Right()},
        {{a2, a3, w3, w2}, Vec3::Back()},
        {{a3, a0, w0, w3}, Vec3::Left()},
    }};
    std::vector<Mesh> parts;
    for (const Face& face : faces) {
        // Dereferencing is valid because each face has exactly four corners, the one condition for
        // a result.
        parts.push_back(*MeshBorderedPlane(face.corners, face.normal, FaceBorderOffset));
    }
    return CombineParts(std::span<const Mesh>(parts));
}

Ref<SceneObject> EnemyCls::BodyPart(const char* name, Mesh mesh, Vec3 position) {
    Ref<SceneObject> part = SceneObject::Create(name);
    part->SetPosition(position);
    part->AddComponent<MeshFilter>(std::make_shared<Mesh>(std::move(mesh)));
    part->AddComponent<MeshRenderer>()->SetSharedMaterial(BWMat);
    part->SetParent(MainGo.get());
    return part;
}

// The part must already have its MeshRenderer, and the fields are filled before Initialize is
// called. SMo is left to CreatGo because the detector does not exist yet.
Ref<EnemyMatControlCls> EnemyCls::AddBlink(SceneObject& part, const Ref<AudioSource>& BlinkAS) {
    Ref<EnemyMatControlCls> blink = part.AddComponent<EnemyMatControlCls>();
    blink->MR = part.GetComponent<MeshRenderer>();
    blink->OrigMat = BWMat;
    blink->TransparentMat = TransparentMat;
    blink->AS = BlinkAS;
    blink->Initialize();
    return blink;
}

Ref<SceneObject> EnemyCls::Eye(float side, SceneObject& head) {
    Ref<SceneObject> eye = Cube(side > 0.0f ? "LeftEye" : "RightEye");
    eye->SetLocalScale(EyeScale);
    // The sign of side mirrors the position and the roll. With MainRad 0.5 the eyes sit at x = 0.3
    // and x = -0.3, with z = 0.4.
    eye->SetPosition({side * (MainRad - 0.2f), 0.5f, MainRad - 0.1f});
    eye->SetLocalEulerAngles({0.0f, 0.0f, side * EyeRollDegrees});
    eye->SetParent(&head);
    eye->GetComponent<MeshRenderer>()->SetSharedMaterial(EnemyEyesMat);
    return eye;
}

void EnemyCls::CreatGo(const Ref<AudioSource>& BlinkAS) {
    MainGo = SceneObject::Create();
    // Replaces any value assigned earlier; the sizes below derive from it.
    MainRad = 0.5f;
    CharMovRef = MainGo->AddComponent<CharacterEnemyMovement>();

    Ref<SceneObject> base =
        BodyPart("MeshPO", TrapezoidLike3dMesh(MainRad - 0.1f, MainRad, BaseHeight), Vec3::Zero());
    MatCont = AddBlink(*base, BlinkAS);

    // The bottom half-width of 0.4 equals the top half-width of the base, so the two solids meet
    // without a step.
    Ref<SceneObject> head = BodyPart("TopHead", TrapezoidLike3dMesh(MainRad, MainRad - 0.1f, HeadHeight),
                                     {0.0f, BaseHeight, 0.0f});
    CharMovRef->HLScr = head->AddComponent<HeadLookScr>();
    Ref<ChaseMovement> chase = head->AddComponent<ChaseMovement>();
    chase->ChaseTransform = MainGo;
    // The lift equals BaseHeight, so the head's resting place is on top of the base.
    chase->PermanentOffset = Vec3::Up() * HeadLift;
    chase->ChaseDivisor = HeadChaseDivisor;
    MatCont2 = AddBlink(*head, BlinkAS);

    LeftEye = Eye(1.0f, *head);
    RightEye = Eye(-1.0f, *head);

    DetectorGO = Cube("Detector");
    DetectorGO->SetLocalScale(Vec3::One() * (2.0f * MainRad));
    DetectorGO->SetPosition({0.0f, 0.5f * MainRad, 0.0f});
    DetectorGO->SetParent(MainGo.get());
    DetectorGO->SetLayer(EnemyMonoControlCls::DetectorLayer);
    // Only the drawing is switched off; the cube's collider stays in place for detection.
    DetectorGO->GetComponent<MeshRenderer>()->SetEnabled(false);
    // Kinematic, so that the body follows its object's transform instead of being moved by forces.
    DetectorGO->AddComponent<Rigidbody>()->SetIsKinematic(true);
    EMCC = DetectorGO->AddComponent<EnemyMonoControlCls>();
    EMCC->DedTIme = World::Current().time().time;
    EMCC->EPScr = ExplosionScr;
    MatCont->SMo = EMCC;
    MatCont2->SMo = EMCC;
}

} // namespace tw
