#include "engine/platform/FrameFlushedPreferences.h"

#include "engine/platform/StoredFiles.h"

namespace engine {

FrameFlushedPreferences::FrameFlushedPreferences(World& world, std::string directory)
    : _world(world),
      _store(std::move(directory)),
      // Flush logs its own failures and keeps the changes for the next frame's try; the frame's
      // writes (the save files' too) then go where the platform keeps files.
      _flushToken(world.AddStageCallback(FrameStage::EndOfFrame, [this](World&) {
          _store.Flush();
          KeepWrittenFiles();
      })) {
    Preferences::SetCurrent(&_store);
}

FrameFlushedPreferences::~FrameFlushedPreferences() {
    if (World::TryCurrent() == &_world) _world.RemoveStageCallback(_flushToken);
}

}  // namespace engine
