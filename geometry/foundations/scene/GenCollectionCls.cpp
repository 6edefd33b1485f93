/*
 * Keeps a set of scene objects alive and reuses them by switching them on and off. The id list
 * decides which slots are out, and a slot number is also the index into GO, so both must keep the
 * same size and order.
 */
#include "geometry/foundations/scene/GenCollectionCls.h"

#include <algorithm>

namespace tw {

template <class Tag>
BasicGenCollection<Tag>::BasicGenCollection(std::int64_t MaxNoOfItems, const SceneObject& Template)
    : List(std::max<std::int64_t>(MaxNoOfItems, 0)) {
    for (std::int64_t i = 0; i < MaxNoOfItems; ++i) {
        Ref<SceneObject> copy = SceneObject::Instantiate(Template);
        copy->SetPositionAndRotation(OutsideLoc, Template.rotation());
        copy->SetActive(false);
        GO.push_back(copy);
    }
}

template <class Tag> const Ref<SceneObject>& BasicGenCollection<Tag>::Slot(std::int64_t slot) const {
    List.CheckId(slot);
    return GO[static_cast<std::size_t>(slot)];
}

template <class Tag> std::int32_t BasicGenCollection<Tag>::CreateNewAtGen(Vec3 InsPt) {
    const auto slot = static_cast<std::int32_t>(List.AddNewItem());
    ObjNoVar = slot;
    const Ref<SceneObject>& copy = Slot(slot);
    GOScr = copy->GetComponent<Tag>();
    GOScr->ObjNo = slot;
    // Moved before it is activated, so it never shows at its old place. Scale and rotation stay as
    // the last user left them.
    copy->SetPosition(InsPt);
    copy->SetActive(true);
    return slot;
}

template <class Tag> void BasicGenCollection<Tag>::RemoveAtGen(std::int32_t ObjNoVar_) {
    Slot(ObjNoVar_)->SetActive(false);
    List.DeleteItem(ObjNoVar_);
}

template <class Tag> void BasicGenCollection<Tag>::SetScaleAtGen(std::int32_t ObjNoVar_, Vec3 ScaleV3Var) {
    Slot(ObjNoVar_)->SetLocalScale(ScaleV3Var);
}

template <class Tag> Ref<SceneObject> BasicGenCollection<Tag>::GetObjectForIteration(std::int64_t Loc) const {
    List.CheckPosition(Loc);
    // ItemVal turns the dense position into a slot number.
    return Slot(List.ItemVal[static_cast<std::size_t>(Loc)]);
}

template class BasicGenCollection<GenObjScr>;
template class BasicGenCollection<GenObjSc2r>;

} // namespace tw
