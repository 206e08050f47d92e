/*
 * Makes the animation components and resources known to the engine's type registries under the
 * names that files use.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Polyline.h"
#include "engine/reflect/ComponentTypes.h"
#include "engine/reflect/SettingsAsset.h"

namespace engine {

void RegisterAnimTypes() {
    ComponentTypes::Register<Animator>("Animator");
    ComponentTypes::Register<ParticleSystem>("ParticleSystem");
    ComponentTypes::Register<Polyline>("Polyline");
    RegisterSettingsAsset<AnimationClip>("AnimationClip");
    // Registered with its own loader because Load also checks names and resolves them to indices.
    ResourceTypes::Register<AnimatorController>("AnimatorController", &AnimatorController::Load);
}

}  // namespace engine
