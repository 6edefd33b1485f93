/*
 * Builds a bumper's audio source with its fixed settings and plays it later through a null check.
 * The bumper keeps the returned reference for its knocks.
 */
#include "ballcourse/shell/BumperSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace tw {

Ref<AudioSource> AddBumperSound(SceneObject& bumper, float SetMaxDistance) {
    Ref<AudioSource> audio = bumper.AddComponent<AudioSource>();
    audio->SetClip(bumper.world().resources().Load<AudioClip>(BumperSoundPath));
    // SetMaxDistance is 0 unless the scene sets it, so such a bumper gets 3.5.
    audio->SetMaxDistance(SetMaxDistance > 0.01f ? SetMaxDistance : BumperDefaultMaxDistance);
    audio->SetMinDistance(0.1f);
    audio->SetSpatialBlend(0.8f);
    audio->SetRolloffMode(AudioRolloffMode::Linear);
    audio->SetVolume(0.5f);
    return audio;
}

void PlayIfSet(const Ref<AudioSource>& source) {
    if (source) {
        source->Play();
    }
}

} // namespace tw
