#include "engine/platform/FrameFlushedPreferences.h"

namespace engine {

FrameFlushedPreferences::FrameFlushedPreferences(World& world, std::string directory)
    : _world(world),
      _store(std::move(directory)),
      // Flush logs its own failures and keeps the changes for the next frame's try.
      _flushToken(world.AddStageCallback(FrameStage::EndOfFrame, [this](World&) { _store.Flush(); })) {
    Preferences::SetCurrent(&_store);
}

FrameFlushedPreferences::~FrameFlushedPreferences() {
    if (World::TryCurrent() == &_world) _world.RemoveStageCallback(_flushToken);
}

}  // namespace engine
