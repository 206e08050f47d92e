#include "app/autoplay/Bot.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace app {
namespace {

// Where a press starts: near the joystick's centre, already leaning the way of the drag, so that
// the first aim already has a direction.
constexpr float PRESS_DEPTH = 0.25f;

glm::vec2 Rotate(glm::vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

Bot::Bot(std::uint32_t seed, BotSkill skill) : _skill(skill), _random(seed) {}

void Bot::Touch(InputSink& input, engine::InputPhase phase, glm::vec2 at) {
    _fingerAt = at;
    input.Push({engine::InputSource::Touch, phase, DEVICE, FINGER, at});
}

void Bot::Step(const BotView& view, float seconds, InputSink& input) {
    _tracker.See(view.sightings, seconds);
    WatchHook(view, seconds);
    if (view.playButton) {
        PressButton(view, input);
        return;
    }
    _buttonFrames = 0;
    if (_phase == Phase::Clicking) {
        // The button went while pressed: lift the finger where it is.
        Touch(input, engine::InputPhase::Up, _fingerAt);
        _phase = Phase::Idle;
    }
    if (!view.stick) {
        if (_phase == Phase::Holding) Release(input, false);
        return;
    }
    if (_phase == Phase::Holding) {
        Hold(view, input);
        return;
    }
    if (_waitFrames > 0) {
        --_waitFrames;
        return;
    }
    if (view.hook) return;
    if (const auto plan = ChooseThrow(_tracker.Tracks(), _aim, view.segments)) StartThrow(*view.stick, *plan, input);
}

void Bot::PressButton(const BotView& view, InputSink& input) {
    if (_phase == Phase::Holding) Release(input, false);
    if (_phase == Phase::Clicking) {
        Touch(input, engine::InputPhase::Up, *view.playButton);
        _phase = Phase::Idle;
        _buttonFrames = -BUTTON_RETRY_FRAMES;
        return;
    }
    if (++_buttonFrames < _skill.reactionFrames) return;
    Touch(input, engine::InputPhase::Down, *view.playButton);
    _phase = Phase::Clicking;
}

void Bot::StartThrow(const StickView& stick, const AimPlan& plan, InputSink& input) {
    std::normal_distribution<float> angle(0, glm::radians(_skill.aimSpreadDegrees));
    std::normal_distribution<float> length(0, _skill.lengthSpread);
    _spreadRadians = angle(_random);
    _lengthError = length(_random);
    _phase = Phase::Holding;
    _holdFrames = _stallFrames = 0;
    _lastMarker = -1;
    Touch(input, engine::InputPhase::Down, DragPoint(stick, Aim(plan), PRESS_DEPTH));
}

glm::vec2 Bot::Aim(const AimPlan& plan) const { return Rotate(DeflectionToward(plan.point), _spreadRadians); }

void Bot::Hold(const BotView& view, InputSink& input) {
    const auto plan = ChooseThrow(_tracker.Tracks(), _aim, view.segments);
    if (!plan) {
        // Nothing left to throw at: back to the centre, where letting go throws nothing.
        Touch(input, engine::InputPhase::Move, view.stick->centre);
        Release(input, false);
        return;
    }
    const glm::vec2 at = DragPoint(*view.stick, Aim(*plan), _skill.dragDepth);
    if (at != _fingerAt) Touch(input, engine::InputPhase::Move, at);
    ++_holdFrames;
    if (view.marker) {
        _stallFrames = *view.marker <= _lastMarker ? _stallFrames + 1 : 0;
        _lastMarker = *view.marker;
        if (_stallFrames >= STALL_FRAMES) {
            _aim.reach = *view.marker;
            Release(input, true);
            return;
        }
        if (*view.marker >= plan->length + _lengthError) {
            Release(input, true);
            return;
        }
    }
    if (_holdFrames >= MAX_HOLD_FRAMES) Release(input, true);
}

void Bot::Release(InputSink& input, bool throwing) {
    Touch(input, engine::InputPhase::Up, _fingerAt);
    _phase = Phase::Idle;
    _waitFrames = AFTER_THROW_FRAMES;
    if (!throwing) return;
    ++_throws;
    _timingFlight = true;
    _sinceRelease = 0;
    _farthestHook = 0;
}

void Bot::WatchHook(const BotView& view, float seconds) {
    if (!_timingFlight) return;
    _sinceRelease += seconds;
    if (!view.hook) {
        // Back already (or never thrown) before it was seen to turn: nothing learnt from this one.
        if (_farthestHook > 0) _timingFlight = false;
        return;
    }
    const float distance = glm::length(glm::vec2(view.hook->x, view.hook->z));
    if (distance + 1e-3f < _farthestHook) {
        _aim.flightSeconds = _sinceRelease - seconds;
        _timingFlight = false;
        return;
    }
    _farthestHook = std::max(_farthestHook, distance);
}

}  // namespace app
