/*
 * Holds a single interstitial advert and renews it through its own events. Start creates and loads
 * it, GameOver shows it, and the closed and failed handlers schedule the next request, which
 * overwrites the one held. Lives go through the scene controller to its lives counter, so GWScr
 * has to be found before an advert is shown.
 */
#include "ballcourse/shell/InterstitialScr.h"

#include "ballcourse/shell/AdvertHandler.h"
#include "ballcourse/shell/GameWorldScr.h"
#include "engine/core/World.h"

namespace tw {

void InterstitialScr::Awake() {
    FindController();
}

void InterstitialScr::Start() {
    FindController();
    RequestInterstitial();
}

void InterstitialScr::FindController() {
    // Called from both Awake and Start: a controller found the first time is kept, and with GWO
    // still unset the call changes nothing.
    if (!GWScr && GWO) {
        GWScr = GWO->GetComponent<GameWorldScr>();
    }
}

void InterstitialScr::Log(std::string_view line) {
    object().world().log().Info(line);
}

void InterstitialScr::RequestInterstitial() {
    interstitial = object().world().adverts().CreateInterstitial(UnitId);
    using Plain = AdEventArgs;
    using Error = AdErrorEventArgs;
    // All handlers go on before LoadAd, so that even a result reported during that call is heard.
    interstitial->OnAdLoaded +=
        AdvertHandler<InterstitialAd, Plain>(this, &InterstitialScr::HandleOnAdLoaded);
    interstitial->OnAdFailedToLoad +=
        AdvertHandler<InterstitialAd, Error>(this, &InterstitialScr::HandleOnAdFailedToLoad);
    interstitial->OnAdOpening +=
        AdvertHandler<InterstitialAd, Plain>(this, &InterstitialScr::HandleOnAdOpened);
    interstitial->OnAdClosed +=
        AdvertHandler<InterstitialAd, Plain>(this, &InterstitialScr::HandleOnAdClosed);
    interstitial->OnAdLeavingApplication +=
        AdvertHandler<InterstitialAd, Plain>(this, &InterstitialScr::HandleOnAdLeavingApplication);
    interstitial->LoadAd(AdRequest{});
}

void InterstitialScr::GameOver() {
    if (interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
        // The payment does not wait for the closed event. AddLife stops at MaxLives: from 5 lives
        // only four of the seven calls count, giving 9.
        for (int i = 0; i < LivesPaid; ++i) {
            GWScr->lifeCont()->AddLife();
        }
    } else {
        DelayedRequestIfFailedToLoad();
    }
}

void InterstitialScr::DelayedRequestIfFailedToLoad() {
    InvokeRealtime([this] { RequestInterstitial(); }, RetrySeconds);
}

void InterstitialScr::HandleOnAdLoaded() {
    Log("HandleAdLoaded event received");
}

void InterstitialScr::HandleOnAdFailedToLoad(const AdErrorEventArgs& args) {
    Log("HandleFailedToReceiveAd event received with message: " + args.message);
    DelayedRequestIfFailedToLoad();
}

void InterstitialScr::HandleOnAdOpened() {
    Log("HandleAdOpened event received");
}

void InterstitialScr::HandleOnAdClosed() {
    Log("HandleAdClosed event received");
    DelayedRequestIfFailedToLoad();
}

void InterstitialScr::HandleOnAdLeavingApplication() {
    Log("HandleAdLeavingApplication event received");
}

} // namespace tw
