#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

// A timeline of tweens and callbacks. Items keep the order they were added in, which is also the
// order of their start times (Append and callbacks go at the end, Join at the start of the item
// added last), so one walk in that order runs them as time reaches them. A frame that passes a
// whole item still runs it: a tween gets its final value, a callback runs. A sequence is not eased.
class SequenceNode final : public TweenNode {
public:
    SequenceNode() { ease = Ease::Linear; }

    // Takes the (top-level, not yet started) child over; its loops must be finite.
    void Append(TweenNode& child) { Insert(child, duration); }
    void Join(TweenNode& child) { Insert(child, _lastStart); }
    void AppendCallback(std::function<void()> callback);
    void AppendInterval(float seconds);

protected:
    void GotoInLoop(float time, bool loopEnd) override;
    void RewindLoop() override;
    void EndChildren() override;
    void RearmChildren() override;

private:
    struct Item {
        float start = 0;
        TweenNode* child = nullptr;  // owned by the engine; ended with this sequence
        std::function<void()> callback;
        bool done = false;  // in the current loop
    };

    void Insert(TweenNode& child, float start);

    std::vector<Item> _items;
    std::size_t _firstPending = 0;  // every item before it is done in the current loop
    float _lastStart = 0;
};

}  // namespace engine
