#pragma once

namespace metagen {

// The settings asset the game root references for its configuration; it holds nothing, and
// nothing reads it. Like BaseConf, the engine's settings-asset layer takes it in from outside.
class GameConfigs {};

}  // namespace metagen
