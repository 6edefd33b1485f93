#pragma once

// Paces the window's frames at a fixed rate on the steady clock, whatever the display's refresh
// rate: frame n is due at start + n periods. A frame that runs late is not made up by a burst of
// quick ones: when the loop falls more than one period behind, the schedule starts again from now.

#include <chrono>

namespace tw {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr double FramesPerSecond = 60.0;
    static constexpr Clock::duration DefaultPeriod =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / FramesPerSecond));

    explicit FramePacer(Clock::duration period = DefaultPeriod) : period_(period) {}

    // Starts the schedule: the first frame is due at once.
    void Start(Clock::time_point now);
    // Called when a frame has been shown: the time until which to wait before the next one.
    Clock::time_point NextDue(Clock::time_point now);
    // Waits until the next frame is due.
    void WaitForNextFrame();

    Clock::duration period() const { return period_; }

private:
    Clock::duration period_;
    Clock::time_point due_{};
};

} // namespace tw
