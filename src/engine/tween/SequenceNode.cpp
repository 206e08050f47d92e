/*
 * Plays a timeline by walking its items in start order: GotoInLoop begins at the first pending
 * item, gives each due child its local time, calls due callbacks, and stops at the first item
 * still ahead. RewindLoop and RearmChildren clear the done marks so that the walk can begin again.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>

namespace engine {

// Append 1 s, Join 2 s, Append 1 s start at 0, 0 and 2, as duration keeps the latest end.
void SequenceNode::Insert(TweenNode& child, float start) {
    child.parent = this;
    _items.push_back({start, &child, {}, false});
    _lastStart = start;
    duration = std::max(duration, start + child.TotalDuration());
}

void SequenceNode::AppendCallback(std::function<void()> callback) {
    _items.push_back({duration, nullptr, std::move(callback), false});
    _lastStart = duration;
}

void SequenceNode::AppendInterval(float seconds) {
    _lastStart = duration;
    duration += seconds;
}

void SequenceNode::GotoInLoop(float time, bool loopEnd) {
    for (std::size_t i = _firstPending; i < _items.size(); ++i) {
        Item& item = _items[i];
        if (!loopEnd && item.start > time) break;
        // A short joined tween can finish before a longer one added earlier, leaving done items
        // beyond _firstPending.
        if (item.done) continue;
        if (item.child) {
            TweenNode& child = *item.child;
            if (!child.Alive()) child.dead = true;
            if (!child.dead) {
                if (loopEnd)
                    child.RunToEnd();
                else
                    child.RunTo(time - item.start);
            }
            item.done = child.dead || child.finished;
        } else {
            item.done = true;
            item.callback();
        }
        // The item just run may have killed this sequence, and later items must not follow.
        if (Stopped()) return;
        while (_firstPending < _items.size() && _items[_firstPending].done) ++_firstPending;
    }
}

void SequenceNode::RewindLoop() {
    // Latest first, so that where several items set one value the earliest start value stays.
    for (std::size_t i = _items.size(); i-- > 0;) {
        Item& item = _items[i];
        item.done = false;
        if (item.child && !item.child->dead) item.child->Reset();
    }
    _firstPending = 0;
}

void SequenceNode::RearmChildren() {
    for (Item& item : _items) {
        item.done = false;
        if (item.child && !item.child->dead) item.child->Rearm();
    }
    _firstPending = 0;
}

void SequenceNode::EndChildren() {
    for (Item& item : _items)
        if (item.child) item.child->End();
}

}  // namespace engine
