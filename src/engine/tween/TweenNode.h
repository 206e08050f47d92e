#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenLink.h"

namespace engine {

// One tween or sequence as the tween engine keeps it: its settings, its place in time and what it
// does at each point of a loop. Owned by the TweenEngine; game code holds Tween handles. A node
// inside a sequence (parent set) is driven by that sequence only.
//
// Time: `loop` counts the loops done, `position` is the time into the current one (seconds of scaled
// game time). The end of every loop is reached exactly (GotoInLoop with loopEnd), however long the
// frame that passes it.
class TweenNode : public Tracked {
public:
    static constexpr std::int32_t ENDLESS = -1;

    virtual ~TweenNode();

    // Settings.
    float duration = 0;      // one loop, seconds; 0 for an instant tween
    std::int32_t loops = 1;  // ENDLESS or 1 and more
    Ease ease = Ease::EaseOutQuad;
    TweenLink target;  // what it animates
    TweenLink link;    // what else it lives by
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    // State.
    TweenNode* parent = nullptr;  // the sequence it is in
    bool playing = true;
    bool ended = false;              // completed or killed: inert, freed at the engine's next sweep
    bool started = false;            // start values taken (again after a restart)
    bool ran = false;                // it has run at least once
    bool kept = false;               // top-level: stays, paused at its end, when its last loop ends
    bool finished = false;           // its last loop ended (for a nested node: in its parent's current loop)
    bool dead = false;               // its target was freed
    bool completing = false;         // Complete was asked: the current loop is the last, run to its end
    bool updating = false;           // inside Advance or Complete
    std::uint64_t playableFrom = 0;  // the first engine update that may advance it
    std::int64_t loop = 0;
    float position = 0;

    bool Alive() const { return target.Alive() && link.Alive(); }
    TweenNode& Root();
    // Killed or ended from anywhere up the chain, or its own target gone: stop at once.
    bool Stopped() { return dead || Root().ended; }
    // All loops, for a node with a finite loop count.
    float TotalDuration() const { return duration * static_cast<float>(loops); }
    float Elapsed() const { return static_cast<float>(loop) * duration + position; }

    // Top-level: advances by deltaTime and runs what falls due.
    void Advance(float deltaTime);
    // Top-level: runs what remains of the current loop and ends as completed. Asked while the node
    // runs (from its own callbacks), it takes effect when the running step returns to it.
    void Complete();
    // Ends it: no callback runs again. Idempotent.
    void End();
    // Nested: run up to that local time (from the start of its first loop), or to its very end.
    void RunTo(float localTime);
    void RunToEnd() { Run(0, true); }
    // Nested: back to the start of its first loop, start values put back (its parent loops again).
    void Reset();
    // Back to the start of its first loop, playing again from the next update that may advance it,
    // its start values (and its children's) to be taken anew when it next runs. Ended: nothing.
    void Restart(std::uint64_t playableFrom);
    // As new, its children too: no start values, no time run (a restart's part for each node).
    void Rearm();

    // Resumes awaiting routines when it ends.
    const Signal& EndSignal();

protected:
    // For nodes that touch their target: true while it lives; otherwise marks the node dead (and
    // ends it when top-level) so that nothing touches the target again.
    bool CheckAlive();
    // Takes the start values, at its first run.
    virtual void Startup() {}
    // Shows the state at that time into the current loop; loopEnd: the loop's exact end.
    virtual void GotoInLoop(float time, bool loopEnd) = 0;
    // Puts back the state at the start of a loop.
    virtual void RewindLoop() = 0;
    // Ends every node it owns too.
    virtual void EndChildren() {}
    // Makes every node it owns as new, for a restart.
    virtual void RearmChildren() {}

private:
    void Run(float deltaTime, bool toEnd);
    bool Pass(bool toEnd);

    std::optional<Signal> _endSignal;
};

}  // namespace engine
