#pragma once

// The house generator's test bench: Test19 builds a worked two-storey house and a preview of the
// window design; the drawing helpers show intermediate data as lines (material "MatForShader")
// and text labels cloned from the template "PFTextDebug". Nothing in the games calls it; a scene
// can, for instance from a button. The materials are the scene's.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "geometry/mesh/MeshAccumulator.h"
#include "geometry/polysolids/PlaneCutter.h"
#include "geometry/polysolids/PlaneLinkGraph.h"

#include <memory>
#include <span>
#include <string>

namespace tw {

// A scene template loaded by path: an inactive object that loaders clone.
struct SceneTemplate {
    Ref<SceneObject> Original;
};

class H3ouseCreator;

class C3HTestScr final : public ComponentOf<C3HTestScr> {
public:
    void Start() override {}

    // The worked example: a 20 by 10 storey with a 7 by 7 storey on it, and the window preview.
    // Returns the generator for inspection.
    std::unique_ptr<H3ouseCreator> Test19();

    static Ref<SceneObject> createTextDebug(const std::string& TextVal, Vec3 Pos);
    static void DrawLineAndNodesLNPFF(const L3inkNodesInPlaneForFloor& graph);
    static void DrawLineAndNodesVTU(const V3ertTrisUVComb& mesh);
    static void DrawEdge(std::span<const Vec3> points, float AdjustPos);
    static void DrawM3EdgeCollInPlane(const M3EdgeCollInPlane& graph);
    static void DrawNodes(std::span<const Vec3> points);

    std::shared_ptr<Material> MatTest;
    std::shared_ptr<Material> MedMat;
    std::shared_ptr<Material> MatFloor;
    std::shared_ptr<Material> RoofMat;
    std::shared_ptr<Material> GlassPictureMat;
    std::shared_ptr<Material> AccentMaterial;
    static inline bool GoWrite1 = false;
    static inline bool GoWrite2 = false;
};

} // namespace tw
