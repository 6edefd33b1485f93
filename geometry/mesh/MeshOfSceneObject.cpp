/*
 * Walks a scene object tree depth first and adds the meshes it finds, converted to world
 * coordinates, to one accumulator that is passed down by reference.
 */
#include "geometry/mesh/MeshOfSceneObject.h"

#include "engine/core/MeshFilter.h"

namespace tw {

V3ertTrisUVComb MeshOfSceneObject::GetMeshOfGO(const SceneObject& GOV) {
    V3ertTrisUVComb accumulator(200);
    GetMeshOfGOCrawl(GOV, accumulator);
    return accumulator;
}

void MeshOfSceneObject::GetMeshOfGOCrawl(const SceneObject& GOV, V3ertTrisUVComb& accumulator) {
    if (const Ref<MeshFilter> holder = GOV.GetComponent<MeshFilter>(); holder && holder->mesh()) {
        const Mesh& mesh = *holder->mesh();
        std::vector<Vec3> world;
        world.reserve(mesh.vertexCount());
        for (const Vec3 v : mesh.vertices()) {
            // Every object converts its own vertices, so the recursion carries no parent
            // transform.
            world.push_back(GOV.TransformPoint(v));
        }
        const std::vector<std::int32_t> tris(mesh.triangles().begin(), mesh.triangles().end());
        std::vector<Vec2> uv = mesh.uv();
        std::vector<Vec2> uv2 = mesh.uv2();
        // Gives both channels one entry per vertex: a missing or short one is padded, a longer one
        // would be cut.
        uv.resize(mesh.vertexCount());
        uv2.resize(mesh.vertexCount());
        accumulator.AddMesh(world, tris, uv, std::span<const Vec2>(uv2));
    }
    for (const SceneObject* child : GOV.children()) {
        GetMeshOfGOCrawl(*child, accumulator);
    }
}

} // namespace tw
