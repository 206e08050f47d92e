#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ResourceRef.h"

namespace services {

// One named sound of the audio manager, configured in its template; `source` is made by
// AudioManager::Init.
struct Sound {
    std::string name;
    engine::ResourceRef<engine::AudioClip> clip;
    // The configured volume, 0..1.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    // Play ignores the sound; Stop, SetPitch and SetVolume still act on it.
    bool disabled = false;
    engine::Ref<engine::AudioSource> source;

    template <class V>
    static void Fields(V& v) {
        v("name", &Sound::name);
        v("clip", &Sound::clip);
        v("volume", &Sound::volume);
        v("pitch", &Sound::pitch);
        v("loop", &Sound::loop);
        v("disabled", &Sound::disabled);
    }
};

}  // namespace services
