#pragma once

namespace engine {

// Registers this layer's template types: the component "AudioSource" and the resource type
// "AudioClip". Calling it again changes nothing.
void RegisterAudioTypes();

}  // namespace engine
