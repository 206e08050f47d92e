#pragma once

#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"

namespace services {

// The rule of the self-registering managers (camera, audio, light): the first one initialised
// becomes Instance and survives scene loads; a later one destroys its own object (and the caller goes
// on with it until it is gone). Instance is static state of the current world and reads empty once that
// manager is destroyed.
template <class T>
class ManagerRegistration {
public:
    static T* Instance() { return _instance.Get(); }

    // Answers true when `self` became the instance.
    static bool Register(T& self) {
        [[maybe_unused]] static const bool resets =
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

}  // namespace services
