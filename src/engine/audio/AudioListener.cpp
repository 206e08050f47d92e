/*
 * Keeps the overall volume and the pause of all sound as static state beside a list of the live
 * sources. Sources join the list in their OnCreate and leave it in OnDestroy, so PauseAll and
 * ResumeAll can pass the hold on to each of them.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

void ApplyVolume(float volume) {
    if (AudioDevice* device = AudioDevice::IfOpen()) device->SetGain(volume);
}

const bool RESET_REGISTERED = (StaticState::Register([] {
                                   AudioListener::ResumeAll();
                                   AudioListener::SetVolume(1);
                               }),
                               true);

}  // namespace

void AudioListener::SetVolume(float volume) {
    // A NaN would pass through std::clamp, since its comparisons are all false; NaN and infinities
    // become silence instead.
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    ApplyVolume(_volume);
}

void AudioListener::PauseAll() {
    if (_pausedAll) return;
    // Set before the walk and tested above, so a second PauseAll doesn't hold the sources again.
    _pausedAll = true;
    for (AudioSource* source : _sources) source->HoldForListener(true);
}

void AudioListener::ResumeAll() {
    if (!_pausedAll) return;
    _pausedAll = false;
    for (AudioSource* source : _sources) source->HoldForListener(false);
}

void AudioListener::Add(AudioSource& source) {
    static_cast<void>(RESET_REGISTERED);
    _sources.push_back(&source);
}

void AudioListener::Remove(AudioSource& source) {
    std::erase(_sources, &source);
}

}  // namespace engine
