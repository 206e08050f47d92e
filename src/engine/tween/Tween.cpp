/*
 * Turns calls on a handle into changes to its node. Live filters out empty references and ended
 * nodes, and TopLevel also refuses nested tweens, for the calls that belong to the enclosing
 * sequence. Most setters just write a field that the node's later updates use, while Play and
 * Restart also ask TweenEngine which update to begin from.
 */
#include "engine/tween/Tween.h"

#include <fmt/format.h>

#include "engine/tween/TweenEngine.h"
#include "support/log/PlatformLog.h"

namespace engine {

TweenNode* Tween::Live() const {
    TweenNode* node = _node.Get();
    // A node can still exist after it has ended, so a valid reference alone does not make the
    // tween active.
    return node && !node->ended ? node : nullptr;
}

TweenNode* Tween::TopLevel(const char* operation) const {
    TweenNode* node = Live();
    if (node && node->parent) {
        support::PlatformLog::Error(fmt::format(
            "Tween.{} refused: the tween is inside a sequence; call it on the sequence", operation));
        return nullptr;
    }
    return node;
}

bool Tween::IsPlaying() const {
    const TweenNode* node = Live();
    if (!node) return false;
    while (node->parent) node = node->parent;
    // Pause and Play are refused on nested tweens, so the outermost sequence's flag speaks for the
    // whole chain.
    return node->playing;
}

float Tween::Duration() const {
    const TweenNode* node = Live();
    return node ? node->duration : 0;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenNode* node = Live()) node->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(std::int32_t loops) {
    // A nested tween's total length went into the sequence's duration when it was added, so a new
    // loop count would no longer fit that timeline.
    TweenNode* node = TopLevel("SetLoops");
    if (!node) return *this;
    if (loops < 1 && loops != ENDLESS) {
        support::PlatformLog::Error(
            fmt::format("Tween.SetLoops({}) refused: give 1 or more, or ENDLESS ({})", loops, ENDLESS));
        return *this;
    }
    node->loops = loops;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenNode* node = Live()) node->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenNode* node = Live()) node->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetLink(TweenLink link) {
    if (TweenNode* node = Live()) node->link = link;
    return *this;
}

Tween& Tween::Keep() {
    if (TweenNode* node = TopLevel("Keep")) node->kept = true;
    return *this;
}

Tween& Tween::Restart() {
    if (TweenNode* node = TopLevel("Restart")) node->Restart(TweenEngine::Current().NextUpdate());
    return *this;
}

Tween& Tween::Play() {
    // A tween that is already playing is left alone, so repeated calls do not push its
    // playableFrom later.
    TweenNode* node = TopLevel("Play");
    // A kept tween that has finished stays at its end until it is restarted.
    if (node && !node->playing && !node->finished) {
        node->playing = true;
        node->playableFrom = TweenEngine::Current().NextUpdate();
    }
    return *this;
}

Tween& Tween::Pause() {
    if (TweenNode* node = TopLevel("Pause")) node->playing = false;
    return *this;
}

void Tween::Kill() {
    if (TweenNode* node = TopLevel("Kill")) node->End();
}

void Tween::Complete() {
    if (TweenNode* node = TopLevel("Complete")) node->Complete();
}

Signal::Awaiter Tween::operator co_await() const {
    if (TweenNode* node = Live()) return node->EndSignal().operator co_await();
    // Firing a fresh signal before it is awaited spares the routine a wait that nothing would end.
    Signal ended;
    ended.Fire();
    return ended.operator co_await();
}

}  // namespace engine
