/*
 * Guards the building of a timeline: each call asks Building for a live node that has not run,
 * checks its argument, then hands the work to SequenceNode. A refusal logs an error and leaves the
 * timeline as it was, while an inactive handle is passed over silently. Either way the same handle
 * comes back, so a chain of calls carries on.
 */
#include "engine/tween/Sequence.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenEngine.h"
#include "support/log/PlatformLog.h"

namespace engine {

Sequence Sequence::Create() {
    return Sequence(TweenEngine::Current().Add(std::make_unique<SequenceNode>()));
}

SequenceNode* Sequence::Building(const char* operation) const {
    TweenNode* node = Live();
    if (!node) return nullptr;
    if (node->ran) {
        support::PlatformLog::Error(fmt::format(
            "Sequence.{} refused: the sequence has already run; build it before it starts", operation));
        return nullptr;
    }
    // Create is what gives a Sequence its node, and it adds a SequenceNode, so the downcast holds.
    return static_cast<SequenceNode*>(node);
}

Sequence& Sequence::Insert(Tween tween, bool join) {
    const char* operation = join ? "Join" : "Append";
    SequenceNode* sequence = Building(operation);
    TweenNode* child = tween.Live();
    if (!sequence || !child) return *this;
    const char* problem = nullptr;
    // The last test also covers indirect cycles: with B already inside A, B.Append(A) finds A at
    // the root of B and is refused.
    if (child->parent)
        problem = "the tween is in a sequence already";
    else if (child->ran || child->kept)
        problem = "the tween has already run or is kept";
    else if (child->loops == TweenNode::ENDLESS)
        problem = "the tween loops endlessly";
    else if (child == sequence || &sequence->Root() == child)
        problem = "a sequence cannot hold itself";
    if (problem) {
        support::PlatformLog::Error(fmt::format("Sequence.{} refused: {}", operation, problem));
        return *this;
    }
    if (join)
        sequence->Join(*child);
    else
        sequence->Append(*child);
    return *this;
}

Sequence& Sequence::Append(Tween tween) {
    return Insert(tween, false);
}

Sequence& Sequence::Join(Tween tween) {
    return Insert(tween, true);
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceNode* sequence = Building("AppendCallback")) {
        if (callback)
            sequence->AppendCallback(std::move(callback));
        else
            support::PlatformLog::Error("Sequence.AppendCallback refused: the callback is empty");
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    SequenceNode* sequence = Building("AppendInterval");
    if (!sequence) return *this;
    // NaN compares false with 0, so the sign test alone would let it into the duration and the
    // start times of later items.
    if (!std::isfinite(seconds) || seconds < 0) {
        support::PlatformLog::Error(fmt::format(
            "Sequence.AppendInterval({}) refused: give a finite number of seconds >= 0", seconds));
        return *this;
    }
    sequence->AppendInterval(seconds);
    return *this;
}

}  // namespace engine
