#pragma once

// The game's own advert service: no advertising network. Every load succeeds at once; a show puts a
// short card over the game (the world stays suspended meanwhile) until its close button is pressed
// (or the escape key), then raises the events in order: opening, then for a rewarded advert the
// reward when the card was watched for RewardSeconds, then closed. The renderer draws the card;
// this class knows its layout and reads touches, so it needs no window.

#include "engine/core/Adverts.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace tw {

class World;

class AdvertCard final : public AdvertService {
public:
    // Real seconds a rewarded card must stay up to earn its reward.
    static constexpr double RewardSeconds = 3.0;
    // The reward a watched card gives.
    static Reward CardReward() { return {"lives", 1.0}; }

    // What the renderer draws, in window pixels (y up).
    struct View {
        bool rewarded = false;
        float progress = 0.0f; // 0 to 1 of RewardSeconds
        bool closePressed = false;
        UIRect panel;
        UIRect close;
        float scale = 1.0f; // pixels per reference pixel
    };
    // The card on screen, if one is.
    const View* view() const;

protected:
    void BeginLoad(Advert& advert) override;
    void BeginShow(Advert& advert) override;

private:
    void Tick(World& world);
    void Layout();
    void Close(World& world);

    std::shared_ptr<Advert> showing_;
    double shownAt_ = 0.0;
    int finger_ = -1;
    View view_;
};

} // namespace tw
