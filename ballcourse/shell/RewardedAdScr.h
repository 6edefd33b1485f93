#pragma once

// The rewarded video advert of a ball-course scene: the advertising service is initialised and
// an advert requested at start; a continue shows it when it is loaded (one extra life at once),
// and its events pay more later: 1 life at its opening (only the advert made at start listens)
// and 7 when the reward is earned. A closed advert is replaced at once; a failed load of the
// first one is retried after 10 s of real time. Every event writes one log line.

#include "ballcourse/shell/GameWorldScr.h"
#include "engine/core/Adverts.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <memory>

namespace tw {

class RewardedAdScr final : public ComponentOf<RewardedAdScr> {
public:
    static constexpr const char* UnitId = "tumbleway-ballcourse-rewarded";
    static constexpr float RetrySeconds = 10.0f; // real time
    static constexpr int LivesAtOpening = 1;
    static constexpr int LivesForReward = 7;

    void Awake() override;
    void Start() override;

    // A new advert with only the loaded, reward and closed handlers (later adverts have no
    // failure or opening handler).
    void CreateAndLoadRewardedAd();
    // The continue: shows a loaded advert and tells the controller; else clears AdWasLoaded.
    void UserChoseToWatchAd();
    void DelayedRequestIfFailedToLoad();

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const AdErrorEventArgs& args);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const AdErrorEventArgs& args);
    void HandleUserEarnedReward(const Reward& reward);
    void HandleRewardedAdClosed();

    std::shared_ptr<RewardedAd> rewardedAd;
    Ref<SceneObject> GWO;    // holder of the scene controller, set by the scene
    Ref<GameWorldScr> GWScr; // found at creation (or at start, when the scene sets GWO later)

private:
    enum class Handlers { All, LoadedRewardClosed };
    void MakeAdvert(Handlers handlers);
    void FindController();
    void AddLives(int count);
    void Log(std::string_view line);
};

} // namespace tw
