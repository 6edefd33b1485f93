#pragma once

// Adverts, as the game sees an advertising service: one initialisation with a completion
// callback, and interstitial and rewarded advert objects made for a unit identifier, each loaded
// once with an empty request, asked whether it is loaded, and shown once.
//
// Event delivery: an implementation posts events (loaded, failed to load, opening, closed, ...)
// when its work completes; posting is safe from any thread. Posted events wait in the service's
// queue until the world's next frame starts (World::RunFrame calls DeliverEvents, also while the
// game is suspended), and are then delivered in the order posted on the game's thread; never
// inside LoadAd or Show. Events of adverts made before the latest scene load are dropped.
// Exceptions from handlers are reported through the world and do not stop the delivery.
//
// Suspension: from the delivery of an advert's opening until its closing (or a failure to show,
// or a scene load), the service holds the world suspended (World::PushSuspend), so play stops
// while an advert is on screen.
//
// Ownership: the service outlives every advert object it makes (the world owns the service);
// the game and the queue share the advert objects, so events of an advert the game has replaced
// still reach their handlers.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

class World;
class AdvertService;

// The request a load is made with; the game always sends an empty one.
struct AdRequest {};

struct AdErrorEventArgs {
    std::string message;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

namespace detail {
// Runs one advert handler; an exception is reported through the world and play goes on.
void RunAdvertHandler(World& world, const std::function<void()>& handler);
} // namespace detail

// A list of handlers for one event of an advert. Handlers receive the advert that raised the
// event and the event's arguments.
template <class Sender, class Args> class AdEvent {
public:
    using Handler = std::function<void(Sender& sender, const Args& args)>;
    void Add(Handler handler) { handlers_.push_back(std::move(handler)); }
    AdEvent& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    // Calls every handler in the order added; one that throws does not keep the others from
    // running. Used by the service's delivery.
    void Raise(World& world, Sender& sender, const Args& args) const {
        for (const Handler& handler : handlers_) {
            detail::RunAdvertHandler(world, [&] { handler(sender, args); });
        }
    }

private:
    std::vector<Handler> handlers_;
};

struct AdEventArgs {};

enum class AdvertKind { Interstitial, Rewarded };

enum class AdvertEvent {
    Loaded,
    FailedToLoad,
    Opening,
    Closed,
    LeavingApplication, // interstitial only
    FailedToShow,       // rewarded only
    UserEarnedReward,   // rewarded only
};

// Where an advert object stands. Each object serves one load and one show.
enum class AdvertState { New, Loading, Loaded, FailedToLoad, Showing, Closed, FailedToShow };

// What interstitial and rewarded adverts share.
class Advert : public std::enable_shared_from_this<Advert> {
public:
    virtual ~Advert() = default;
    Advert(const Advert&) = delete;
    Advert& operator=(const Advert&) = delete;

    AdvertKind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }
    AdvertState state() const { return state_; }
    // The scene generation the advert was made in; its events are dropped after a scene load.
    std::uint64_t sceneGeneration() const { return generation_; }
    // A number unique within the service, in order of creation.
    std::uint64_t id() const { return id_; }

    // Starts the one load of this advert; later calls are ignored.
    void LoadAd(const AdRequest& request);
    // True once the load has completed and until the advert is shown.
    bool IsLoaded() const { return state_ == AdvertState::Loaded; }
    // Shows a loaded advert; does nothing otherwise.
    void Show();

protected:
    Advert(AdvertService& service, AdvertKind kind, std::string unitId, std::uint64_t id,
           std::uint64_t generation);

private:
    friend class AdvertService;
    virtual void Dispatch(World& world, AdvertEvent event, const std::string& text, double amount) = 0;

    AdvertService& service_;
    AdvertKind kind_;
    std::string unitId_;
    std::uint64_t id_;
    std::uint64_t generation_;
    AdvertState state_ = AdvertState::New;
};

class InterstitialAd : public Advert {
public:
    AdEvent<InterstitialAd, AdEventArgs> OnAdLoaded;
    AdEvent<InterstitialAd, AdErrorEventArgs> OnAdFailedToLoad;
    AdEvent<InterstitialAd, AdEventArgs> OnAdOpening;
    AdEvent<InterstitialAd, AdEventArgs> OnAdClosed;
    AdEvent<InterstitialAd, AdEventArgs> OnAdLeavingApplication;

private:
    friend class AdvertService;
    using Advert::Advert;
    void Dispatch(World& world, AdvertEvent event, const std::string& text, double amount) override;
};

class RewardedAd : public Advert {
public:
    AdEvent<RewardedAd, AdEventArgs> OnAdLoaded;
    AdEvent<RewardedAd, AdErrorEventArgs> OnAdFailedToLoad;
    AdEvent<RewardedAd, AdEventArgs> OnAdOpening;
    AdEvent<RewardedAd, AdErrorEventArgs> OnAdFailedToShow;
    AdEvent<RewardedAd, Reward> OnUserEarnedReward;
    AdEvent<RewardedAd, AdEventArgs> OnAdClosed;

private:
    friend class AdvertService;
    using Advert::Advert;
    void Dispatch(World& world, AdvertEvent event, const std::string& text, double amount) override;
};

// The advertising service. Implementations (the scripted double below, the local card) override
// BeginLoad and BeginShow and post the events of each advert with the Post functions.
class AdvertService {
public:
    AdvertService() = default;
    AdvertService(const AdvertService&) = delete;
    AdvertService& operator=(const AdvertService&) = delete;
    virtual ~AdvertService();

