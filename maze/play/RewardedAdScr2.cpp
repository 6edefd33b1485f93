/*
 * Takes rewarded adverts through their life: Start initialises the service and loads the first
 * one, UserChoseToWatchAd shows whichever is current, and events come back through the Bind
 * adapters to the Handle methods. Those log, pay lives through GWScr or ask for a replacement. The
 * shared state is rewardedAd, which holds one advert at a time; closing it leads to the next load.
 */
#include "maze/play/RewardedAdScr2.h"

#include "engine/core/World.h"
#include "maze/play/GameWorld.h"
#include "maze/play/MazeConfig.h"

#include <sstream>
#include <string>

namespace tw {

namespace {
// An advert's events may arrive after the component has gone: the handler then does nothing.
template <class Sender, class Args>
typename AdEvent<Sender, Args>::Handler Bind(RewardedAdScr2* self, void (RewardedAdScr2::*member)()) {
    // The lambda holds a Ref, not the raw pointer, and tests it at each event before the member
    // call.
    return [ref = Ref<RewardedAdScr2>(self), member](Sender&, const Args&) {
        if (ref) {
            (ref.get()->*member)();
        }
    };
}
template <class Sender, class Args>
typename AdEvent<Sender, Args>::Handler Bind(RewardedAdScr2* self,
                                             void (RewardedAdScr2::*member)(const Args&)) {
    return [ref = Ref<RewardedAdScr2>(self), member](Sender&, const Args& args) {
        if (ref) {
            (ref.get()->*member)(args);
        }
    };
}
} // namespace

void RewardedAdScr2::Awake() {
    FindController();
}

void RewardedAdScr2::FindController() {
    // A controller already found is kept. With GWO unset GWScr stays empty, and as AddLives
    // repeats the search, one that appears after Awake is still picked up.
    if (!GWScr && GWO) {
        GWScr = GWO->GetComponent<GameWorld>();
    }
}

void RewardedAdScr2::Start() {
    FindController();
    World& world = object().world();
    world.adverts().Initialize([] {});
    rewardedAd = world.adverts().CreateRewarded(mazeconfig::FirstRewardedUnitId);
    // All handlers are attached before LoadAd, so that no load result can arrive unheard.
    rewardedAd->OnAdLoaded += Bind<RewardedAd, AdEventArgs>(this, &RewardedAdScr2::HandleRewardedAdLoaded);
    rewardedAd->OnAdFailedToLoad +=
        Bind<RewardedAd, AdErrorEventArgs>(this, &RewardedAdScr2::HandleRewardedAdFailedToLoad);
    rewardedAd->OnAdOpening += Bind<RewardedAd, AdEventArgs>(this, &RewardedAdScr2::HandleRewardedAdOpening);
    rewardedAd->OnAdFailedToShow +=
        Bind<RewardedAd, AdErrorEventArgs>(this, &RewardedAdScr2::HandleRewardedAdFailedToShow);
    rewardedAd->OnUserEarnedReward += Bind<RewardedAd, Reward>(this, &RewardedAdScr2::HandleUserEarnedReward);
    rewardedAd->OnAdClosed += Bind<RewardedAd, AdEventArgs>(this, &RewardedAdScr2::HandleRewardedAdClosed);
    rewardedAd->LoadAd(AdRequest{});
}

void RewardedAdScr2::CreateAndLoadRewardedAd() {
    // The assignment gives up this component's share of the previous advert. When the closed
    // handler calls this, that is the very advert whose event is being handled.
    rewardedAd = object().world().adverts().CreateRewarded(mazeconfig::LaterRewardedUnitId);
    rewardedAd->OnAdLoaded += Bind<RewardedAd, AdEventArgs>(this, &RewardedAdScr2::HandleRewardedAdLoaded);
    rewardedAd->OnUserEarnedReward += Bind<RewardedAd, Reward>(this, &RewardedAdScr2::HandleUserEarnedReward);
    rewardedAd->OnAdClosed += Bind<RewardedAd, AdEventArgs>(this, &RewardedAdScr2::HandleRewardedAdClosed);
    rewardedAd->LoadAd(AdRequest{});
}

void RewardedAdScr2::UserChoseToWatchAd() {
    if (rewardedAd && rewardedAd->IsLoaded()) {
        rewardedAd->Show();
    }
}

void RewardedAdScr2::DelayedRequestIfFailedToLoad() {
    InvokeRealtime([this] { CreateAndLoadRewardedAd(); }, RetrySeconds);
}

void RewardedAdScr2::Log(std::string_view line) {
    object().world().log().Info(line);
}

void RewardedAdScr2::AddLives(int count) {
    FindController();
    if (GWScr) {
        GWScr->AddLives(count);
    }
}

void RewardedAdScr2::HandleRewardedAdLoaded() {
    Log("HandleRewardedAdLoaded event received");
}

void RewardedAdScr2::HandleRewardedAdFailedToLoad(const AdErrorEventArgs& args) {
    Log("HandleRewardedAdFailedToLoad event received with message: " + args.message);
    // Retries only while the current advert is not loaded; an empty pointer counts as not loaded.
    if (!(rewardedAd && rewardedAd->IsLoaded())) {
        DelayedRequestIfFailedToLoad();
    }
}

void RewardedAdScr2::HandleRewardedAdOpening() {
    Log("HandleRewardedAdOpening event received");
    AddLives(LivesAtOpening);
}

void RewardedAdScr2::HandleRewardedAdFailedToShow(const AdErrorEventArgs& args) {
    Log("HandleRewardedAdFailedToShow event received with message: " + args.message);
}

void RewardedAdScr2::HandleUserEarnedReward(const Reward& args) {
    std::ostringstream line;
    line << "HandleRewardedAdRewarded event received for " << args.amount << ' ' << args.type;
    Log(line.str());
    // The amount and type in args go to the log only; the lives paid are fixed. A first advert
    // watched through to its reward pays 1 + 7 = 8 in total.
    AddLives(LivesForReward);
}

void RewardedAdScr2::HandleRewardedAdClosed() {
    Log("HandleRewardedAdClosed event received");
    // Runs whether or not a reward was earned.
    CreateAndLoadRewardedAd();
}

} // namespace tw
