/*
 * Keeps a renderer's material list and tracks, in ownsInstance_, whether the first entry is a
 * private copy. material() makes that copy once; setting a material or a list clears the flag, so
 * the next material() copies again.
 */
#include "engine/render/MeshRenderer.h"

namespace tw {

namespace {
// sharedMaterial() returns a reference, so the empty case needs an object that outlives the call.
const std::shared_ptr<Material> NoMaterial;
}

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : ComponentOf<MeshRenderer>(other), materials_(other.materials_), castShadows_(other.castShadows_),
      receiveShadows_(other.receiveShadows_) {
    // A clone gets its own copy of an instanced material, as the original had one of its own.
    if (other.ownsInstance_ && !materials_.empty() && materials_[0]) {
        // Only the first entry is copied; later entries stay shared with the original.
        materials_[0] = std::make_shared<Material>(*materials_[0]);
        ownsInstance_ = true;
    }
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
    return materials_.empty() ? NoMaterial : materials_[0];
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.resize(1);
    }
    materials_[0] = std::move(material);
    ownsInstance_ = false;
    ++materialVersion_;
}

std::shared_ptr<Material> MeshRenderer::material() {
    if (materials_.empty() || !materials_[0]) {
        // Null entries are never copied or marked as owned.
        return nullptr;
    }
    if (!ownsInstance_) {
        auto copy = std::make_shared<Material>(*materials_[0]);
        copy->SetName(materials_[0]->name() + " (Instance)");
        materials_[0] = std::move(copy);
        ownsInstance_ = true;
        ++materialVersion_;
    }
    return materials_[0];
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownsInstance_ = false;
    ++materialVersion_;
}

} // namespace tw
