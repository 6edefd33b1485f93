/*
 * Builds a sample two-storey house and draws intermediate geometry as lines and numbered labels in
 * the scene. The sample runs the generator in the order it needs: materials and templates, then
 * storeys from the ground up, then roof planning, then object creation. The drawing helpers are
 * independent of that run; they only read the graph, mesh or point list they are given, and the
 * objects they add are not tracked for later removal.
 */
#include "houses/HouseTestBench.h"

#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "geometry/polysolids/PlaneCutter.h"
#include "houses/HouseCreator.h"
#include "houses/SceneMeshes.h"

#include <cstddef>

namespace tw {

namespace {

constexpr float GraphLineWidth = 0.3f;
constexpr float MeshLineWidth = 0.1f;
constexpr float EdgeLineWidth = 0.001f;
constexpr float CutGraphLineWidth = 0.05f;

void DrawLine(Vec3 from, Vec3 to, float width) {
    auto object = SceneObject::Create("Line");
    auto line = object->AddComponent<LineRenderer>();
    line->SetPositions({from, to});
    line->SetWidth(width, 0.0f);
    line->SetMaterial(World::Current().resources().Load<Material>("MatForShader"));
}

// The template lets one body serve both graph types used below. Links are reached through LinkList
// because its entries, not the loop counter, are the link numbers.
template <int Variant>
void DrawGraphLinks(const NodeLinkTriangleGraph<Variant>& graph, float width, bool labelEnds) {
    for (std::int64_t i = 0; i < graph.LinkList.NoOfItems; ++i) {
        const GraphLink& link = graph.link(graph.LinkList.ItemVal[static_cast<std::size_t>(i)]);
        const Vec3 s = graph.node(link.SNode).pt;
        const Vec3 e = graph.node(link.ENode).pt;
        DrawLine(s, e, width);
        // Labels are made per link end, so a node shared by three links gets three labels on the
        // same spot.
        if (labelEnds) {
            C3HTestScr::createTextDebug(std::to_string(link.SNode), s);
            C3HTestScr::createTextDebug(std::to_string(link.ENode), e);
        }
    }
}

} // namespace

std::unique_ptr<H3ouseCreator> C3HTestScr::Test19() {
    auto house = std::make_unique<H3ouseCreator>(Vec3(1, 1, 1), 20);
    house->MatFloor = MatFloor;
    house->DesignMat = AccentMaterial;
    house->MedMat = MedMat;
    house->RoofMat = RoofMat;
    house->GlassMat = GlassPictureMat;
    house->DefineTemplates(4, 3, 0.1f, 0.9f, 0.1f, 0.6f, 0.6f);

    const std::int32_t oneLoop[] = {0};
    const Vec3 ground[] = {{0, 0, 0}, {0, 10, 0}, {20, 10, 0}, {20, 0, 0}};
    P3assVarForFloor groundRoof;
    // This ridge starts on the edge x = 0, which leaves an upright gable there, and stops 5 short
    // of x = 20, so hip lines run from the two corners at that end.
    groundRoof.RoofPitchVerts = {{0, 5, 0}, {15, 5, 0}};
    groundRoof.RoofPitchHt = 2.7f;
    house->AddFloors(0, ground, 1, oneLoop, {0.1f, 0.1f}, groundRoof);

    // The upper plan lies inside the ground plan, so the ground roof has to be cut around the area
    // from (5, 1) to (12, 8).
    const Vec3 upper[] = {{5, 1, 0}, {5, 8, 0}, {12, 8, 0}, {12, 1, 0}};
    P3assVarForFloor upperRoof;
    upperRoof.RoofPitchVerts = {{8.5f, 1, 0}, {8.5f, 4.5f, 0}};
    upperRoof.RoofPitchHt = 3.0f;
    house->AddFloors(1, upper, 1, oneLoop, {0.1f, 0.1f}, upperRoof);

    house->DetermineRoofs();
    house->CreateGOs();

    P3osDirRot preview;
    preview.Direction = {1, 0, 0};
    const D3esMeshTemplateCls design =
        W3allCreator::SetWindowArrangementForTemplate(1, 1, preview, *house->DesTemplates.at(0));
    ShowMeshObject("Mesh3", MeshOfRecord(design.SMVCs->at(1)), GlassPictureMat);
    ShowMeshObject("Mesh3", MeshOfRecord(design.SMVCs->at(0)), MatFloor);
    // The caller owns the generator, whose floors, facets and planes can then be examined.
    return house;
}

Ref<SceneObject> C3HTestScr::createTextDebug(const std::string& TextVal, Vec3 Pos) {
    const auto text = World::Current().resources().Load<SceneTemplate>("PFTextDebug");
    // Without the template the result is an empty reference. The drawing helpers ignore it, so
    // they still draw their lines, just without labels.
    if (!text || !text->Original) {
        return {};
    }
    auto label = SceneObject::Instantiate(*text->Original);
    // The template's original is inactive, so the clone has to be switched on to be seen.
    label->SetActive(true);
    label->SetPositionAndRotation(Pos, Quat::Identity());
    if (auto mesh = label->GetComponentInChildren<TextMesh>()) {
        mesh->SetText(TextVal);
    }
    return label;
}

void C3HTestScr::DrawLineAndNodesLNPFF(const L3inkNodesInPlaneForFloor& graph) {
    // End labels are off because the loop below labels every listed node once, including nodes
    // that no link touches.
    DrawGraphLinks(graph, GraphLineWidth, false);
    for (std::int64_t i = 0; i < graph.NodeList.NoOfItems; ++i) {
        const std::int64_t id = graph.NodeList.ItemVal[static_cast<std::size_t>(i)];
        createTextDebug(std::to_string(id), graph.node(id).pt);
    }
}

void C3HTestScr::DrawLineAndNodesVTU(const V3ertTrisUVComb& mesh) {
    // Fewer than three indexes make no line, but every vertex is still labelled.
    for (std::int32_t t = 0; t + 2 < mesh.TrisCount; t += 3) {
        for (int side = 0; side < 3; ++side) {
            const auto a = static_cast<std::size_t>(mesh.TTris[static_cast<std::size_t>(t + side)]);
            // The modulo closes the triangle from its third corner to its first. An edge shared by
            // two triangles is drawn twice.
            const auto b = static_cast<std::size_t>(mesh.TTris[static_cast<std::size_t>(t + (side + 1) % 3)]);
            DrawLine(mesh.TVert[a], mesh.TVert[b], MeshLineWidth);
        }
    }
    for (std::int32_t v = 0; v < mesh.VertCount; ++v) {
        createTextDebug(std::to_string(v), mesh.TVert[static_cast<std::size_t>(v)]);
    }
}

void C3HTestScr::DrawEdge(std::span<const Vec3> points, float AdjustPos) {
    // The shift runs along x only and lets an outline be shown beside other geometry at the same
    // place.
    const Vec3 shift{AdjustPos, 0.0f, 0.0f};
    for (std::size_t i = 0; i < points.size(); ++i) {
        DrawLine(points[i] + shift, points[(i + 1) % points.size()] + shift, EdgeLineWidth);
        createTextDebug(std::to_string(i) + "*", points[i] + shift);
    }
}

void C3HTestScr::DrawM3EdgeCollInPlane(const M3EdgeCollInPlane& graph) {
    DrawGraphLinks(graph, CutGraphLineWidth, true);
}

void C3HTestScr::DrawNodes(std::span<const Vec3> points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        createTextDebug(std::to_string(i), points[i]);
    }
}

} // namespace tw
