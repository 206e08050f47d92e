#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/tween/Punch.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenValues.h"

namespace engine {

// Tweens a value read and written through a getter and a setter, from the value it has when the
// tween first runs to `to`.
template <class T>
class ValueNode final : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueNode(Getter get, Setter set, const T& to) : _get(std::move(get)), _set(std::move(set)), _to(to) {}

protected:
    void Startup() override {
        if (CheckAlive()) _from = _get();
    }
    void GotoInLoop(float time, bool loopEnd) override {
        if (!CheckAlive()) return;
        _set(loopEnd ? _to : TweenLerp(_from, _to, Easing::Evaluate(ease, time / duration)));
    }
    void RewindLoop() override {
        if (CheckAlive()) _set(_from);
    }

private:
    Getter _get;
    Setter _set;
    T _from{};
    T _to;
};

// Punches a value away from the value it has when the tween first runs and back (see PunchWave);
// every loop ends exactly on that start value.
template <class T>
class PunchNode final : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PunchNode(Getter get, Setter set, const T& punch, std::int32_t vibrato, float elasticity, bool snapping)
        : _get(std::move(get)),
          _set(std::move(set)),
          _punch(punch),
          _vibrato(vibrato),
          _elasticity(elasticity),
          _snapping(snapping) {}

protected:
    void Startup() override {
        if (CheckAlive()) _from = _get();
    }
    void GotoInLoop(float time, bool loopEnd) override {
        if (!CheckAlive()) return;
        if (loopEnd) {
            _set(_from);
            return;
        }
        const T value =
            _from + _punch * PunchWave(Easing::Evaluate(ease, time / duration), _vibrato, _elasticity);
        _set(_snapping ? TweenRound(value) : value);
    }
    void RewindLoop() override {
        if (CheckAlive()) _set(_from);
    }

private:
    Getter _get;
    Setter _set;
    T _punch;
    std::int32_t _vibrato;
    float _elasticity;
    bool _snapping;
    T _from{};
};

}  // namespace engine
