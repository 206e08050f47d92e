#pragma once

namespace game {

class Level;
class RaftBuilder;
class Session;

// The running session's parts, reached through G; null while there is none (no G, start-up not
// through, or between a reload and the load step that makes the part).
Session* CurrentSession();
Level* CurrentLevel();
RaftBuilder* CurrentRaft();

}  // namespace game
