#pragma once

// The blinking shared by the ghost's and the enemies' material controllers: while down (or knocked
// out) the renderer switches between its normal and a see-through material, each see-through phase
// lasting its time plus a one-off extra for the first, and three quarters of the one before after
// that, with 0.05 s of the normal look (and the blink sound) between. Times are game seconds.
// A controller is any type with the fields named below.

#include "engine/render/MeshRenderer.h"

namespace tw {

struct BlinkPhases {
    // The normal look between see-through phases.
    static constexpr float SwitchDelay = 0.05f;
    static constexpr float FirstPhase = 0.3f;
    static constexpr float PhaseShrink = 0.75f;

    // One frame while down: switch when the current phase is over.
    template <class C> static void Advance(C& c, float now) {
        if (now - c.TimeV >= SwitchDelay) {
            if (c.IsTransparent) {
                Show(c, c.OrigMat);
                c.IsTransparent = false;
                c.TimeV = now;
                if (c.AS) {
                    c.AS->Play();
                }
            } else {
                Show(c, c.TransparentMat);
                c.IsTransparent = true;
                c.TimeV = now + c.TempTansparentTime + c.InitialTransparentTime;
                c.InitialTransparentTime = 0.0f;
                c.TempTansparentTime = c.TempTansparentTime * PhaseShrink;
            }
        }
        c.FromDED = true;
    }

    // Back to the normal look once the down period is over; the next one starts with the extra.
    template <class C> static void Reset(C& c, float initialExtra) {
        if (!c.FromDED && !c.IsTransparent) {
            return;
        }
        Show(c, c.OrigMat);
        c.FromDED = false;
        c.IsTransparent = false;
        c.InitialTransparentTime = initialExtra;
        c.TempTansparentTime = FirstPhase;
        c.LastLoopCOnsumed = false;
    }

    template <class C, class M> static void Show(C& c, const M& material) {
        if (c.MR) {
            c.MR->SetSharedMaterial(material);
        }
    }
};

} // namespace tw
