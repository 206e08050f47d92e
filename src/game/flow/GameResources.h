#pragma once

#include "engine/reflect/Resources.h"

namespace game {

// The resources the game loads templates, settings assets and data from. The program (or a test)
// names them with a Scope for as long as they live; game code reads them with Get. Main thread only.
class GameResources {
public:
    // The resources of the innermost live Scope; raises support::InvalidOperationError when there is
    // none, since no game code can go on without them.
    static engine::Resources& Get();

    // Makes `resources` (not owned) the game's resources until the scope ends, then restores the
    // previous ones.
    class Scope {
    public:
        explicit Scope(engine::Resources& resources);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        engine::Resources* _previous;
    };

private:
    static inline engine::Resources* _current = nullptr;
};

}  // namespace game
