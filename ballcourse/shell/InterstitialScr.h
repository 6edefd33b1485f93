#pragma once

// The interstitial advert of a ball-course scene: requested at start, shown when a continue
// finds no rewarded advert ready, and then paying 7 lives at once. Every advert event writes one
// log line; a failed load, a close and a continue that found it not ready request a new one
// after 10 s of real time.

#include "ballcourse/shell/GameWorldScr.h"
#include "engine/core/Adverts.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <memory>

namespace tw {

class InterstitialScr final : public ComponentOf<InterstitialScr> {
public:
    static constexpr const char* UnitId = "tumbleway-ballcourse-interstitial";
    static constexpr float RetrySeconds = 10.0f; // real time
    static constexpr int LivesPaid = 7;

    void Awake() override;
    void Start() override;

    // A new advert object for the unit, its handlers subscribed, loaded with an empty request.
    void RequestInterstitial();
    // Shows a loaded advert and pays its lives at once; otherwise requests a new one later.
    void GameOver();
    void DelayedRequestIfFailedToLoad();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const AdErrorEventArgs& args);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

    Ref<SceneObject> GWO;    // holder of the scene controller, set by the scene
    Ref<GameWorldScr> GWScr; // found at creation (or at start, when the scene sets GWO later)
    std::shared_ptr<InterstitialAd> interstitial;

private:
    void FindController();
    void Log(std::string_view line);
};

} // namespace tw
