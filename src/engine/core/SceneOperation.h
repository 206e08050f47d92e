#pragma once

#include <cstdint>

#include "engine/core/Signal.h"

namespace engine {

// The progress of one asynchronous scene load or unload, shared by the scene manager and the
// caller. Loading reports 0 when asked, 0.9 once loaded and waiting for activation, and 1 once
// activated. While AllowActivation is false a load holds at 0.9.
class SceneOperation {
public:
    enum class Kind : std::uint8_t { Load, Unload };

    Kind GetKind() const { return _kind; }
    std::int32_t BuildIndex() const { return _buildIndex; }
    // 0..1.
    float Progress() const { return _progress; }
    // Ended, successfully or not.
    bool IsDone() const { return _done; }
    // Ended without loading or unloading anything (unknown or unsuitable scene; the reason is on
    // the platform log).
    bool Failed() const { return _failed; }

    bool AllowActivation() const { return _allowActivation; }
    // Takes effect at the scene step of the next frame that starts.
    void SetAllowActivation(bool allow) { _allowActivation = allow; }

    // Fired when the operation ends; `co_await operation.Done()` waits for it.
    const Signal& Done() const { return _doneSignal; }

private:
    friend class SceneManager;
    SceneOperation(Kind kind, std::int32_t buildIndex, bool allowActivation)
        : _kind(kind), _buildIndex(buildIndex), _allowActivation(allowActivation) {}
    void Finish(bool failed);

    Kind _kind;
    std::int32_t _buildIndex;
    float _progress = 0;
    bool _done = false, _failed = false, _allowActivation;
    Signal _doneSignal;
};

}  // namespace engine
