#pragma once

#include "engine/core/Routine.h"

namespace game {

// What G needs from a loader while it starts the game.
class ILoader {
public:
    virtual ~ILoader() = default;
    // A routine that moves the loader's bar from where it stands to `progress` (0..1) over `time`
    // seconds of scaled game time and ends when it arrives.
    virtual engine::Routine Load(float time, float progress) = 0;
    // Dismisses the loader.
    virtual void Close() = 0;
};

}  // namespace game
