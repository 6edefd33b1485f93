#pragma once

// The knock of a bumper: an audio source added to the bumper at its creation, playing
// "Sounds/Bumper10", mostly placed in space and fading out linearly by its maximum distance.

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace tw {

inline constexpr const char* BumperSoundPath = "Sounds/Bumper10";
// The audible distance when the bumper gives none (0.01 or less).
inline constexpr float BumperDefaultMaxDistance = 3.5f;

Ref<AudioSource> AddBumperSound(SceneObject& bumper, float SetMaxDistance);

// Plays the source when there is one.
void PlayIfSet(const Ref<AudioSource>& source);

} // namespace tw
