/*
 * Makes one registration in the component registry and one in the resource registry, the latter
 * with AudioClip::Load as its loader.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/ComponentTypes.h"
#include "engine/reflect/ResourceTypes.h"

namespace engine {

void RegisterAudioTypes() {
    ComponentTypes::Register<AudioSource>("AudioSource");
    ResourceTypes::Register<AudioClip>("AudioClip", &AudioClip::Load);
}

}  // namespace engine
