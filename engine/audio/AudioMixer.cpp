/*
 * Keeps a list of playbacks, one per started sound, and works through it in each Update: halt or
 * resume, drop sounds whose source is gone, advance positions, work out gain and direction at the
 * listener, then hand out voices. Play only adds to the list, so a sound is first heard from a
 * later Update. Voices are chosen by the scores and positions just worked out, so the order of
 * these steps matters.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace tw {

namespace {

// The newest mixer. Each one remembers its predecessor in previous_ and puts it back when
// destroyed while current.
AudioMixer* currentMixer = nullptr;
// Starts at 1 because id 0 means no playback, and marks an entry for removal during Update.
std::uint64_t nextPlaybackId = 1;

// Below this a sound is inaudible and needs no voice.
constexpr float AudibleGain = 1e-5f;

bool Halted(bool paused) {
    return paused || (World::HasCurrent() && World::Current().suspended());
}

} // namespace

AudioMixer::AudioMixer(std::unique_ptr<AudioDevice> device, int voices)
    : device_(std::move(device)), previous_(currentMixer) {
    // A voice index here is also the device's voice number, so there may be no more than the
    // device has: 24 asked of a device with 16 gives 16.
    if (device_) {
        voices = std::min(voices, device_->voiceCount());
    }
    voiceUsed_.assign(std::size_t(std::max(voices, 0)), false);
    currentMixer = this;
}

AudioMixer::~AudioMixer() {
    if (currentMixer == this) {
        currentMixer = previous_;
    }
}

AudioMixer& AudioMixer::Current() {
    if (currentMixer != nullptr) {
        return *currentMixer;
    }
    static AudioMixer silent;
    return silent;
}

void AudioMixer::PrepareClip(const AudioClip& clip) const {
    if (device_) {
        clip.Prepare();
    }
}

// Precondition: the source has a clip, which AudioSource::Play checks before calling.
std::uint64_t AudioMixer::Play(AudioSource& source) {
    Playback p;
    p.id = nextPlaybackId++;
    p.source = Ref<AudioSource>(&source);
    p.clip = source.clip();
    PrepareClip(*p.clip);
    playbacks_.push_back(std::move(p));
    return playbacks_.back().id;
}

void AudioMixer::Stop(std::uint64_t playback) {
    auto found = std::find_if(playbacks_.begin(), playbacks_.end(),
                              [&](const Playback& p) { return p.id == playback; });
    if (found != playbacks_.end()) {
        ReleaseVoice(*found);
        playbacks_.erase(found);
    }
}

bool AudioMixer::IsPlaying(std::uint64_t playback) const {
    return playback != 0 && std::any_of(playbacks_.begin(), playbacks_.end(),
                                        [&](const Playback& p) { return p.id == playback; });
}

void AudioMixer::AddListener(AudioListener& listener) {
    listeners_.emplace_back(&listener);
}

void AudioMixer::RemoveListener(AudioListener& listener) {
    std::erase_if(listeners_, [&](const Ref<AudioListener>& l) { return !l || l.get() == &listener; });
}

int AudioMixer::voicesInUse() const {
    return int(std::count(voiceUsed_.begin(), voiceUsed_.end(), true));
}

void AudioMixer::ReleaseVoice(Playback& p) {
    if (p.voice < 0) {
        return;
    }
    if (device_) {
        device_->Stop(p.voice);
    }
    voiceUsed_[std::size_t(p.voice)] = false;
    p.voice = -1;
    p.appliedLeft = p.appliedRight = 0.0f;
}

int AudioMixer::FreeVoice() {
    auto free = std::find(voiceUsed_.begin(), voiceUsed_.end(), false);
    return free == voiceUsed_.end() ? -1 : int(free - voiceUsed_.begin());
}

// Acts only when the state changes, so voices are paused or resumed once per halt rather than in
// each frame.
void AudioMixer::ApplyHalt(bool halted) {
    if (halted == haltApplied_) {
        return;
    }
    haltApplied_ = halted;
    if (!device_) {
        return;
    }
    device_->BeginChanges();
    for (const Playback& p : playbacks_) {
        if (p.voice >= 0) {
            halted ? device_->Pause(p.voice) : device_->Resume(p.voice);
        }
    }
    device_->CommitChanges();
}

void AudioMixer::Update(double seconds) {
    lastSeconds_ = seconds;
    bool halted = Halted(paused_);
    ApplyHalt(halted);
    // Sources that went away stop, paused or not.
    for (Playback& p : playbacks_) {
        // The steps below dereference the source, so entries without one must be gone before them.
        if (!p.source || p.source->destroyPending()) {
            ReleaseVoice(p);
            p.id = 0;
        }
    }
    std::erase_if(playbacks_, [](const Playback& p) { return p.id == 0; });
    if (halted) {
        return;
    }
    Advance(seconds);
    if (device_) {
        Follow();
        AssignVoices();
    }
}

void AudioMixer::Advance(double seconds) {
    for (Playback& p : playbacks_) {
        if (device_ && !p.clip->ready()) {
            continue; // its samples are still being made; it starts from the beginning once they are
        }
        // The first update that finds the sound ready adds no time, so that it is heard from
        // position 0.
        if (p.fresh) {
            p.fresh = false;
            continue;
        }
        double length = p.clip->length();
        p.cursor += seconds * double(p.source->pitch());
        // With a length of 2 s and the cursor at 2.2, a loop goes on at 0.2, while a sound played
        // once ends. A loop of length 0 ends too, since fmod by 0 is not a number.
        if (p.cursor >= length) {
            if (p.source->loop() && length > 0.0) {
                p.cursor = std::fmod(p.cursor, length);
            } else {
                ReleaseVoice(p);
                p.id = 0;
            }
        }
    }
    std::erase_if(playbacks_, [](const Playback& p) { return p.id == 0; });
}

void AudioMixer::Follow() {
    Vec3 earPosition = Vec3::Zero();
    Quat earRotation = Quat::Identity();
    for (const Ref<AudioListener>& l : listeners_) {
        if (l && l->isActiveAndEnabled()) {
            earPosition = l->object().position();
            earRotation = l->object().rotation();
            break;
        }
    }
    // The inverse rotation brings world offsets into the listener's frame. With an unturned
    // listener at (1, 0, 0), a source at (4, 0, 4) has offset (3, 0, 4): distance 5, direction
    // (0.6, 0, 0.8).
    Quat toEar = Quat::Inverse(earRotation);
    for (Playback& p : playbacks_) {
        const AudioSource& s = *p.source;
        Vec3 offset = toEar * (s.object().position() - earPosition);
        float distance = Vec3::Magnitude(offset);
        p.gain = s.GainAtDistance(distance);
        // Spatial blend also blends the direction between straight ahead (centred) and the
        // source's own direction.
        Vec3 ahead = Vec3::Forward();
        Vec3 towards = distance > 1e-6f ? offset / distance : ahead;
        float blend = s.spatialBlend();
        Vec3 heard = ahead * (1.0f - blend) + towards * blend;
        float heardLength = Vec3::Magnitude(heard);
        // A half blend with the source directly behind adds up to zero length, which has no
        // direction, so it counts as ahead.
        heard = heardLength > 1e-4f ? heard / heardLength : ahead;
        p.params.pitch = s.pitch();
        p.params.loop = s.loop();
        p.params.direction[0] = heard.x;
        p.params.direction[1] = heard.y;
        p.params.direction[2] = heard.z;
        // ready() is asked first because rms() would wait for samples still being made. The floor
        // of 1e-6 keeps the score of an audible sound above 0, the value that bars a sound from a
        // voice.
        bool audible = p.clip->ready() && p.gain > AudibleGain;
        p.score =
            audible ? p.gain * std::max(p.clip->rms(), 1e-6f) * (p.voice >= 0 ? VoiceKeepBonus : 1.0f) : 0.0f;
    }
}

void AudioMixer::AssignVoices() {
    // Rank: loudest first; ties go to the older sound, so that the choice never depends on
    // addresses.
    std::vector<Playback*> ranked;
    ranked.reserve(playbacks_.size());
    for (Playback& p : playbacks_) {
        ranked.push_back(&p);
    }
    std::sort(ranked.begin(), ranked.end(), [](const Playback* a, const Playback* b) {
        return a->score != b->score ? a->score > b->score : a->id < b->id;
    });
    // The chosen go to the front of the ranking, in rank order; the rest lose their voices.
    std::size_t kept = 0;
    std::map<const AudioClip*, int> perClip;
    // With nine sounds of one clip ranked first and another clip tenth, the ninth is passed over
    // and the tenth swaps into its place. The one passed over moves to i, so it is not looked at
    // again.
    for (std::size_t i = 0; i < ranked.size() && kept < voiceUsed_.size(); ++i) {
        if (ranked[i]->score > 0.0f && ++perClip[ranked[i]->clip.get()] <= VoicesPerClip) {
            std::swap(ranked[kept++], ranked[i]);
        }
    }
    for (std::size_t i = kept; i < ranked.size(); ++i) {
        ReleaseVoice(*ranked[i]);
    }

    // Headroom: the common gain that keeps each channel's sum of the chosen voices' peaks below
    // PeakLimit. Sums are per channel: left, right.
    struct Sums {
        float left = 0.0f, right = 0.0f;
        void Add(float l, float r) {
            left += l;
            right += r;
        }
        float Max() const { return std::max(left, right); }
    };
    // Left takes the negated x because +x is right: a voice fully to the right (x = 1) adds
    // nothing to the left sum and about 1.68 times its peak to the right.
    auto contribution = [](const Playback& p, float gain) {
        float clipPeak = p.source->loop() ? p.clip->peak() : p.clip->PeakFrom(p.cursor - PositionSlack);
        float peak = gain * clipPeak;
        return std::pair{peak * AudioDevice::ChannelGainBound(-p.params.direction[0]),
                         peak * AudioDevice::ChannelGainBound(p.params.direction[0])};
    };
    Sums wantedSums, continuingSums, startingSums;
    for (std::size_t i = 0; i < kept; ++i) {
        const Playback& p = *ranked[i];
        auto [l, r] = contribution(p, p.gain);
        wantedSums.Add(l, r);
        if (p.voice >= 0) {
            continuingSums.Add(p.appliedLeft, p.appliedRight); // as it plays now, before this update
        } else {
            startingSums.Add(l, r); // what it would add at headroom 1
        }
    }
    // A wanted sum of 1.78 gives a target of 0.5. Drops take effect at once, while recovery
    // multiplies: an update of 1/60 s allows a rise from 0.5 to 0.55. The floor of 1e-4 lets it
    // climb away from values near 0.
    float wanted = wantedSums.Max();
    float target = wanted > PeakLimit ? PeakLimit / wanted : 1.0f;
    float recovered = headroom_ * (1.0f + HeadroomRecoveryPerSecond * float(lastSeconds_));
    headroom_ = std::min(target, std::max(recovered, 1e-4f));
    // Continuing voices fade from their old gains to the new ones within one block of the mix,
    // all together; new voices start at once. The mix stays below the limit at both ends of the
    // fade (and so throughout) when new voices fit beside the old gains.
    float startHeadroom = headroom_;
    // The tighter channel decides. With 0.69 already playing and 0.4 starting, (0.89 - 0.69) / 0.4
    // allows a start headroom of 0.5; with no room left it is 0 and the voice starts silent. From
    // the next update on the voice follows the common headroom.
    for (auto [continuing, starting] : {std::pair{continuingSums.left, startingSums.left},
                                        std::pair{continuingSums.right, startingSums.right}}) {
        if (starting > 0.0f) {
            startHeadroom = std::min(startHeadroom, std::max(0.0f, (PeakLimit - continuing) / starting));
        }
    }

    if (device_) {
        device_->BeginChanges();
    }
    for (std::size_t i = 0; i < kept; ++i) {
        Playback& p = *ranked[i];
        bool starts = p.voice < 0;
        float h = starts ? startHeadroom : headroom_;
        p.params.gain = p.gain * h;
        if (starts) {
            // A free voice exists: at most voiceUsed_.size() sounds are kept, and the others gave
            // theirs back above.
            p.voice = FreeVoice();
            voiceUsed_[std::size_t(p.voice)] = true;
            if (device_) {
                double length = p.clip->length();
                double offset = length > 0.0 ? std::fmod(p.cursor, length) : 0.0;
                device_->Start(p.voice, p.clip, float(offset), p.params);
            }
        } else if (device_) {
            device_->Set(p.voice, p.params);
        }
        // Stored as sent, since the next update measures the room for new voices against it.
        std::tie(p.appliedLeft, p.appliedRight) = contribution(p, p.params.gain);
    }
    if (device_) {
        device_->CommitChanges();
    }
}

} // namespace tw
