/*
 * Turns the kept loops of a cutter into one scene object; the loops must have been traced before
 * the call, and when meshing yields nothing an empty reference comes back.
 */
#include "geometry/polysolids/PlaneCutter.h"

#include "geometry/mesh/SceneObjectForms.h"

namespace tw {

template <class V>
Ref<SceneObject> PlaneCutter<V>::GetGOAfterCut(const std::string& MaterialStr,
                                               const std::string& PhysicsMaterialStr, bool NoCUts) {
    // Flags every traced loop, replacing whatever the cuts had chosen, and the flags stay that way
    // after the call. The switch takes effect only here, hence the plain false handed to the
    // mesher.
    if (NoCUts) {
        EdgeGroupCreateMesh.assign(EdgeV3Groups.size(), true);
    }
    std::optional<Mesh> mesh = GetMeshAfterCut(false, 1.0f);
    if (!mesh) {
        return Ref<SceneObject>();
    }
    return MakeBuilderObject("CutMesh", std::make_shared<Mesh>(std::move(*mesh)), MaterialStr,
                             PhysicsMaterialStr);
}

template Ref<SceneObject> PlaneCutter<PolyFirstVariant>::GetGOAfterCut(const std::string&, const std::string&,
                                                                       bool);
template Ref<SceneObject> PlaneCutter<PolySecondVariant>::GetGOAfterCut(const std::string&,
                                                                        const std::string&, bool);
template Ref<SceneObject> PlaneCutter<PolyThirdVariant>::GetGOAfterCut(const std::string&, const std::string&,
                                                                       bool);

} // namespace tw
