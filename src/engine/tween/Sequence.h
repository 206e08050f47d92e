#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceNode;

// A handle to a sequence: a timeline of tweens, callbacks and intervals that runs as one tween (see
// Tween for what every handle does). Build it before it first runs: Append, Join, AppendCallback and
// AppendInterval on a sequence that has already run, and appending a tween that has already run,
// is inside a sequence or loops endlessly, are refused with an error on the platform log (a refused
// tween stays on its own). A sequence is not eased.
//
// Callbacks and tweens run in the order they were added, each when the sequence's time reaches its
// start; a frame that passes one still runs it (a tween gets its final value). A callback that kills
// its own sequence stops it there: nothing after it runs.
class Sequence : public Tween {
public:
    // An empty, playing sequence; it begins at the tween engine's next update.
    static Sequence Create();

    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(Tween tween);
    // At the start of the item added last (a tween, callback or interval).
    Sequence& Join(Tween tween);
    Sequence& AppendCallback(std::function<void()> callback);
    // Seconds of nothing at the end of the timeline; a negative or non-finite length is refused.
    Sequence& AppendInterval(float seconds);

    Sequence& SetLoops(std::int32_t loops) {
        Tween::SetLoops(loops);
        return *this;
    }
    Sequence& OnUpdate(std::function<void()> callback) {
        Tween::OnUpdate(std::move(callback));
        return *this;
    }
    Sequence& OnComplete(std::function<void()> callback) {
        Tween::OnComplete(std::move(callback));
        return *this;
    }
    Sequence& SetLink(TweenLink link) {
        Tween::SetLink(link);
        return *this;
    }
    Sequence& Keep() {
        Tween::Keep();
        return *this;
    }
    Sequence& Restart() {
        Tween::Restart();
        return *this;
    }
    Sequence& Play() {
        Tween::Play();
        return *this;
    }
    Sequence& Pause() {
        Tween::Pause();
        return *this;
    }
    Tween& SetEase(Ease) = delete;

private:
    explicit Sequence(TweenNode& node) : Tween(node) {}
    SequenceNode* Building(const char* operation) const;
    Sequence& Insert(Tween tween, bool join);
};

}  // namespace engine
