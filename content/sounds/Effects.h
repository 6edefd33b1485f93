#pragma once

// The game's sound effects, each made by code from oscillators, noise, envelopes and filters.
// Every function returns mono samples at synth::SampleRate, peak-normalised below full scale,
// exactly as long as its entry in Length (seconds), which is known without making the sound.

#include <vector>

namespace tw::effects {

namespace Length {
inline constexpr double Bumper = 0.3, Explosion = 1.8, Finish = 2.2, Blink = 0.09, EnemyBlink = 0.08,
                        Gem = 0.7, Swoosh = 1.0, SwooshIn = 0.8, StasisHum = 2.0, PanelClick = 0.06,
                        Pop = 0.9, EnemyExplode = 0.9;
} // namespace Length

std::vector<float> Bumper();       // a short rubbery knock with a metallic ring
std::vector<float> Explosion();    // a deep, rolling blast
std::vector<float> Finish();       // a bright rising fanfare at the finish line
std::vector<float> Blink();        // the ghost's soft blink
std::vector<float> EnemyBlink();   // a knocked-out enemy's lower blink
std::vector<float> Gem();          // a sparkling pick-up chime
std::vector<float> Swoosh();       // a rising swoosh with a chime: level complete
std::vector<float> SwooshIn();     // a falling swoosh: the level begins
std::vector<float> StasisHum();    // a seamless loop; its pitch follows the field's spin
std::vector<float> PanelClick();   // a returning panel snapping into place
std::vector<float> Pop();          // the stasis field shattering like glass
std::vector<float> EnemyExplode(); // a smaller blast with a falling tone

} // namespace tw::effects
