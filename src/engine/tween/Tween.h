#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenLink.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// A weak handle to a tween or sequence of the tween engine (see TweenEngine, Tweens.h). Copies
// name the same tween. A default handle, or one whose tween has completed or been killed, is
// inactive: every call on it does nothing and the queries answer false or 0, so stopping what has
// already finished, or never existed, is harmless.
//
// A tween inside a sequence is run by the sequence: Play, Pause, Kill, Complete and SetLoops on it
// are refused with an error on the platform log (call them on the sequence).
class Tween {
public:
    Tween() = default;

    // Neither completed nor killed (a kept tween that has finished is active).
    bool IsActive() const { return Live() != nullptr; }
    // Active and not paused (for a tween inside a sequence: its sequence is).
    bool IsPlaying() const;
    // Seconds of one loop.
    float Duration() const;

    // The easing of each loop; the default is Ease::EaseOutQuad. Takes effect from the next update.
    Tween& SetEase(Ease ease);
    // A count of 1 or more, or ENDLESS; each loop restarts from the start values. Another count is
    // refused with an error on the platform log.
    Tween& SetLoops(std::int32_t loops);
    static constexpr std::int32_t ENDLESS = TweenNode::ENDLESS;
    // Called after every update that advanced it; replaces an earlier one.
    Tween& OnUpdate(std::function<void()> callback);
    // Called once, when its last loop ends (not when it is killed); replaces an earlier one.
    Tween& OnComplete(std::function<void()> callback);
    // It also lives by this object or component: once that is freed, it kills itself without
    // running another callback. Link a sequence whose callbacks use a component to that component.
    Tween& SetLink(TweenLink link);

    // Kept when its last loop ends, instead of ending: it stays active, paused at its end, until it
    // is restarted or killed (or its target or link goes), so that one tween can run again and
    // again without being made anew. Refused inside a sequence (keep the sequence).
    Tween& Keep();
    // Plays it again from the start of its first loop, from the engine's next update, its start
    // values (a sequence's tweens' too) taken anew from what its targets hold then, so that a punch
    // starts where its target stands now. Works on a kept tween that has finished and on one still
    // running (complete it first to have it end where it was going). Allocates nothing.
    Tween& Restart();

    // A tween is made playing. Play resumes a paused one at the engine's next update (not a kept one
    // that has finished: Restart that); Pause holds it where it is, at once.
    Tween& Play();
    Tween& Pause();
    // Stops it at once where it is: nothing of it runs again, OnComplete included; values stay.
    void Kill();
    // Runs what remains of its current loop at once (a tween gets its final value; a sequence runs
    // its remaining tweens to their ends and its remaining callbacks, in order), then OnComplete, and
    // ends it; later loops are skipped. Asked from inside its own callbacks, it takes effect as soon
    // as that callback returns.
    void Complete();

    // `co_await tween` in a routine: resumes in the routine step after it ends (completed or killed);
    // at once in the next step when it is already inactive.
    Signal::Awaiter operator co_await() const;

    bool operator==(const Tween& other) const { return _node == other._node; }

protected:
    explicit Tween(TweenNode& node) : _node(&node) {}
    // The node while active, else null.
    TweenNode* Live() const;
    // The node while active and top-level; else null, with an error naming `operation` for a
    // nested one.
    TweenNode* TopLevel(const char* operation) const;

private:
    friend class Sequence;
    friend Tween MakeTween(TweenNode& node);
    Ref<TweenNode> _node;
};

// Wraps a node the engine has taken, for the tween makers.
inline Tween MakeTween(TweenNode& node) {
    return Tween(node);
}

}  // namespace engine
