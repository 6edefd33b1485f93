#pragma once

// The stasis field's detector: a trigger under the field's root, so active and scaled with the
// shell exactly while a show runs. An enemy whose detector enters it is knocked out. A collider
// whose object has no enemy knock-out is ignored.

#include "engine/core/Component.h"

namespace tw {

class Collider;

// What the detector needs of an enemy's controller on its detector object: the knock-out.
class EnemyKnockOut {
public:
    virtual void InitiateDED() = 0;

protected:
    ~EnemyKnockOut() = default;
};

class StasisDetectorCls : public ComponentOf<StasisDetectorCls> {
public:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace tw
