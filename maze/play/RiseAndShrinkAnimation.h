#pragma once

// The gem pick-up: once the ghost's detector marks a gem consumed, the gem rises by 0.1 units and
// shrinks by a twentieth of its size each frame, plays its sound once and is switched off after
// about 20 frames (frames, not time). ObjNo is the gem's position in the maze graph's live-node
// list; the sound source is the scene's, shared.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tw {

class RiseAndShrinkAnimation final : public ComponentOf<RiseAndShrinkAnimation> {
public:
    static constexpr float ShrinkPerFrame = 0.05f;
    static constexpr float RisePerFrame = 0.1f;

    void Start() override;
    void Update() override;

    bool IsConsumed = false;
    float Multiplier = 1.0f;
    float ScaleV = 1.0f;
    float OrigScale = 1.0f;
    int ObjNo = 0;
    bool ASPlayed = false;
    Ref<AudioSource> AS;
};

} // namespace tw
