/*
 * Carries advert events from the implementation to the game's handlers. LoadAd and Show move the
 * advert's state and go through Accept to BeginLoad or BeginShow, which answer with Post.
 * DeliverEvents later empties the queue: Deliver updates the state, then Dispatch raises the
 * matching event of the concrete advert type. The mutex covers the queue alone, so advert states,
 * the showing list and the suspension flag belong to the delivering thread. The scripted service
 * at the end sends its prepared outcomes along the same path.
 */
#include "engine/core/Adverts.h"

#include "engine/core/World.h"

#include <algorithm>
#include <exception>

namespace tw {

Advert::Advert(AdvertService& service, AdvertKind kind, std::string unitId, std::uint64_t id,
               std::uint64_t generation)
    : service_(service), kind_(kind), unitId_(std::move(unitId)), id_(id), generation_(generation) {}

void Advert::LoadAd(const AdRequest& /*request*/) {
    if (state_ != AdvertState::New) {
        return;
    }
    // The state changes before the service is told, so a LoadAd repeated from inside BeginLoad is
    // already ignored.
    state_ = AdvertState::Loading;
    service_.Accept(*this, false);
}

void Advert::Show() {
    if (state_ != AdvertState::Loaded) {
        return;
    }
    state_ = AdvertState::Showing;
    service_.Accept(*this, true);
}

void InterstitialAd::Dispatch(World& world, AdvertEvent event, const std::string& text, double /*amount*/) {
    switch (event) {
    case AdvertEvent::Loaded:
        OnAdLoaded.Raise(world, *this, {});
        break;
    case AdvertEvent::FailedToLoad:
        OnAdFailedToLoad.Raise(world, *this, {text});
        break;
    case AdvertEvent::Opening:
        OnAdOpening.Raise(world, *this, {});
        break;
    case AdvertEvent::Closed:
        OnAdClosed.Raise(world, *this, {});
        break;
    case AdvertEvent::LeavingApplication:
        OnAdLeavingApplication.Raise(world, *this, {});
        break;
    case AdvertEvent::FailedToShow:
    case AdvertEvent::UserEarnedReward:
        break;
    }
}

void RewardedAd::Dispatch(World& world, AdvertEvent event, const std::string& text, double amount) {
    switch (event) {
    case AdvertEvent::Loaded:
        OnAdLoaded.Raise(world, *this, {});
        break;
    case AdvertEvent::FailedToLoad:
        OnAdFailedToLoad.Raise(world, *this, {text});
        break;
    case AdvertEvent::Opening:
        OnAdOpening.Raise(world, *this, {});
        break;
    case AdvertEvent::Closed:
        OnAdClosed.Raise(world, *this, {});
        break;
    case AdvertEvent::FailedToShow:
        OnAdFailedToShow.Raise(world, *this, {text});
        break;
    case AdvertEvent::UserEarnedReward:
        // Here text carries the reward's type, not a message: a posted Reward of "coins" and 10
        // arrives as text "coins" and amount 10.
        OnUserEarnedReward.Raise(world, *this, Reward{text, amount});
        break;
    case AdvertEvent::LeavingApplication:
        break;
    }
}

AdvertService::~AdvertService() = default;

// The second catch takes thrown values not derived from std::exception; escaping, they would end
// DeliverEvents and lose the rest of its batch.
void detail::RunAdvertHandler(World& world, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        world.ReportError(std::string("exception in an advert event handler: ") + error.what());
    } catch (...) {
        world.ReportError("exception in an advert event handler");
    }
}

std::uint64_t AdvertService::CurrentGeneration() const {
    return World::HasCurrent() ? World::Current().sceneGeneration() : lastGeneration_;
}

void AdvertService::Enqueue(Queued queued) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(queued));
}

void AdvertService::Initialize(std::function<void()> onComplete) {
    if (!initialized_) {
        initialized_ = true;
        BeginInitialize();
    }
    // The callback is stamped with the current generation, so a scene load before the next
    // delivery drops it.
    Queued queued;
    queued.callback = std::move(onComplete);
    queued.generation = CurrentGeneration();
    Enqueue(std::move(queued));
}

std::shared_ptr<InterstitialAd> AdvertService::CreateInterstitial(std::string_view unitId) {
    // Uses new because the inherited constructor stays protected: this class is a friend,
    // make_shared is not. The shared pointer must exist before Created runs, since Post calls
    // shared_from_this.
    std::shared_ptr<InterstitialAd> advert(new InterstitialAd(
        *this, AdvertKind::Interstitial, std::string(unitId), nextId_++, CurrentGeneration()));
    Created(*advert);
    return advert;
}

std::shared_ptr<RewardedAd> AdvertService::CreateRewarded(std::string_view unitId) {
    std::shared_ptr<RewardedAd> advert(
        new RewardedAd(*this, AdvertKind::Rewarded, std::string(unitId), nextId_++, CurrentGeneration()));
    Created(*advert);
    return advert;
}

void AdvertService::Accept(Advert& advert, bool show) {
    if (show) {
        BeginShow(advert);
    } else {
        BeginLoad(advert);
    }
}

void AdvertService::Post(Advert& advert, AdvertEvent event, std::string text, double amount) {
    Queued queued;
    queued.advert = advert.shared_from_this();
    queued.event = event;
    queued.text = std::move(text);
    queued.amount = amount;
    // The advert's own generation, not the current one: a load that finishes after a scene change
    // still belongs to the old scene.
    queued.generation = advert.sceneGeneration();
    Enqueue(std::move(queued));
}

