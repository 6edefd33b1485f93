/*
 * Builds the ghost's body from stacks of closed point rings, each stack stitched into one mesh.
 * The constructor makes the root object, the movement and the status record that later steps rely
 * on. CreateTop hangs the dome on the root and stores its equator, from which CreateBottom starts
 * the skirt before closing it with a cover. CreateEye needs only the root, the movement and the
 * eye material. Dome and skirt each get a blink controller, and both point at the same status
 * record.
 */
#include "maze/play/GhostCls.h"

#include "engine/core/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "maze/generation/MNodeColl.h"
#include "maze/play/ControlClass.h"
#include "maze/play/HeadLookScr.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {

// One more than NoOfSectorsTopVert, for the single point at the crown; SkirtRings is likewise one
// more than NoOfSectorsBotVert. Change each pair together, or the loops will index past the ring
// list.
constexpr int DomeRings = 7;
constexpr int SkirtRings = 6;
constexpr int EyeOutlinePoints = 24;
// The eye's front and back centres; the outline is an ellipse on the dome's face, a little in
// front of it, enlarged for the rim and moved back for the eye's depth.
constexpr Vec3 EyeFrontCentre{-0.1767f, 0.4954f, 0.4677f};
constexpr Vec3 EyeBackCentre{-0.1767f, 0.4954f, 0.4277f};
// The enlarged outline reaches 0.15 * 1.12 = 0.168 to each side, so x runs from -0.373 to -0.037.
// It never crosses 0, which keeps the mirrored right eye from overlapping this one.
constexpr float EyeCentreX = -0.205f;
constexpr float EyeCentreY = 0.475f;
constexpr float EyeHalfWidth = 0.15f;
constexpr float EyeHalfHeight = 0.07f;
constexpr float EyeRimGrowth = 1.12f;
constexpr float EyeStandOff = 0.02f;
constexpr float EyeDepth = 0.08f;
// UV of every point of eye rings 0 to 4: the eye texture has its centre at (1, 1).
constexpr std::array<float, 5> EyeRingUV{1.0f, 0.5f, 0.0f, 0.5f, 0.4f};

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// A point of the eye's outline ring, grown about the ellipse's centre, on the dome's surface
// (radius 0.5 about (0, 0.5, 0)) plus the stand-off.
Vec3 EyeOutlinePoint(int k, float growth) {
    const float a = Radians(360.0f * static_cast<float>(k) / EyeOutlinePoints);
    const float x = EyeCentreX + growth * EyeHalfWidth * std::cos(a);
    const float y = EyeCentreY + growth * EyeHalfHeight * std::sin(a);
    const float dy = y - 0.5f;
    // Solves the sphere equation for the front z. The root stays real only while the outline lies
    // within the dome's radius: at the outermost x of -0.373 about 0.11 is left under it. For k =
    // 0 and growth 1, x is -0.055 and z about 0.516.
    const float z = std::sqrt(0.25f - x * x - dy * dy) + EyeStandOff;
    return {x, y, z};
}

// Front centre, outline, enlarged rim, the same rim moved back, back centre: 1 + 3 * 24 + 1 = 74
// points. The ring order must match EyeRingUV, which has one entry per ring.
GhostRings EyeRings() {
    GhostRings rings(5);
    rings[0] = {EyeFrontCentre};
    for (int k = 0; k < EyeOutlinePoints; ++k) {
        rings[1].push_back(EyeOutlinePoint(k, 1.0f));
        rings[2].push_back(EyeOutlinePoint(k, EyeRimGrowth));
        rings[3].push_back(rings[2].back() - Vec3{0.0f, 0.0f, EyeDepth});
    }
    rings[4] = {EyeBackCentre};
    return rings;
}

std::vector<int> RingSizes(const GhostRings& rings) {
    std::vector<int> sizes;
    for (const auto& ring : rings) {
        sizes.push_back(static_cast<int>(ring.size()));
    }
    return sizes;
}

Mesh Stitch(const GhostRings& rings, RingAddress& address) {
    const std::vector<int> sizes = RingSizes(rings);
    return GhostCls::CrMLayeredPolygonClose(rings, static_cast<int>(rings.size()), sizes, address);
}

} // namespace

