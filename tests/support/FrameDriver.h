#pragma once

// Drives a world as the game loop does: whole frames of 1/60 s, and the press as the "space" key.
// Test fixtures that play a scene derive from it and supply their world.

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <memory>

namespace tw::test {

inline constexpr double FrameSeconds = 1.0 / 60.0;

// Services for a test world whose log keeps its lines without echoing them.
inline WorldServices QuietServices() {
    WorldServices services;
    services.log = std::make_unique<Log>();
    services.log->SetEcho(false);
    return services;
}

class FrameDriver {
public:
    virtual ~FrameDriver() = default;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            driven().RunFrame(FrameSeconds);
        }
    }
    // Frames until the game time has advanced by seconds.
    void GameSeconds(float seconds) {
        const float end = driven().time().time + seconds;
        while (driven().time().time < end) {
            driven().RunFrame(FrameSeconds);
        }
    }
    void PressKey() { driven().input().Queue({InputEvent::Kind::KeyDown, "space"}); }
    void ReleaseKey() { driven().input().Queue({InputEvent::Kind::KeyUp, "space"}); }

protected:
    virtual World& driven() = 0;
};

} // namespace tw::test
