#pragma once

#include <cstdint>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Preferences.h"

namespace engine {

// The process's preferences store, wired into a world: loaded from a directory, made
// Preferences::Current() and flushed at the world's EndOfFrame stage of every frame, so that a
// change is on disk by the end of the frame in which it was made (KeepWrittenFiles follows each
// flush). Main thread only.
//
// Hazard: the world should outlive it (declare it after the world). When its world ends first it
// skips removing its stage callback, as long as no later world has taken the same address.
class FrameFlushedPreferences {
public:
    // Loads directory/Preferences::FILE_NAME (see Preferences for what a missing or damaged file
    // gives) and makes the store current at once; the first flush comes with the next frame's end.
    FrameFlushedPreferences(World& world, std::string directory);
    // Stops the per-frame flush and flushes a last time (failures logged, never thrown); the store
    // stops being current. A store that was current before is not made current again: it may be gone.
    ~FrameFlushedPreferences();

    FrameFlushedPreferences(const FrameFlushedPreferences&) = delete;
    FrameFlushedPreferences& operator=(const FrameFlushedPreferences&) = delete;

    Preferences& Store() { return _store; }

private:
    World& _world;
    Preferences _store;
    std::uint64_t _flushToken;
};

}  // namespace engine
