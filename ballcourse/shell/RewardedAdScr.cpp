/*
 * Runs the rewarded advert as a cycle: MakeAdvert creates, subscribes and loads one,
 * UserChoseToWatchAd shows it, and its closed event makes the next. What happened is reported to
 * the scene controller in two ways: fields set when the advert is shown, and lives added directly
 * by the event handlers. GWScr must therefore be found before a loaded advert is shown.
 */
#include "ballcourse/shell/RewardedAdScr.h"

#include "ballcourse/shell/AdvertHandler.h"
#include "ballcourse/shell/GameWorldScr.h"
#include "engine/core/World.h"

#include <sstream>

namespace tw {

void RewardedAdScr::Awake() {
    FindController();
}

void RewardedAdScr::Start() {
    FindController();
    object().world().adverts().Initialize([] {});
    MakeAdvert(Handlers::All);
}

void RewardedAdScr::FindController() {
    if (!GWScr && GWO) {
        GWScr = GWO->GetComponent<GameWorldScr>();
    }
}

void RewardedAdScr::Log(std::string_view line) {
    object().world().log().Info(line);
}

void RewardedAdScr::AddLives(int count) {
    for (int i = 0; i < count; ++i) {
        GWScr->lifeCont()->AddLife();
    }
}

void RewardedAdScr::CreateAndLoadRewardedAd() {
    MakeAdvert(Handlers::LoadedRewardClosed);
}

void RewardedAdScr::MakeAdvert(Handlers handlers) {
    // Handlers belong to the advert object, so each new one has to be subscribed afresh, and
    // before LoadAd so that no result is missed.
    rewardedAd = object().world().adverts().CreateRewarded(UnitId);
    using Plain = AdEventArgs;
    using Error = AdErrorEventArgs;
    rewardedAd->OnAdLoaded += AdvertHandler<RewardedAd, Plain>(this, &RewardedAdScr::HandleRewardedAdLoaded);
    // This choice also changes the pay: through AddLives the advert made at start gives 1 + 7 = 8
    // lives, a later one 7, both cut off at the counter's maximum.
    if (handlers == Handlers::All) {
        rewardedAd->OnAdFailedToLoad +=
            AdvertHandler<RewardedAd, Error>(this, &RewardedAdScr::HandleRewardedAdFailedToLoad);
        rewardedAd->OnAdOpening +=
            AdvertHandler<RewardedAd, Plain>(this, &RewardedAdScr::HandleRewardedAdOpening);
        rewardedAd->OnAdFailedToShow +=
            AdvertHandler<RewardedAd, Error>(this, &RewardedAdScr::HandleRewardedAdFailedToShow);
    }
    rewardedAd->OnUserEarnedReward +=
        AdvertHandler<RewardedAd, Reward>(this, &RewardedAdScr::HandleUserEarnedReward);
    rewardedAd->OnAdClosed += AdvertHandler<RewardedAd, Plain>(this, &RewardedAdScr::HandleRewardedAdClosed);
    rewardedAd->LoadAd(AdRequest{});
}

void RewardedAdScr::UserChoseToWatchAd() {
    if (rewardedAd && rewardedAd->IsLoaded()) {
        rewardedAd->Show();
        // Set only once Show has been called. AdWasLoaded is written on both paths, so it tells
        // the outcome of the latest continue.
        GWScr->RewardedVideoShown = true;
        GWScr->LivesToAdd += 1;
        GWScr->AdWasLoaded = true;
    } else {
        GWScr->AdWasLoaded = false;
    }
}

void RewardedAdScr::DelayedRequestIfFailedToLoad() {
    InvokeRealtime([this] { CreateAndLoadRewardedAd(); }, RetrySeconds);
}

void RewardedAdScr::HandleRewardedAdLoaded() {
    Log("HandleRewardedAdLoaded event received");
}

void RewardedAdScr::HandleRewardedAdFailedToLoad(const AdErrorEventArgs& args) {
    Log("HandleRewardedAdFailedToLoad event received with message: " + args.message);
    // Tests the advert held now, which need not be the one that failed; if it is loaded, a retry
    // would throw it away.
    if (!(rewardedAd && rewardedAd->IsLoaded())) {
        DelayedRequestIfFailedToLoad();
    }
}

void RewardedAdScr::HandleRewardedAdOpening() {
    Log("HandleRewardedAdOpening event received");
    AddLives(LivesAtOpening);
}

void RewardedAdScr::HandleRewardedAdFailedToShow(const AdErrorEventArgs& args) {
    Log("HandleRewardedAdFailedToShow event received with message: " + args.message);
}

void RewardedAdScr::HandleUserEarnedReward(const Reward& reward) {
    std::ostringstream line;
    line << "HandleRewardedAdRewarded event received for " << reward.amount << ' ' << reward.type;
    Log(line.str());
    // Paid on the service's reward event, separately from closing. The count is fixed:
    // reward.amount goes only into the log line.
    AddLives(LivesForReward);
}

void RewardedAdScr::HandleRewardedAdClosed() {
    Log("HandleRewardedAdClosed event received");
    // No delay here, unlike after a failed load, so the next advert starts loading straight away.
    CreateAndLoadRewardedAd();
}

} // namespace tw
