#pragma once

// The base of every track piece: a scene-component type that place-holders and level builders make
// by plain construction (std::make_shared) and never attach to a scene object. A piece builds its
// scene objects at once in its define operation, keeps them in fields, and removes them only in
// DeleteGOs; its destructor leaves them to the scene, since pieces often die right after building.
// Behaviours on the scene objects never point back into a piece.
//
// A concrete piece derives from PieceOf<Itself>, which gives it the component's copy hook.

#include "ballcourse/pieces/ExitPreferencesClass.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "geometry/foundations/maths/MiscFunctions.h"
#include "geometry/foundations/poses/PosDirRot.h"

#include <cstdint>
#include <vector>

namespace tw {

class SingleObsCls : public Component {
public:
    // Removes the scene objects the piece created; each piece says which.
    virtual void DeleteGOs() {}
    // Builds nothing.
    void CreateAnObstacle(std::int32_t TypeVar);

    // Set or read by no piece.
    std::int32_t Type = 0;
    PosDirRotRef OutPDR;
    PosDirRotRef InPDR;
    MiscFunctions MF;
    // Further exits of a piece that has several.
    std::vector<PosDirRotRef> ExitPoints;
    ExitPreferencesClass ExitPrefs;

protected:
    // Destroys an object the piece built; skips one that was not built.
    static void DestroyIfSet(const Ref<SceneObject>& object);

    SingleObsCls() = default;
    SingleObsCls(const SingleObsCls&) = default;
};

template <class Derived> using PieceOf = ComponentOf<Derived, SingleObsCls>;

} // namespace tw
