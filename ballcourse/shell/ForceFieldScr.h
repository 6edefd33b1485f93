#pragma once

// An invisible trigger that accelerates every rigid body inside it along its axis: each physics
// step Speed is added along Dir while the body's speed along Dir is below MaxVel, so the push
// tops it up to a little above MaxVel and leaves the other components alone. A field whose two
// points coincide pushes nothing. It tests no layer.

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "geometry/foundations/maths/MiscFunctions.h"

namespace tw {

class ForceFieldScr final : public ComponentOf<ForceFieldScr> {
public:
    // Stores the axis from SPtV to EPtV, its unit direction (zero for coincident points), the
    // velocity added per step and the speed up to which the field pushes.
    void Define(Vec3 SPtV, Vec3 EPtV, float SpeedV, float MaxVelV);

    void Start() override;
    void OnTriggerStay(Collider& other) override;

    Vec3 SPt;
    Vec3 EPt;
    Vec3 Dir;
    float Speed = 0.0f;
    float MaxVel = 0.0f;
    MiscFunctions MF;
};

} // namespace tw
