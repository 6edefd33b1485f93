/*
 * Shows one advert at a time as a card over the game and turns touches or the escape key into the
 * advert's events. BeginShow takes the advert into showing_ and queues the first Tick; each Tick
 * redoes the layout, reads the input and queues the next, until Close or a change of scene empties
 * showing_ and the chain stops.
 */
#include "engine/ui/AdvertCard.h"

#include "engine/core/World.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace tw {

namespace {
constexpr float ReferenceShortSide = 720.0f;
constexpr float PanelWidth = 560.0f; // reference pixels
constexpr float PanelHeight = 340.0f;
constexpr float CloseSize = 72.0f;
} // namespace

void AdvertCard::BeginLoad(Advert& advert) {
    PostLoaded(advert);
}

const AdvertCard::View* AdvertCard::view() const {
    // A card from an earlier scene is hidden here at once, even if no Tick has run yet to drop it.
    if (!showing_ || !World::HasCurrent() ||
        showing_->sceneGeneration() != World::Current().sceneGeneration()) {
        return nullptr;
    }
    return &view_;
}

void AdvertCard::BeginShow(Advert& advert) {
    World& world = World::Current();
    if (showing_ && showing_->sceneGeneration() != world.sceneGeneration()) {
        showing_.reset(); // left over from a scene that was unloaded while it showed
    }
    if (showing_) {
        // One card at a time: a second show while one is up fails at once.
        if (auto* rewarded = dynamic_cast<RewardedAd*>(&advert)) {
            PostFailedToShow(*rewarded, "another advert is showing");
        } else {
            PostClosed(advert);
        }
        return;
    }
    // The card shares ownership while it is up; shared_from_this needs the advert to be held by a
    // shared_ptr already.
    showing_ = advert.shared_from_this();
    shownAt_ = world.time().realtimeSinceStartup;
    finger_ = -1;
    view_ = View{};
    view_.rewarded = advert.kind() == AdvertKind::Rewarded;
    Layout();
    PostOpening(advert);
    world.Post([this, &world] { Tick(world); });
}

// In a 1280 by 720 window the scale is 1 and the panel runs from (360, 190) to (920, 530). The
// close button's centre lies 25.2 pixels in from the top right corner, so the 72 pixel square
// overhangs the panel by 10.8.
void AdvertCard::Layout() {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // The card keeps its reference size on the shorter side and never leaves the window.
    const float scale =
        std::min({std::min(w, h) / ReferenceShortSide, w * 0.92f / PanelWidth, h * 0.92f / PanelHeight});
    const Vec2 half{PanelWidth * scale * 0.5f, PanelHeight * scale * 0.5f};
    const Vec2 centre{w * 0.5f, h * 0.5f};
    view_.scale = scale;
    view_.panel = {centre - half, centre + half};
    const float c = CloseSize * scale;
    const Vec2 corner = view_.panel.max - Vec2{c * 0.35f, c * 0.35f};
    view_.close = {corner - Vec2{c * 0.5f, c * 0.5f}, corner + Vec2{c * 0.5f, c * 0.5f}};
}

void AdvertCard::Tick(World& world) {
    if (!showing_) {
        return;
    }
    if (showing_->sceneGeneration() != world.sceneGeneration()) {
        // The scene changed under the card: its events would be dropped, so just take it down.
        showing_.reset();
        return;
    }
    // Laid out again before the hit test, so that after a resize the touches are checked against
    // the button's new place.
    Layout();
    const double elapsed = world.time().realtimeSinceStartup - shownAt_;
    view_.progress = static_cast<float>(std::clamp(elapsed / RewardSeconds, 0.0, 1.0));
    bool close = world.input().GetKeyDown("escape");
    bool seen = false;
    for (const Touch& touch : world.input().touches()) {
        const bool inside = view_.close.Contains(touch.position);
        // Only a touch that begins on the button can claim finger_; one that slides onto it from
        // elsewhere does nothing.
        if (finger_ < 0 && touch.phase == TouchPhase::Began && inside) {
            finger_ = touch.fingerId;
        }
        if (touch.fingerId != finger_) {
            continue;
        }
        seen = true;
        view_.closePressed = inside;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            close = close || (inside && touch.phase == TouchPhase::Ended);
            finger_ = -1;
            view_.closePressed = false;
        }
    }
    if (!seen) {
        finger_ = -1;
        view_.closePressed = false;
    }
    if (close) {
        Close(world);
        return;
    }
    world.Post([this, &world] { Tick(world); });
}

void AdvertCard::Close(World& world) {
    // The move empties showing_ before any event is posted, so the card is already down, while the
    // local pointer keeps the advert alive for the calls below.
    std::shared_ptr<Advert> advert = std::move(showing_);
    const bool watched = world.time().realtimeSinceStartup - shownAt_ >= RewardSeconds;
    if (auto* rewarded = dynamic_cast<RewardedAd*>(advert.get()); rewarded != nullptr && watched) {
        PostUserEarnedReward(*rewarded, CardReward());
    }
    PostClosed(*advert);
}

} // namespace tw
