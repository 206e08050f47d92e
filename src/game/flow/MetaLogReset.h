#pragma once

namespace game {

// Makes the data framework's log callbacks (metagen::Meta::LogError, LogWarn, LogDebug) part of
// the static state every World resets (engine::StaticState): back to the framework's silent
// defaults when a world is made and when it ends. The data framework may not know the engine, so
// the layer that links both registers it. Takes effect with the next world made or ended; calling
// it again changes nothing.
void RegisterMetaLogReset();

}  // namespace game