GhostCls::GhostCls(ControlClass& CUIV, const MNodeColl& MNCV) {
    OffsetV2 = -0.02f;
    OffsetV = 0.01f;
    NoOfSectorsTop = Sectors;
    NoOfSectorsBot = Sectors;
    NoOfSectorsTopVert = 6;
    MainRad = 0.5f;
    Ht = 1.0f;
    NoOfSectorsBotVert = 5;
    SMo = std::make_shared<MainCharStatusMonitor>();
    ChasePt = Vec3::Zero();
    GhostGO = SceneObject::Create();
    CMM = GhostGO->AddComponent<CharacterMainMovement>();
    CMM->Initialize(MNCV);
    // Only the address is kept, so the input object must outlive the movement component.
    CMM->CUI = &CUIV;
    WaveStrength = 10;
    ChaseDivisor = 15.0f;
    LocalCenter = {0.0f, MainRad, 0.0f};
}

GhostCls::~GhostCls() = default;

Ref<SceneObject> GhostCls::MeshObject(const char* name, std::shared_ptr<Mesh> mesh,
                                      const std::shared_ptr<Material>& mat, SceneObject& parent) {
    Ref<SceneObject> part = SceneObject::Create(name);
    part->AddComponent<MeshFilter>(std::move(mesh));
    part->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    part->SetParent(&parent);
    return part;
}

// The part must already have its MeshRenderer, as MeshObject gives it. SMo goes in as a plain
// pointer, so the record must outlive the controller.
Ref<MaterialController> GhostCls::AddBlink(SceneObject& part, const Ref<AudioSource>& sound) {
    Ref<MaterialController> blink = part.AddComponent<MaterialController>();
    blink->MR = part.GetComponent<MeshRenderer>();
    blink->OrigMat = MatForGhost;
    blink->SMo = SMo.get();
    blink->AS = sound;
    return blink;
}

void GhostCls::CreateTop() {
    GhostRings rings(DomeRings);
    rings[0] = {{0.0f, Ht, 0.0f}};
    AngV1 = static_cast<float>(WholeSectorDegrees);
    // A whole-number division: 90 / 6 gives 15 degrees per ring, so ring 6 lands exactly on the
    // equator. A count that does not divide 90 would stop short of it; 7 would give 12 and end at
    // 84.
    const int polarStep = 90 / NoOfSectorsTopVert;
    for (int c = 1; c <= NoOfSectorsTopVert; ++c) {
        HeadShapeMultiplier = 3.0f - static_cast<float>(std::abs(c - 3)) + 1.0f;
        for (int i = 0; i < NoOfSectorsTop; ++i) {
            // Tilts the crown point down by the ring's angle, turns it about the vertical axis,
            // then lifts it by half the height. Ring 2, at 30 degrees, gets a radius of 0.25 and a
            // height of about 0.933.
            Vec3 p = RotateV3AroundPointV3({0.0f, MainRad, 0.0f}, Vec3::Zero(), Vec3::Forward(),
                                           static_cast<float>(polarStep * c));
            p = RotateV3AroundPointV3(p, Vec3::Zero(), Vec3::Up(), AngV1 * static_cast<float>(i));
            rings[static_cast<std::size_t>(c)].push_back(p + Vec3{0.0f, Ht * 0.5f, 0.0f});
        }
    }
    RingAddress address;
    GOTop = MeshObject("GhostTop", std::make_shared<Mesh>(Stitch(rings, address)), MatForGhost, *GhostGO);
    MatCont = AddBlink(*GOTop, BlinkAS);
    for (int i = 0; i < Sectors; ++i) {
        TopToBotConnV3[static_cast<std::size_t>(i)] = rings[DomeRings - 1][static_cast<std::size_t>(i)];
    }
}

