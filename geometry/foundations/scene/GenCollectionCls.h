#pragma once

// An object pool: a fixed number of inactive copies of a template, made at once, handed out by
// slot number (moved and activated) and taken back (deactivated). Slots come from an id pool, so a
// new pool hands out its last slot first and a slot given back is the next one handed out. The
// copies belong to the scene and are never destroyed by the pool.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "geometry/foundations/containers/ArrayLisst.h"

#include <vector>

namespace tw {

// The tag on each copy: the slot it was last handed out under.
class GenObjScr : public ComponentOf<GenObjScr> {
public:
    std::int32_t ObjNo = 0;
};

class GenObjSc2r : public ComponentOf<GenObjSc2r, GenObjScr> {
public:
    // Not set or read by the pool.
    std::int32_t Status = 0;
};

template <class Tag> class BasicGenCollection {
public:
    // MaxNoOfItems copies of Template (which must carry the Tag component), inactive, at
    // OutsideLoc with the template's own rotation. Below 1 makes no copies.
    BasicGenCollection(std::int64_t MaxNoOfItems, const SceneObject& Template);

    // Hands out a slot: its copy moved to InsPt and activated. Throws std::out_of_range when all
    // slots are out.
    std::int32_t CreateNewAtGen(Vec3 InsPt);
    // Deactivates the slot's copy and gives the slot back.
    void RemoveAtGen(std::int32_t ObjNoVar);
    void SetScaleAtGen(std::int32_t ObjNoVar, Vec3 ScaleV3Var);
    // The copy of the slot at dense position Loc of the slots handed out.
    Ref<SceneObject> GetObjectForIteration(std::int64_t Loc) const;

    ArrayLisst List;
    std::vector<Ref<SceneObject>> GO;
    Ref<Tag> GOScr;
    Vec3 OutsideLoc;
    std::int32_t ObjNoVar = 0;

private:
    const Ref<SceneObject>& Slot(std::int64_t slot) const;
};

using GenCollectionCls = BasicGenCollection<GenObjScr>;
using GenCollectionCl2s = BasicGenCollection<GenObjSc2r>;

} // namespace tw
