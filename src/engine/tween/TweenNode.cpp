#include "engine/tween/TweenNode.h"

#include <algorithm>

namespace engine {

namespace {
// Clears the flag also when a callback raises out of the step.
struct UpdatingScope {
    bool& flag;
    explicit UpdatingScope(bool& updating) : flag(updating) { flag = true; }
    ~UpdatingScope() { flag = false; }
};
}  // namespace

TweenNode::~TweenNode() {
    if (_endSignal) _endSignal->Fire();
}

TweenNode& TweenNode::Root() {
    TweenNode* node = this;
    while (node->parent) node = node->parent;
    return *node;
}

void TweenNode::Advance(float deltaTime) {
    const UpdatingScope scope(updating);
    Run(deltaTime, false);
}

void TweenNode::Complete() {
    // A kept tween that has finished waits at its end; completing it again runs nothing.
    if (ended || (finished && !parent)) return;
    if (!Alive()) {
        End();
        return;
    }
    completing = true;
    if (updating) return;
    const UpdatingScope scope(updating);
    Run(0, true);
}

void TweenNode::End() {
    if (ended) return;
    ended = true;
    playing = false;
    EndChildren();
    if (_endSignal) _endSignal->Fire();
}

void TweenNode::RunTo(float localTime) {
    if (localTime >= TotalDuration()) {
        RunToEnd();
        return;
    }
    Run(localTime - Elapsed(), false);
}

void TweenNode::Reset() {
    if (!started) return;
    RewindLoop();
    loop = 0;
    position = 0;
    finished = false;
}

void TweenNode::Restart(std::uint64_t from) {
    if (ended) return;
    Rearm();
    playing = true;
    playableFrom = from;
}

void TweenNode::Rearm() {
    started = false;
    finished = false;
    completing = false;
    loop = 0;
    position = 0;
    RearmChildren();
}

bool TweenNode::CheckAlive() {
    if (Alive()) return true;
    dead = true;
    if (!parent) End();
    return false;
}

const Signal& TweenNode::EndSignal() {
    if (!_endSignal) {
        _endSignal.emplace();
        if (ended) _endSignal->Fire();
    }
    return *_endSignal;
}

void TweenNode::Run(float deltaTime, bool toEnd) {
    if (!started) {
        started = true;
        ran = true;
        Startup();
        if (Stopped()) return;
    }
    position += std::max(deltaTime, 0.0f);
    for (;;) {
        if (!Pass(toEnd)) return;
        if (onUpdate) {
            onUpdate();
            if (Stopped()) return;
        }
        // A Complete asked during the pass or the update callback needs one more pass, to the end.
        if (finished || !completing) break;
    }
    if (!finished) return;
    if (onComplete) onComplete();
    if (parent) return;
    if (kept && !Stopped())
        playing = false;
    else
        End();
}

bool TweenNode::Pass(bool toEnd) {
    for (;;) {
        if (!toEnd && !completing && duration > 0 && position < duration) {
            GotoInLoop(position, false);
            return !Stopped();
        }
        GotoInLoop(duration, true);
        if (Stopped()) return false;
        // Read after the loop's end ran: a callback there may have asked for Complete.
        if (completing || (loops != ENDLESS && loop + 1 >= loops)) {
            finished = true;
            position = duration;
            return true;
        }
        // An endless instant tween runs one loop per update.
        if (duration <= 0 && loops == ENDLESS) return true;
        ++loop;
        position = toEnd ? 0 : std::max(0.0f, position - duration);
        RewindLoop();
        if (Stopped()) return false;
    }
}

}  // namespace engine