std::size_t AdvertService::pendingEvents() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void AdvertService::DeliverEvents(World& world) {
    lastGeneration_ = world.sceneGeneration();
    // The queue is swapped out under the lock and delivered without it. Handlers may call LoadAd
    // or Show, which can post and take the same mutex; holding it here would deadlock.
    std::vector<Queued> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (Queued& queued : batch) {
        // With the world at generation 4, an event of an advert made in generation 3 is skipped
        // and that advert's state stays as it was.
        if (queued.generation != lastGeneration_) {
            continue; // made for a scene that has been unloaded
        }
        if (queued.advert) {
            Deliver(world, *queued.advert, queued.event, queued.text, queued.amount);
        } else if (queued.callback) {
            detail::RunAdvertHandler(world, queued.callback);
        }
    }

    // Runs even after an empty batch, so a scene load or a destroyed advert also ends the
    // suspension. An advert that opens and closes within one batch is already Closed here and
    // causes none.
    std::erase_if(showingAdverts_, [&](const std::weak_ptr<Advert>& weak) {
        auto advert = weak.lock();
        return !advert || advert->state() != AdvertState::Showing ||
               advert->sceneGeneration() != lastGeneration_;
    });
    const bool show = !showingAdverts_.empty();
    // The flag keeps pushes and pops paired: two adverts showing together make one push, and the
    // pop waits until both are gone.
    if (show && !holdingSuspend_) {
        world.PushSuspend();
        holdingSuspend_ = true;
    } else if (!show && holdingSuspend_) {
        world.PopSuspend();
        holdingSuspend_ = false;
    }
}

void AdvertService::Deliver(World& world, Advert& advert, AdvertEvent event, const std::string& text,
                            double amount) {
    switch (event) {
    case AdvertEvent::Loaded:
    case AdvertEvent::FailedToLoad:
        // A repeated result leaves the state alone, though its handlers still run.
        if (advert.state_ == AdvertState::Loading) {
            advert.state_ = event == AdvertEvent::Loaded ? AdvertState::Loaded : AdvertState::FailedToLoad;
        }
        break;
    case AdvertEvent::Opening:
        if (advert.state_ == AdvertState::Showing) {
            showingAdverts_.push_back(advert.weak_from_this());
        }
        break;
    case AdvertEvent::Closed:
        advert.state_ = AdvertState::Closed;
        break;
    case AdvertEvent::FailedToShow:
        advert.state_ = AdvertState::FailedToShow;
        break;
    case AdvertEvent::LeavingApplication:
    case AdvertEvent::UserEarnedReward:
        break;
    }
    // Handlers run after the state change, so an OnAdLoaded handler sees IsLoaded true and can
    // call Show at once.
    advert.Dispatch(world, event, text, amount);
}

// ---- the scripted double ----

int ScriptedAdvertService::CountCalls(Call::Kind kind) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.kind == kind; }));
}

void ScriptedAdvertService::BeginInitialize() {
    calls_.push_back({Call::Kind::Initialize, {}, 0});
}

void ScriptedAdvertService::Created(Advert& advert) {
    calls_.push_back({advert.kind() == AdvertKind::Interstitial ? Call::Kind::CreateInterstitial
                                                                : Call::Kind::CreateRewarded,
                      advert.unitId(), advert.id()});
}

void ScriptedAdvertService::BeginLoad(Advert& advert) {
    calls_.push_back({Call::Kind::Load, advert.unitId(), advert.id()});
    // With two scripts given, the first two loads use them in order and the third falls back to
    // the default.
    const AdLoadScript& script = nextLoad_ < loadScripts_.size() ? loadScripts_[nextLoad_++] : defaultLoad_;
    if (script.succeeds) {
        PostLoaded(advert);
    } else {
        PostFailedToLoad(advert, script.message);
    }
}

void ScriptedAdvertService::BeginShow(Advert& advert) {
    calls_.push_back({Call::Kind::Show, advert.unitId(), advert.id()});
    const AdShowScript script = nextShow_ < showScripts_.size() ? showScripts_[nextShow_++] : defaultShow_;
    auto* rewarded = dynamic_cast<RewardedAd*>(&advert);
    // An interstitial has no failure event, so for it this outcome goes on to an opening and a
    // closing.
    if (script.outcome == AdShowScript::Outcome::FailsToShow && rewarded != nullptr) {
        PostFailedToShow(*rewarded, script.message);
        return;
    }
    PostOpening(advert);
    if (script.outcome == AdShowScript::Outcome::StaysOpen) {
        heldOpen_.emplace_back(advert.shared_from_this(), script);
        return;
    }
    Finish(advert, script);
}

void ScriptedAdvertService::Finish(Advert& advert, const AdShowScript& script) {
    auto* rewarded = dynamic_cast<RewardedAd*>(&advert);
    auto* interstitial = dynamic_cast<InterstitialAd*>(&advert);
    // Posting order is delivery order, so reward handlers run before closing ones. A rewarded
    // advert earns its reward under LeavesApplication too.
    if (rewarded != nullptr && script.outcome != AdShowScript::Outcome::Skipped) {
        PostUserEarnedReward(*rewarded, script.reward);
    }
    if (interstitial != nullptr && script.outcome == AdShowScript::Outcome::LeavesApplication) {
        PostLeavingApplication(*interstitial);
    }
    PostClosed(advert);
}

void ScriptedAdvertService::CloseShowing() {
    // Taking the list first leaves heldOpen_ empty, so a second call finishes nothing twice.
    // Finish only posts; handlers wait for the next delivery.
    auto held = std::move(heldOpen_);
    heldOpen_.clear();
    for (auto& [advert, script] : held) {
        script.outcome = AdShowScript::Outcome::Completes;
        Finish(*advert, script);
    }
}

} // namespace tw
