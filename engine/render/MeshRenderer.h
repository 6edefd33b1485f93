#pragma once

// Draws the mesh of the object's MeshFilter with the first of its materials. A renderer without a
// material or without a mesh draws nothing harmful: it shows the engine's plain default surface, or
// nothing when there is no mesh.
//
// `sharedMaterial` is the material as loaded, shared with every other user. `material()` gives this
// renderer a copy of its own on first use (named "<name> (Instance)") so that changing it changes
// this renderer only.

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace tw {

class MeshRenderer final : public ComponentOf<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other);

    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its material (made on first call); none without a material.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    bool castShadows() const { return castShadows_; }
    void SetCastShadows(bool c) { castShadows_ = c; }
    bool receiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool r) { receiveShadows_ = r; }

    // Counts changes of the material list, so that the renderer regroups its draws.
    std::uint64_t materialVersion() const { return materialVersion_; }

private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownsInstance_ = false;
    bool castShadows_ = true;
    bool receiveShadows_ = true;
    std::uint64_t materialVersion_ = 0;
};

} // namespace tw
