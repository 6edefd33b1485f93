#include "engine/platform/FramePacer.h"

#include <thread>

namespace tw {

void FramePacer::Start(Clock::time_point now) {
    due_ = now;
}

FramePacer::Clock::time_point FramePacer::NextDue(Clock::time_point now) {
    due_ += period_;
    if (now - due_ > period_) {
        // Too far behind (a slow frame, a stall, a suspended process): keep the rate, drop the debt.
        due_ = now;
    }
    return due_;
}

void FramePacer::WaitForNextFrame() {
    const Clock::time_point due = NextDue(Clock::now());
    std::this_thread::sleep_until(due);
}

} // namespace tw
