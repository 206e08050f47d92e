#include "game/player/SessionLinks.h"

#include "game/flow/G.h"
#include "game/flow/Session.h"

namespace game {

Session* CurrentSession() {
    G* g = G::Instance();
    // G makes the session before the progress record, and a level only comes after both.
    return g && g->HasSave() ? &g->Session() : nullptr;
}

Level* CurrentLevel() {
    Session* session = CurrentSession();
    return session ? session->Level() : nullptr;
}

RaftBuilder* CurrentRaft() {
    Session* session = CurrentSession();
    return session ? session->Raft() : nullptr;
}

}  // namespace game
