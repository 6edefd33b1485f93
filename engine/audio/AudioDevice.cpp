/*
 * Turns voice numbers and parameters into OpenAL calls. The two factories open a device and a
 * context, and the constructor then creates the full set of sources, which stay until destruction.
 * Starting a voice uploads its clip into an OpenAL buffer on first use, and later starts of the
 * same clip share that buffer. Callers wrap a group of changes in BeginChanges and CommitChanges,
 * the first of which also makes this device's context current.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tw {

// Owns the raw OpenAL objects. The factories fill it step by step, so the destructor skips what is
// still null, and an early return or throw releases what was opened.
struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    LPALDEFERUPDATESSOFT deferUpdates = nullptr;
    LPALPROCESSUPDATESSOFT processUpdates = nullptr;

    ~Handles() {
        if (context != nullptr) {
            // A context must stop being current before it is destroyed, and a device can be closed
            // only after its context is gone.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device != nullptr) {
            alcCloseDevice(device);
        }
    }
};

namespace {

// OpenAL is right-handed with -z ahead; our frames are left-handed with +z ahead.
void SetDirection(ALuint source, const float d[3]) {
    alSource3f(source, AL_POSITION, d[0], d[1], -d[2]);
}

void ApplyParams(ALuint source, const VoiceParams& p) {
    alSourcef(source, AL_GAIN, p.gain);
    alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_PITCH, p.pitch);
    SetDirection(source, p.direction);
}

// The context attributes shared by both kinds of device: no HRTF (plain panning, the same on
// every machine) and enough mono sources for the voices.
std::vector<ALCint> ContextAttributes(int voices) {
    // Key and value pairs without the closing 0, so that a caller can append more pairs first;
    // OpenAL reads until that 0.
    return {ALC_HRTF_SOFT, ALC_FALSE, ALC_MONO_SOURCES, voices, ALC_STEREO_SOURCES, 0};
}

} // namespace

// Dividing by CentrePanning accounts for the listener gain set in the constructor. Straight ahead
// (0) gives 0.64 / 0.596, about 1.07; fully towards the channel (1) is clamped to 1 and gives
// about 1.68; fully away (-1) gives 0.
float AudioDevice::ChannelGainBound(float towards) {
    // Ahead the panning gives 0.596 to each channel, at the side 1 and 0, behind 0.404, above and
    // below about 0.52: a straight line in the sideways component bounds all of it within 0.013.
    return std::clamp(0.64f + 0.64f * towards, 0.0f, 1.0f) / CentrePanning;
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles, bool loopback, int voices)
    : handles_(std::move(handles)), loopback_(loopback) {
    // The al calls below act on the current context, so this comes first.
    alcMakeContextCurrent(handles_->context);
    if (alIsExtensionPresent("AL_SOFT_deferred_updates") == AL_TRUE) {
        handles_->deferUpdates =
            reinterpret_cast<LPALDEFERUPDATESSOFT>(alGetProcAddress("alDeferUpdatesSOFT"));
        handles_->processUpdates =
            reinterpret_cast<LPALPROCESSUPDATESSOFT>(alGetProcAddress("alProcessUpdatesSOFT"));
    }
    // The mixer computes distance attenuation itself (linear roll-off and spatial blend), and
    // places every voice at unit distance relative to the listener.
    alDistanceModel(AL_NONE);
    alDopplerFactor(0.0f);
    alListenerf(AL_GAIN, 1.0f / CentrePanning);
    sources_.resize(std::size_t(voices));
    alGenSources(voices, sources_.data());
    if (alGetError() != AL_NO_ERROR) {
        // handles_ is already built here, so its destructor closes context and device. OpenDefault
        // turns the exception into nullptr; OpenLoopback lets it through.
        throw std::runtime_error("OpenAL could not create " + std::to_string(voices) + " voices");
    }
    for (ALuint s : sources_) {
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
    }
}

// A buffer still attached to a source cannot be deleted, so sources are stopped and detached
// first. handles_ is destroyed after this body, which keeps the context alive for these calls.
AudioDevice::~AudioDevice() {
    alcMakeContextCurrent(handles_->context);
    for (ALuint s : sources_) {
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
    }
    alDeleteSources(ALsizei(sources_.size()), sources_.data());
    for (auto& [clip, entry] : buffers_) {
        alDeleteBuffers(1, &entry.second);
    }
}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault(int voices) {
    auto handles = std::make_unique<Handles>();
    handles->device = alcOpenDevice(nullptr);
    if (handles->device == nullptr) {
        return nullptr;
    }
    auto attributes = ContextAttributes(voices);
    attributes.push_back(0);
    handles->context = alcCreateContext(handles->device, attributes.data());
    if (handles->context == nullptr) {
        return nullptr;
    }
    try {
        return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles), false, voices));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int voices) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        throw std::runtime_error("OpenAL Soft without loopback devices");
    }
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto handles = std::make_unique<Handles>();
    handles->renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    handles->device = openLoopback(nullptr);
    if (handles->device == nullptr || handles->renderSamples == nullptr) {
        throw std::runtime_error("OpenAL Soft could not open a loopback device");
    }
    auto attributes = ContextAttributes(voices);
    for (ALCint a : {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                     ALC_FREQUENCY, LoopbackRate, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0}) {
        attributes.push_back(a);
    }
    handles->context = alcCreateContext(handles->device, attributes.data());
    if (handles->context == nullptr) {
        throw std::runtime_error("OpenAL Soft could not create a loopback context");
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles), true, voices));
}

// Throws std::out_of_range for a number outside the set; a negative one turns into a huge index
// and throws too.
ALuint AudioDevice::Source(int voice) const {
    return sources_.at(std::size_t(voice));
}

void AudioDevice::BeginChanges() {
    alcMakeContextCurrent(handles_->context);
    if (handles_->deferUpdates != nullptr) {
        handles_->deferUpdates();
    } else {
        alcSuspendContext(handles_->context);
    }
}

void AudioDevice::CommitChanges() {
    if (handles_->processUpdates != nullptr) {
        handles_->processUpdates();
    } else {
        alcProcessContext(handles_->context);
    }
}

// Looks the clip up by address. The entry also holds the clip itself, so the address cannot pass
// to another clip while the entry exists. Buffers stay until the device is destroyed.
unsigned AudioDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto found = buffers_.find(clip.get()); found != buffers_.end()) {
        return found->second.second;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // Waits here if the samples are not made yet; the mixer avoids this by starting only clips
    // that are ready.
    auto samples = clip->samples();
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), ALsizei(samples.size_bytes()),
                 clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        throw std::runtime_error("OpenAL refused the samples of clip " + clip->name());
    }
    buffers_.emplace(clip.get(), std::make_pair(clip, buffer));
    return buffer;
}

void AudioDevice::Start(int voice, const std::shared_ptr<const AudioClip>& clip, float offsetSeconds,
                        const VoiceParams& params) {
    ALuint source = Source(voice);
    // OpenAL refuses to change the buffer of a playing or paused source.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, ALint(BufferFor(clip)));
    ApplyParams(source, params);
    alSourcef(source, AL_SEC_OFFSET, offsetSeconds);
    alSourcePlay(source);
    // An offset set before play is kept by OpenAL Soft; setting it again afterwards covers
    // implementations that reset it on play.
    if (offsetSeconds > 0.0f) {
        alSourcef(source, AL_SEC_OFFSET, offsetSeconds);
    }
}

void AudioDevice::Set(int voice, const VoiceParams& params) {
    ApplyParams(Source(voice), params);
}

void AudioDevice::Stop(int voice) {
    ALuint source = Source(voice);
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
}

void AudioDevice::Pause(int voice) {
    alSourcePause(Source(voice));
}

// Playing a source that already plays would restart it from the beginning, and a stopped one would
// sound again, so only a paused source is played.
void AudioDevice::Resume(int voice) {
    ALuint source = Source(voice);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) {
        alSourcePlay(source);
    }
}

void AudioDevice::Render(std::span<float> interleavedStereo) {
    if (!loopback_) {
        throw std::logic_error("only a loopback device renders into memory");
    }
    // The call counts frames, not values: 960 floats are 480 stereo frames, 10 ms at LoopbackRate.
    handles_->renderSamples(handles_->device, interleavedStereo.data(),
                            ALCsizei(interleavedStereo.size() / 2));
}

} // namespace tw