    // Initialises the service; onComplete is delivered like an event. A second call only
    // delivers its callback again.
    void Initialize(std::function<void()> onComplete);
    bool initialized() const { return initialized_; }

    std::shared_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId);
    std::shared_ptr<RewardedAd> CreateRewarded(std::string_view unitId);

    // Delivers the queued events (the world calls this at the start of every frame). Events that
    // handlers post wait for the next frame. Then holds the world suspended while an advert of
    // the current scene is on screen, and releases it otherwise.
    void DeliverEvents(World& world);
    // Events waiting for delivery.
    std::size_t pendingEvents() const;

protected:
    // Work of an implementation. BeginLoad follows an accepted LoadAd, BeginShow an accepted Show
    // (the advert is then in the Showing state). Neither may call handlers directly: they post
    // events. An implementation that completes later keeps its own shared pointer to the advert.
    virtual void BeginInitialize() {}
    virtual void Created(Advert& /*advert*/) {}
    virtual void BeginLoad(Advert& advert) = 0;
    virtual void BeginShow(Advert& advert) = 0;

    void Post(Advert& advert, AdvertEvent event, std::string text = {}, double amount = 0.0);
    void PostLoaded(Advert& advert) { Post(advert, AdvertEvent::Loaded); }
    void PostFailedToLoad(Advert& advert, std::string message) {
        Post(advert, AdvertEvent::FailedToLoad, std::move(message));
    }
    void PostOpening(Advert& advert) { Post(advert, AdvertEvent::Opening); }
    void PostClosed(Advert& advert) { Post(advert, AdvertEvent::Closed); }
    void PostLeavingApplication(InterstitialAd& advert) { Post(advert, AdvertEvent::LeavingApplication); }
    void PostFailedToShow(RewardedAd& advert, std::string message) {
        Post(advert, AdvertEvent::FailedToShow, std::move(message));
    }
    void PostUserEarnedReward(RewardedAd& advert, Reward reward) {
        Post(advert, AdvertEvent::UserEarnedReward, std::move(reward.type), reward.amount);
    }

private:
    friend class Advert;
    struct Queued {
        std::shared_ptr<Advert> advert; // null for the initialisation callback
        AdvertEvent event = AdvertEvent::Loaded;
        std::string text;
        double amount = 0.0;
        std::function<void()> callback;
        std::uint64_t generation = 0;
    };

    void Accept(Advert& advert, bool show);
    void Enqueue(Queued queued);
    std::uint64_t CurrentGeneration() const;
    void Deliver(World& world, Advert& advert, AdvertEvent event, const std::string& text, double amount);

    mutable std::mutex mutex_; // guards queue_
    std::vector<Queued> queue_;
    std::vector<std::weak_ptr<Advert>> showingAdverts_;
    std::uint64_t nextId_ = 1;
    std::uint64_t lastGeneration_ = 0; // the scene generation of the latest delivery
    bool initialized_ = false;
    bool holdingSuspend_ = false;
};

// How a scripted load or show turns out.
struct AdLoadScript {
    bool succeeds = true;
    std::string message = "no fill"; // for a failure
};

struct AdShowScript {
    enum class Outcome {
        Completes,         // opening, (reward,) closed
        Skipped,           // opening, closed: a rewarded advert closed before its reward
        LeavesApplication, // interstitial: opening, leaving the application, closed
        FailsToShow,       // rewarded: failed to show with the message
        StaysOpen,         // opening; reward and closed when the test calls CloseShowing
    };
    Outcome outcome = Outcome::Completes;
    Reward reward{"coins", 10.0};
    std::string message = "show failed";
};

// An advert service for tests and for runs without a card: loads and shows turn out as scripted,
// per request in order, then as the defaults; every call is recorded.
class ScriptedAdvertService : public AdvertService {
public:
    struct Call {
        enum class Kind { Initialize, CreateInterstitial, CreateRewarded, Load, Show } kind;
        std::string unitId;
        std::uint64_t advertId = 0;
    };

    void ScriptLoad(AdLoadScript script) { loadScripts_.push_back(std::move(script)); }
    void ScriptShow(AdShowScript script) { showScripts_.push_back(std::move(script)); }
    void SetDefaultLoad(AdLoadScript script) { defaultLoad_ = std::move(script); }
    void SetDefaultShow(AdShowScript script) { defaultShow_ = std::move(script); }

    // Finishes every advert held open by StaysOpen as a completed show with its script's reward
    // (the player closing the card).
    void CloseShowing();

    const std::vector<Call>& calls() const { return calls_; }
    int CountCalls(Call::Kind kind) const;

protected:
    void BeginInitialize() override;
    void Created(Advert& advert) override;
    void BeginLoad(Advert& advert) override;
    void BeginShow(Advert& advert) override;

private:
    void Finish(Advert& advert, const AdShowScript& script);

    std::vector<AdLoadScript> loadScripts_;
    std::vector<AdShowScript> showScripts_;
    std::size_t nextLoad_ = 0;
    std::size_t nextShow_ = 0;
    AdLoadScript defaultLoad_;
    AdShowScript defaultShow_;
    std::vector<std::pair<std::shared_ptr<Advert>, AdShowScript>> heldOpen_;
    std::vector<Call> calls_;
};

} // namespace tw
