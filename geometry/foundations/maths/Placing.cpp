/*
 * Poses scene objects by composing rotations, and copies object trees. MoveTiltRot adds its turns
 * to the rotation the object already has and sets an absolute position, while MoveRotXUp first
 * clears the rotation and then shifts the position by an offset.
 */
#include "geometry/foundations/maths/Placing.h"

#include "engine/core/Quat.h"
#include "engine/physics/HingeJoint.h"
#include "geometry/foundations/maths/GeometryLibrary.h"

#include <cmath>

namespace tw {

template <class V> void Placing<V>::MoveTiltRot(SceneObject& GO, const PosDirRot& PDR) {
    const Vec3 d = PDR.Direction;
    // A vertical direction has no heading, so the turn about the vertical is skipped for it.
    const Vec3 horizontal{d.x, 0.0f, d.z};
    if (static_cast<double>(Vec3::Magnitude(horizontal)) > 0.0001) {
        // A heading of exactly -x turns half a turn about world up.
        GO.SetRotation(Quat::FromToRotation(Vec3::Right(), horizontal) * GO.rotation());
    }
    GO.SetRotation(Quat::FromToRotation(Vec3::Up(), d) * GO.rotation());
    // The spin comes last, about the direction already reached, and through the object's own
    // position so that it does not move.
    GO.RotateAround(GO.position(), d, AngleRules::ToDegrees(PDR.RotationAngle));
    GO.SetPosition(PDR.Position);
}

template <class V> void Placing<V>::MoveRotXUp(SceneObject& GO, Vec3 MoveDir, Vec3 XDir, Vec3 UpDir) {
    GO.SetEulerAngles(Vec3::Zero());
    const Quat up = Quat::FromToRotation(Vec3::Up(), UpDir);
    GO.SetRotation(up * GO.rotation());
    // The rotation was cleared above, so this is the object's x axis now; turn is the angle left
    // to XDir about UpDir.
    const Vec3 xNow = up * Vec3::Right();
    const auto turn =
        static_cast<float>(GeometryLibrary<V>::FindAngleCW(Vec3::Zero(), xNow, XDir, UpDir, 0.0001f));
    GO.SetRotation(Quat::AngleAxis(AngleRules::ToDegrees(turn), UpDir) * GO.rotation());
    GO.SetPosition(GO.position() + MoveDir);
    // A hinged clone keeps the anchor it has where it now stands.
    if (const Ref<HingeJoint> hinge = GO.GetComponent<HingeJoint>()) {
        hinge->SetAutoConfigureConnectedAnchor(false);
    }
}

template <class V>
void Placing<V>::InstantiateAtRuntime(const SceneObject& GO, const Ref<SceneObject>& RetGo,
                                      ClassForInstantiate& CI) {
    const Ref<SceneObject> clone = CI.InstantianteF(GO, Vec3::Zero());
    clone->SetParent(RetGo.get(), true);
    // Each child is copied under the clone of its own parent, so the tree keeps its shape; an
    // object without children ends the recursion.
    for (std::size_t i = 0; i < GO.childCount(); ++i) {
        InstantiateAtRuntime(GO.GetChild(i), clone, CI);
    }
}

template class Placing<FirstVariant>;
template class Placing<ThirdVariant>;

} // namespace tw
