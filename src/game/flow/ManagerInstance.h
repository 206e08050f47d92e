#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"

namespace game {

// The rule of the self-registering managers (camera, audio, light): the first one created becomes
// Instance and survives scene loads; a later one destroys its own object. Instance is static state
// of the current world and reads empty once that manager is destroyed.
template <class T>
class ManagerInstance {
public:
    static T* Instance() { return _instance.Get(); }

    // For T's OnCreate: answers true when `self` became the instance, false when its object is
    // being destroyed because another one is.
    static bool Register(T& self) {
        [[maybe_unused]] static const bool registered =
            (engine::StaticState::Register([] { _instance.Reset(); }), true);
        if (_instance && _instance.Get() != &self) {
            self.GetWorld().Destroy(self.GetSceneObject());
            return false;
        }
        _instance = engine::Ref<T>(&self);
        self.GetSceneObject().MarkSurviveSceneLoads();
        return true;
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace game
