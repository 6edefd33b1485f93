#pragma once

// The rewarded video advert of the maze scene. At start the advertising service is initialised
// and a first advert (the first unit identifier) is requested; the continue button shows it when
// it is loaded. It pays in lives through the controller: 1 at its opening and 7 when the reward
// is earned. A closed advert is replaced by one of the second unit identifier, which listens only
// to loaded, reward and closed (so it pays nothing at opening, and its failures go unheard). A
// failed first load is retried once after 10 s of real time. Every event writes one log line.
//
// The current advert is shared with the service's event queue; the controller is a scene handle.

#include "engine/core/Adverts.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <string_view>

namespace tw {

class GameWorld;

class RewardedAdScr2 final : public ComponentOf<RewardedAdScr2> {
public:
    static constexpr float RetrySeconds = 10.0f; // real time
    static constexpr int LivesAtOpening = 1;
    static constexpr int LivesForReward = 7;

    void Awake() override;
    void Start() override;

    // Shows the advert if it is loaded; otherwise nothing.
    void UserChoseToWatchAd();
    // A replacement advert of the second identifier.
    void CreateAndLoadRewardedAd();
    // Waits RetrySeconds of real time, then requests a replacement.
    void DelayedRequestIfFailedToLoad();

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const AdErrorEventArgs& args);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const AdErrorEventArgs& args);
    void HandleUserEarnedReward(const Reward& args);
    void HandleRewardedAdClosed();

    std::shared_ptr<RewardedAd> rewardedAd;
    Ref<SceneObject> GWO;
    Ref<GameWorld> GWScr;

private:
    void Log(std::string_view line);
    void AddLives(int count);
    void FindController();
};

} // namespace tw
