/*
 * Holds the settings of one sound and computes its gain over distance, while the playing itself is
 * left to the current mixer. *playback_ holds the mixer's id of the last sound started, or 0;
 * playing, stopping and asking all go through it. Disabling, destroying or changing the clip stops
 * the sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {
// Keeps a value finite and inside [low, high]; not-a-number takes the fallback.
float Sanitised(float value, float low, float high, float fallback) {
    // std::clamp would let not-a-number through. Infinities are clamped: an infinite pitch becomes
    // 100, and a pitch of 0 or less becomes 0.01.
    if (std::isnan(value)) {
        return fallback;
    }
    return std::clamp(value, low, high);
}

// Pitches below this would freeze a sound; OpenAL needs a positive pitch.
constexpr float MinPitch = 0.01f;
constexpr float MaxPitch = 100.0f;
} // namespace

// The list leaves out playback_ and started_, so a copy takes over the settings but not the sound
// being played.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other), clip_(other.clip_), volume_(other.volume_), pitch_(other.pitch_),
      loop_(other.loop_), spatialBlend_(other.spatialBlend_), minDistance_(other.minDistance_),
      maxDistance_(other.maxDistance_), rolloffMode_(other.rolloffMode_), playOnAwake_(other.playOnAwake_) {}

AudioSource::~AudioSource() {
    if (*playback_ != 0) {
        AudioMixer::Current().Stop(*playback_);
    }
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves the sound playing.
    if (clip == clip_) {
        return;
    }
    Stop();
    clip_ = std::move(clip);
    if (clip_) {
        AudioMixer::Current().PrepareClip(*clip_);
    }
}

void AudioSource::SetVolume(float volume) {
    volume_ = Sanitised(volume, 0.0f, 1.0f, 0.0f);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = Sanitised(pitch, MinPitch, MaxPitch, 1.0f);
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = Sanitised(blend, 0.0f, 1.0f, 0.0f);
}

void AudioSource::SetMinDistance(float distance) {
    minDistance_ = Sanitised(distance, 0.0f, 1e9f, 1.0f);
}

void AudioSource::SetMaxDistance(float distance) {
    maxDistance_ = Sanitised(distance, 0.0f, 1e9f, 500.0f);
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled() || destroyPending()) {
        return;
    }
    AudioMixer& mixer = AudioMixer::Current();
    // Replaces this source's earlier sound, so one source has at most one playing; an id of 0 or
    // of an ended sound is ignored.
    mixer.Stop(*playback_);
    *playback_ = mixer.Play(*this);
}

void AudioSource::Stop() {
    if (*playback_ != 0) {
        AudioMixer::Current().Stop(*playback_);
        *playback_ = 0;
    }
}

bool AudioSource::isPlaying() const {
    return AudioMixer::Current().IsPlaying(*playback_);
}

float AudioSource::GainAtDistance(float distance) const {
    float rolloff = 1.0f;
    // With minDistance 1 and maxDistance 5, distance 2 gives 1 - 1/4 = 0.75. Because maxDistance
    // is tested first, the division is reached only when maxDistance exceeds minDistance.
    if (rolloffMode_ == AudioRolloffMode::Linear) {
        if (distance >= maxDistance_) {
            rolloff = 0.0f;
        } else if (distance > minDistance_) {
            rolloff = 1.0f - (distance - minDistance_) / (maxDistance_ - minDistance_);
        }
    } else if (distance > minDistance_) {
        // With minDistance 1, distance 4 gives 0.25; maxDistance has no part here.
        rolloff = minDistance_ / distance;
    }
    return volume_ * ((1.0f - spatialBlend_) + spatialBlend_ * rolloff);
}

void AudioSource::Start() {
    *started_ = true;
    // Scene code may have called Play already; that sound is not restarted.
    if (playOnAwake_ && !isPlaying()) {
        Play();
    }
}

void AudioSource::OnEnable() {
    // The first enabling comes before Start, while scene code may still be setting the clip.
    if (playOnAwake_ && *started_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

} // namespace tw
