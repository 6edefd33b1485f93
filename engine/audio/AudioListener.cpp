/*
 * Forwards the pause flag and the listener's enabling and disabling to whichever mixer is current
 * at the time of the call.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"

namespace tw {

bool AudioListener::pause() {
    return AudioMixer::Current().paused();
}

void AudioListener::SetPause(bool paused) {
    AudioMixer::Current().SetPaused(paused);
}

void AudioListener::OnEnable() {
    AudioMixer::Current().AddListener(*this);
}

void AudioListener::OnDisable() {
    AudioMixer::Current().RemoveListener(*this);
}

} // namespace tw
