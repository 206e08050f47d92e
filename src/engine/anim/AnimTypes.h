#pragma once

namespace engine {

// Registers this layer's template types: the components "Animator", "ParticleSystem" and
// "Polyline", and the resource types "AnimationClip" and "AnimatorController". Calling it again
// changes nothing.
void RegisterAnimTypes();

}  // namespace engine
