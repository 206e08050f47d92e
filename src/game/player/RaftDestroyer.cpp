/*
 * Wears the raft down with a routine that waits, then hits the highest standing segment through
 * the builder. The wait comes first, so with destroyDelay 5 nothing is lost in the first 5
 * seconds; needWork is read only when the routine starts.
 */
#include "game/player/RaftDestroyer.h"

#include "game/player/RaftBuilder.h"

namespace game {

void RaftDestroyer::OnFirstFrame() {
    _raft = engine::Ref<RaftBuilder>(GetComponent<RaftBuilder>());
}

void RaftDestroyer::Activate() {
    StartRoutine(Destroying());
}

engine::Routine RaftDestroyer::Destroying() {
    if (!needWork) co_return;
    _active = true;
    do {
        co_await engine::WaitSeconds(destroyDelay);
        // The session may start this before the first frame has found the builder.
        if (!_raft) _raft = engine::Ref<RaftBuilder>(GetComponent<RaftBuilder>());
        if (RaftBuilder* raft = _raft.Get(); raft && raft->CurrentSegmentCount() > 0)
            if (RaftSegment* last = raft->GetLastSegment())
                raft->TryDamage(*last, TICK_DAMAGE, RaftHarm::Decay);
    } while (_active);
}

}  // namespace game
