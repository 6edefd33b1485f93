#pragma once

// A sound attached to a scene object: it plays a clip at the object's position. Volume is
// linear 0..1; pitch scales speed and frequency together (1 is unchanged; up to 23 and beyond);
// spatial blend goes from 0 (heard the same everywhere, centred) to 1 (fully placed in space);
// distances are world units. With linear roll-off the spatial part is at full volume up to
// minDistance and falls in a straight line to silence at maxDistance; logarithmic roll-off
// (the default) falls as minDistance / distance.
//
// Playing goes through the current AudioMixer, which may hold more sounds than it has voices;
// the quietest then wait silently. A source stops when it is disabled or destroyed.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>

namespace tw {

enum class AudioRolloffMode { Logarithmic, Linear };

class AudioSource final : public ComponentOf<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops what plays; when sound is heard (an output device exists) its samples
    // start being made at once, off the main thread.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    void SetRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }
    // Play at the source's start, before its first frame (scene music, ambient hums), and again
    // whenever it is enabled afterwards. The clip may be set after the source was added.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the clip from its beginning (restarting it if it plays). Does nothing without a clip
    // or while the source is disabled or its object inactive.
    void Play();
    void Stop();
    // True from Play until the clip ends (never, when looping) or Stop. While the global pause
    // holds, a playing source stays playing.
    bool isPlaying() const;

    // The gain that the source's settings give at a distance from the listener, before the
    // mixer's headroom: volume x ((1 - blend) + blend x roll-off).
    float GainAtDistance(float distance) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    bool playOnAwake_ = false;
    Transient<std::uint64_t> playback_; // the mixer's id of what plays, 0 when nothing
    Transient<bool> started_;
};

} // namespace tw
