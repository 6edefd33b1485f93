#pragma once

// The ears of the scene: put one on the camera (or on any object that the sound should follow).
// The mixer hears from the first enabled listener on an active object; without one it hears from
// the origin, looking along +z.
//
// The global pause lives here too: while it holds, every sound halts where it is and resumes from
// there when it is lifted; sources started meanwhile wait for it.

#include "engine/core/Component.h"

namespace tw {

class AudioListener final : public ComponentOf<AudioListener> {
public:
    AudioListener() = default;
    AudioListener(const AudioListener&) = default;

    static bool pause();
    static void SetPause(bool paused);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tw
