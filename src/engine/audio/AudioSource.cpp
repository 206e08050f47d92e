/*
 * Keeps a playback state and a game-time clock for each source, and drives an OpenAL source beside
 * them when the play is audible. Play decides between sounding and silent for that play and
 * records it in _audible, which the other methods check before touching OpenAL. The clock runs in
 * both cases, but IsPlaying relies on it only when the play is silent. A pause of the whole
 * listener arrives through HoldForListener and leaves _state at Playing.
 */
#include "engine/audio/AudioSource.h"

#include <AL/al.h>

#include <fmt/format.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

ALint SourceState(std::uint32_t source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

void AudioSource::OnCreate() {
    AudioListener::Add(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    AudioListener::Remove(*this);
    AudioDevice::ReleaseSource(_source);
    _source = 0;
}

void AudioSource::Update() {
    // Restarting the clock banks the seconds played at the old pitch. After 2 s at pitch 1 and 3 s
    // at pitch 2 the position is 2 + 3 * 2 = 8 s of clip.
    if (_clockRunning && _clockPitch != pitch) {
        StopClock();
        StartClock();
    }
    if (_audible) ApplySettings();
}

void AudioSource::ApplySettings() {
    alSourcef(_source, AL_GAIN, volume);
    alSourcef(_source, AL_PITCH, pitch);
    alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

double AudioSource::ClipPosition() const {
    const double running = _clockRunning ? (GetWorld().GetTime().GameTime() - _clockStart) * _clockPitch : 0;
    return _clockBase + running;
}

void AudioSource::StartClock() {
    // Starting a running clock again would move _clockStart and lose the time since the last
    // start.
    if (_clockRunning) return;
    _clockStart = GetWorld().GetTime().GameTime();
    _clockPitch = pitch;
    _clockRunning = true;
}

void AudioSource::StopClock() {
    // ClipPosition adds the running part only while _clockRunning is set, so the position is taken
    // before the flag is cleared.
    _clockBase = ClipPosition();
    _clockRunning = false;
}

void AudioSource::Play() {
    if (!clip) {
        support::PlatformLog::Error(fmt::format(
            "AudioSource on \"{}\": no clip to play; set its \"clip\" field", GetSceneObject().Name()));
        return;
    }
    // Relies on _audible from the previous play. OpenAL refuses a new buffer on a source that is
    // playing or paused, so the stop has to come before AL_BUFFER is set.
    Stop();
    _playing = clip.Shared();
    _state = State::Playing;
    AudioDevice* device = AudioDevice::For(GetWorld());
    if (device && _source == 0) _source = device->CreateSource();
    const std::uint32_t buffer = device && _source != 0 ? device->BufferFor(*_playing) : 0;
    _audible = buffer != 0;
    if (_audible) {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
        ApplySettings();
        alSourcePlay(_source);
        // Played and then paused to leave the source in AL_PAUSED, the one state from which
        // HoldForListener starts it again.
        if (AudioListener::IsPausedAll()) alSourcePause(_source);
    }
    if (!AudioListener::IsPausedAll()) StartClock();
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _clockRunning = false;
    _clockBase = 0;
    if (_audible) alSourceStop(_source);
}

void AudioSource::Pause() {
    // A clip that ran out still has _state Playing; IsPlaying sees that it ended, so it cannot
    // become Paused.
    if (!IsPlaying()) return;
    _state = State::Paused;
    StopClock();
    if (_audible) alSourcePause(_source);
}

void AudioSource::UnPause() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    // Only the state changes during a listener pause; HoldForListener(false) starts the clock and
    // the sound later.
    if (AudioListener::IsPausedAll()) return;
    StartClock();
    if (_audible) alSourcePlay(_source);
}

void AudioSource::HoldForListener(bool hold) {
    if (_state != State::Playing) return;
    if (hold) {
        StopClock();
        if (_audible && SourceState(_source) == AL_PLAYING) alSourcePause(_source);
    } else {
        StartClock();
        // A source that reached its end is AL_STOPPED, and playing it here would start the clip
        // over.
        if (_audible && SourceState(_source) == AL_PAUSED) alSourcePlay(_source);
    }
}

bool AudioSource::IsPlaying() const {
    if (_state != State::Playing) return false;
    if (_audible) {
        const ALint state = SourceState(_source);
        // With _state at Playing, AL_PAUSED means the listener is holding the source, which still
        // counts as playing.
        return state == AL_PLAYING || state == AL_PAUSED;
    }
    return loop || ClipPosition() < _playing->Length();
}

}  // namespace engine
