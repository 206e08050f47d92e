/*
 * Plays sounds by name, giving each entry an audio source of its own. Init creates the sources and
 * must run first, since playback calls skip an entry without one. The entry keeps the configured
 * volume and the source the effective one, which is zero while sound is off.
 */
#include "services/AudioManager.h"

#include <algorithm>

#include "services/ManagerRegistration.h"
#include "support/log/PlatformLog.h"

namespace services {

AudioManager* AudioManager::Instance() {
    return ManagerRegistration<AudioManager>::Instance();
}

void AudioManager::Init() {
    ManagerRegistration<AudioManager>::Register(*this);
    for (Sound& sound : sounds) {
        engine::AudioSource& source = GetSceneObject().AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        source.clip = sound.clip;
        source.volume = std::clamp(sound.volume, 0.0f, 1.0f);
        // The lower bound keeps the pitch above zero: a configured 0 becomes 0.05.
        source.pitch = std::clamp(sound.pitch, 0.05f, 4.0f);
        source.loop = sound.loop;
        sound.source = engine::Ref<engine::AudioSource>(&source);
    }
    // Runs after the sources exist, so that they start muted when sound is off.
    Toggle();
}

// Applies the current sound setting without changing it. Gains start from the configured volume,
// so 0.8 goes to 0 and back to 0.8, and levels given through SetVolume are dropped.
void AudioManager::Toggle() {
    const float gain = SoundIsActive() ? 1.0f : 0.0f;
    for (Sound& sound : sounds)
        if (engine::AudioSource* source = sound.source.Get())
            source->volume = std::clamp(sound.volume * gain, 0.0f, 1.0f);
}

// The first entry wins when names repeat. The pointer leads into sounds, so do not keep it across
// changes to that container.
Sound* AudioManager::Find(std::string_view soundName) {
    const auto found = std::find_if(sounds.begin(), sounds.end(),
                                    [&](const Sound& sound) { return sound.name == soundName; });
    if (found == sounds.end()) {
        support::PlatformLog::Warning("Sound " + std::string(soundName) + " not found!");
        return nullptr;
    }
    return &*found;
}

void AudioManager::Play(std::string_view soundName) {
    Sound* sound = Find(soundName);
    if (!sound || sound->disabled) return;
    // Restores the configured volume, replacing any level set earlier; with sound off the source
    // still plays, at zero.
    SetVolume(soundName, sound->volume);
    if (engine::AudioSource* source = sound->source.Get()) source->Play();
}

void AudioManager::Stop(std::string_view soundName) {
    if (Sound* sound = Find(soundName); sound && sound->source) sound->source->Stop();
}

void AudioManager::StopAll() {
    for (Sound& sound : sounds)
        if (engine::AudioSource* source = sound.source.Get(); source && source->IsPlaying()) source->Stop();
}

bool AudioManager::IsPlaying(std::string_view soundName) {
    Sound* sound = Find(soundName);
    return sound && sound->source && sound->source->IsPlaying();
}

void AudioManager::SetPitch(std::string_view soundName, float pitch) {
    if (Sound* sound = Find(soundName); sound && sound->source)
        sound->source->pitch = std::clamp(pitch, 0.05f, 4.0f);
}

// Answers the configured volume, not the audible one: with 0.8 configured, it stays 0.8 after
// SetVolume to 0.2. An unknown name gives 0.
float AudioManager::GetVolume(std::string_view soundName) {
    const Sound* sound = Find(soundName);
    return sound ? sound->volume : 0;
}

// Changes the source only, so the level lasts until the next Play or Toggle.
void AudioManager::SetVolume(std::string_view soundName, float value) {
    Sound* sound = Find(soundName);
    if (!sound || !sound->source) return;
    sound->source->volume = SoundIsActive() ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

}  // namespace services
