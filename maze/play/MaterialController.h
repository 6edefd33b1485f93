#pragma once

// The ghost's blinking while it is down after a hit: the renderer switches between its normal
// material and a see-through one, the see-through phases growing shorter each time (game seconds).
// After a game over exactly one more switch happens. The materials, renderer, status records and
// the optional blink sound are shared references set by the ghost and the scene controller.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

#include <memory>

namespace tw {

class GameStatusMonitor;
class MainCharStatusMonitor;
class Material;

class MaterialController : public ComponentOf<MaterialController> {
public:
    void Start() override;
    void Update() override;

    std::shared_ptr<Material> TransparentMat;
    Ref<MeshRenderer> MR;
    std::shared_ptr<Material> OrigMat;
    int Mode = 0;
    bool IsTransparent = false;
    float TimeV = 0.0f;
    MainCharStatusMonitor* SMo = nullptr;
    float InitialTransparentTime = 3.0f;
    bool FromDED = false;
    float TempTansparentTime = 0.3f;
    Ref<AudioSource> AS;
    GameStatusMonitor* GSMo = nullptr;
    bool LastLoopCOnsumed = false;

    // The extra length of the first see-through phase of every down period after the first.
    static constexpr float LaterExtraSeconds = 1.5f;
};

} // namespace tw
