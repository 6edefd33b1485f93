#pragma once

// Holds the mesh that an object shows (with a MeshRenderer) or collides with (with a mesh collider).
// Several holders may share one mesh; the mesh lives as long as its last holder.

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"

#include <memory>

namespace tw {

class MeshFilter final : public ComponentOf<MeshFilter> {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};

} // namespace tw
