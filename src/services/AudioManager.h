#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "services/Sound.h"

namespace services {

// Plays the game's sounds by name ("menuBg", "hook", ...): each name maps to the first Sound of
// `sounds` with exactly that name, each with an audio source of its own on this object. A name no
// sound has logs the warning "Sound <name> not found!" and does nothing (IsPlaying answers false,
// GetVolume 0). Sounds keep playing across level reloads until stopped.
//
// The sound switch (the player's sound preference) decides what is heard: while it answers false
// every source plays at volume 0; Toggle applies a change at once. Without a switch sound is on.
class AudioManager final : public engine::Component {
public:
    std::vector<Sound> sounds;

    template <class V>
    static void Fields(V& v) {
        v("sounds", &AudioManager::sounds);
    }

    // The one manager of the current world; null until a manager's Init.
    static AudioManager* Instance();

    // Registers (or destroys this object when a manager exists already, still building its
    // sources), makes one source per sound with its clip, volume, pitch and loop flag and
    // play-on-awake off, then Toggle.
    void Init();
    // Re-applies every sound's configured volume, silenced while the sound switch is off.
    void Toggle();
    // Set before Init or followed by Toggle.
    void SetSoundSwitch(std::function<bool()> soundIsActive) { _soundIsActive = std::move(soundIsActive); }

    // From the beginning, also when it is playing, at its configured volume; nothing for a disabled
    // sound.
    void Play(std::string_view soundName);
    void Stop(std::string_view soundName);
    void StopAll();
    bool IsPlaying(std::string_view soundName);
    void SetPitch(std::string_view soundName, float pitch);
    // The configured volume, not the source's current one.
    float GetVolume(std::string_view soundName);
    // The source's volume, 0..1; the configured one stays.
    void SetVolume(std::string_view soundName, float value);

private:
    Sound* Find(std::string_view soundName);
    bool SoundIsActive() const { return !_soundIsActive || _soundIsActive(); }

    std::function<bool()> _soundIsActive;
};

}  // namespace services
