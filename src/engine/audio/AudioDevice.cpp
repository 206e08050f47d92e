/*
 * Opens the default OpenAL output at most once per process and hands out playback sources and
 * sample buffers from it. For turns headless worlds away before Shared can open anything; Shared
 * keeps the outcome of its first call, failure included. While the device exists, _live points to
 * it, and the static release functions consult that pointer before they call OpenAL.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "support/log/PlatformLog.h"

namespace engine {

AudioDevice* AudioDevice::Shared() {
    static const std::unique_ptr<AudioDevice> device = []() -> std::unique_ptr<AudioDevice> {
        ALCdevice* opened = alcOpenDevice(nullptr);
        ALCcontext* context = opened ? alcCreateContext(opened, nullptr) : nullptr;
        if (!context || !alcMakeContextCurrent(context)) {
            support::PlatformLog::Warning(
                fmt::format("Audio: no sound device could be opened ({}); sound stays silent",
                            opened ? "it refused a playback context" : "none answered"));
            // A context belongs to its device, so it goes first; either may be null here,
            // depending on which step failed.
            if (context) alcDestroyContext(context);
            if (opened) alcCloseDevice(opened);
            return nullptr;
        }
        return std::unique_ptr<AudioDevice>(new AudioDevice(opened, context));
    }();
    return device.get();
}

AudioDevice* AudioDevice::For(const World& world) {
    return world.Headless() ? nullptr : Shared();
}

// The context must already be current, because SetGain calls OpenAL straight away. That call also
// brings in a volume chosen before the device was opened.
AudioDevice::AudioDevice(void* device, void* context) : _device(device), _context(context) {
    _live = this;
    SetGain(AudioListener::Volume());
}

AudioDevice::~AudioDevice() {
    // Cleared before the teardown, so later releases skip OpenAL. The context must stop being
    // current before it can be destroyed.
    _live = nullptr;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(_context));
    alcCloseDevice(static_cast<ALCdevice*>(_device));
}

std::uint32_t AudioDevice::BufferFor(const AudioClip& clip) {
    // Success and refusal are both remembered on the clip, so a refused clip is neither uploaded
    // nor logged again.
    if (clip._deviceBuffer != 0 || clip._deviceRefused) return clip._deviceBuffer;
    // OpenAL holds an error until it is read; clearing an old one keeps it from being blamed on
    // the calls below.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() == AL_NO_ERROR) {
        const auto samples = clip.Samples();
        alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), clip.SampleRate());
        if (alGetError() == AL_NO_ERROR) return clip._deviceBuffer = buffer;
        alDeleteBuffers(1, &buffer);
    }
    clip._deviceRefused = true;
    support::PlatformLog::Error(
        fmt::format("Audio: the device refused the samples of {}; it plays silently", clip.Name()));
    return 0;
}

void AudioDevice::ReleaseBuffer(std::uint32_t buffer) {
    if (buffer != 0 && _live) alDeleteBuffers(1, &buffer);
}

void AudioDevice::ReleaseSource(std::uint32_t source) {
    if (source != 0 && _live) alDeleteSources(1, &source);
}

std::uint32_t AudioDevice::CreateSource() {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() == AL_NO_ERROR) return source;
    support::PlatformLog::Error("Audio: the device has no playback source left; this one plays silently");
    return 0;
}

void AudioDevice::SetGain(float gain) {
    alListenerf(AL_GAIN, gain);
}

}  // namespace engine
