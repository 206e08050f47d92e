#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"

namespace game {

// Base of the components that exist once (G, Loader). Instance finds the first live T in the
// current world on first use, marks its object to survive scene loads and unloads, and keeps it;
// nothing is created when there is none. There is no duplicate check. The kept instance is static
// state of the current world (every World forgets it) and, being a weak reference, reads as none once
// that component is destroyed, so the next call searches again.
template <class T>
class Singleton : public engine::Component {
public:
    // The instance, or null when the current world has no live T (or there is no world).
    static T* Instance() {
        [[maybe_unused]] static const bool registered =
            (engine::StaticState::Register([] { _instance.Reset(); }), true);
        if (T* kept = _instance.Get()) return kept;
        engine::World* world = engine::World::TryCurrent();
        if (!world) return nullptr;
        T* found = world->FindFirst<T>();
        if (!found) return nullptr;
        found->GetSceneObject().MarkSurviveSceneLoads();
        _instance = engine::Ref<T>(found);
        return found;
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace game
