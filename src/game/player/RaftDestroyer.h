#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class RaftBuilder;

// The raft's own decay, beside the RaftBuilder: every `destroyDelay` seconds of game time the last
// segment takes TICK_DAMAGE (a stored board takes it instead). The session starts Destroying after
// the tutorial and stops it on a win or a loss; a stop lets the tick already waited for happen.
class RaftDestroyer final : public engine::Component {
public:
    static constexpr float TICK_DAMAGE = 0.5f;

    bool needWork = true;
    float destroyDelay = 5;

    template <class V>
    static void Fields(V& v) {
        v("needWork", &RaftDestroyer::needWork);
        v("destroyDelay", &RaftDestroyer::destroyDelay);
    }

    engine::Routine Destroying();
    void Activate();
    void Stop() { _active = false; }
    bool IsActive() const { return _active; }

protected:
    void OnFirstFrame() override;

private:
    bool _active = false;
    engine::Ref<RaftBuilder> _raft;
};

}  // namespace game