void GhostCls::CreateBottom() {
    GhostRings rings(SkirtRings);
    // The skirt's top ring is the dome's equator, five points on.
    int index = Sectors / 4;
    for (int i = 0; i < NoOfSectorsBot; ++i) {
        ++index;
        // Copies the dome's own points, so the two meshes meet there without a gap. The remainder
        // wraps the index: i = 0 takes point 5, i = 10 takes point 15 and i = 11 takes point 0.
        rings[0].push_back(TopToBotConnV3[static_cast<std::size_t>(index % Sectors)]);
    }
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(NoOfSectorsBot);
    // Each ring hangs 0.1 lower at the same radius, from 0.4 down to 0 at the feet. These rings
    // use even steps of 22.5 degrees, unlike the first ring taken from the dome.
    for (int r = 1; r <= NoOfSectorsBotVert; ++r) {
        for (int j = 0; j < NoOfSectorsBot; ++j) {
            const float a = step * static_cast<float>(j);
            rings[static_cast<std::size_t>(r)].push_back(
                {MainRad * std::sin(a), MainRad - 0.1f * static_cast<float>(r), MainRad * std::cos(a)});
        }
    }
    BotMeshRef = std::make_shared<Mesh>(Stitch(rings, BotMVAddress));
    // A copy in ring order, to be indexed through BotMVAddress: with 16 points per ring, the rim's
    // first point is vertex 80.
    BotVerts = BotMeshRef->vertices();
    GO = MeshObject("MeshPO", BotMeshRef, MatForGhost, *GOTop);
    // The skirt's controller gets an empty sound reference; only the dome's carries BlinkAS.
    MatCont2 = AddBlink(*GO, Ref<AudioSource>());
    for (int j = 0; j < Sectors; ++j) {
        const float a = step * static_cast<float>(j);
        TopOfBottomReferencePts[static_cast<std::size_t>(j)] = {MainRad * std::sin(a), MainRad,
                                                                MainRad * std::cos(a)};
    }

    GhostRings cover(2);
    cover[0] = {BotCentPt};
    // The rim in reverse order, so that the cover faces down.
    for (int j = Sectors - 1; j >= 0; --j) {
        // Cover point m is therefore rim point 15 - m, and it is vertex m + 1 because the centre
        // comes first.
        cover[1].push_back(rings[SkirtRings - 1][static_cast<std::size_t>(j)]);
    }
    BotCovMeshRef = std::make_shared<Mesh>(Stitch(cover, BotCovMVAddress));
    BotCovVerts = BotCovMeshRef->vertices();
    GOBotCover = MeshObject("MeshPO", BotCovMeshRef, MatForGhost, *GhostGO);
}

Ref<SceneObject> GhostCls::CreateEye(float /*EyeRad*/, float /*XMult*/, float /*YMult*/) {
    GhostRings rings = EyeRings();
    Mesh left = Stitch(rings, EyeMVAddress);
    EyeVerts = left.vertices();
    std::vector<Vec2> uv;
    for (const auto& ring : rings) {
        // The address difference gives the ring's index. UVs are appended ring by ring, in the
        // order in which the stitcher lays out the vertices.
        const float u = EyeRingUV[static_cast<std::size_t>(&ring - rings.data())];
        uv.insert(uv.end(), ring.size(), Vec2{u, u});
    }
    left.SetUV(uv);
    EyeMeshRef = std::make_shared<Mesh>(std::move(left));
    Ref<SceneObject> eye = MeshObject("EyeGO", EyeMeshRef, EyeWhiteMat, *GhostGO);
    CMM->HLScr = eye->AddComponent<HeadLookScr>();

    // The right eye mirrors the left in x, every ring reversed so that it faces outward too.
    for (auto& ring : rings) {
        for (Vec3& p : ring) {
            p.x = -p.x;
        }
        std::reverse(ring.begin(), ring.end());
    }
    // Refills EyeMVAddress with the same values, since the table depends only on the ring sizes.
    // One table therefore serves both eyes.
    Mesh right = Stitch(rings, EyeMVAddress);
    EyeVertsR = right.vertices();
    // The left eye's list fits unchanged, because all points of a ring share one UV and reversing
    // a ring makes no difference.
    right.SetUV(uv);
    EyeMeshRefR = std::make_shared<Mesh>(std::move(right));
    // A child of the left eye, so it moves along with the object that carries HeadLookScr.
    MeshObject("EyeGOR", EyeMeshRefR, EyeWhiteMat, *eye);
    return eye;
}

// Both blink controllers hold this same record, and ActivateStasisField refuses to start while its
// status is 1.
void GhostCls::DEDInitiate() {
    SMo->Status = 1;
}

} // namespace tw
