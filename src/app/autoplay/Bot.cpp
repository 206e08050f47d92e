/*
 * Plays the game through one simulated finger, as a small state machine advanced once per frame by
 * Step. A throw goes from Idle to Reacting (Pick), to Holding (StartThrow) and back to Idle
 * (Release); Clicking covers the press of a window's button. The tracker supplies the targets,
 * while the skill and the seeded random sequence supply the errors. WatchHook and Hold feed what
 * they measure back into _aim, which later plans use. Every touch goes through Touch, so _fingerAt
 * stays the finger's last position.
 */
#include "app/autoplay/Bot.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace app {
namespace {

// Where a press starts: near the joystick's centre, already leaning the way of the drag, so that
// the first aim already has a direction.
constexpr float PRESS_DEPTH = 0.25f;
// A reaction takes this share of the skill's mean time, drawn uniformly.
constexpr float REACTION_LOW = 0.6f, REACTION_HIGH = 1.4f;
// A slipping throw is let go at this share of the length it wanted, drawn uniformly.
constexpr float SLIP_LOW = 0.4f, SLIP_HIGH = 0.9f;

// Turns x towards y for a positive angle: (1, 0) by a quarter turn becomes (0, 1).
glm::vec2 Rotate(glm::vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

bool SharkBiting(const std::vector<Track>& tracks) {
    return std::any_of(tracks.begin(), tracks.end(), [](const Track& track) {
        return track.sighting.kind == Sighting::Kind::Shark && track.sighting.surfaced;
    });
}

std::vector<Track> LootOnly(const std::vector<Track>& tracks) {
    std::vector<Track> loot;
    std::copy_if(tracks.begin(), tracks.end(), std::back_inserter(loot),
                 [](const Track& track) { return track.sighting.kind != Sighting::Kind::Shark; });
    return loot;
}

}  // namespace

Bot::Bot(std::uint32_t seed, BotSkill skill) : _skill(skill), _random(seed) {}

// The remembered position lets a later Up land where the finger is, and lets Hold leave out moves
// that go nowhere.
void Bot::Touch(InputSink& input, engine::InputPhase phase, glm::vec2 at) {
    _fingerAt = at;
    input.Push({engine::InputSource::Touch, phase, DEVICE, FINGER, at});
}

// Certain outcomes draw no random number, so a probability moved to or from 0 or 1 shifts all the
// draws after it for the same seed.
bool Bot::Chance(float probability) {
    return probability >= 1 || (probability > 0 && _random.Value() < probability);
}

void Bot::Step(const BotView& view, float seconds, InputSink& input) {
    // Tracking and hook timing come before any early return, so they get every frame's seconds
    // even while a window is up or the bot waits.
    _tracker.See(view.sightings, seconds);
    WatchHook(view, seconds);
    if (view.playButton) {
        PressButton(view, input);
        return;
    }
    // With no button in view the count starts over, which also cancels a pending retry delay: the
    // next window's button gets the normal reaction time.
    _buttonFrames = 0;
    if (_phase == Phase::Clicking) {
        // The button went while pressed: lift the finger where it is.
        Touch(input, engine::InputPhase::Up, _fingerAt);
        _phase = Phase::Idle;
    }
    // Without a joystick there is nothing to aim with; a held finger is lifted, but this counts
    // neither as a throw nor as a flight to time.
    if (!view.stick) {
        if (_phase == Phase::Holding) Release(input, false);
        _phase = Phase::Idle;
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
    // One throw at a time: no new target is picked while the hook is out. The wait above bridges
    // the frames after a release in which the hook may not show yet.
    if (view.hook) return;
    if (_phase == Phase::Idle) Pick(view);
    // The frame of the pick counts towards the reaction.
    if (_phase == Phase::Reacting) React(view, seconds, input);
}

// A click spans two frames, Down and then Up. With buttonReactionFrames at 18, Down comes on the
// 18th frame the button is seen and Up on the 19th; the count then restarts at -120, so a button
// that stays is pressed again 138 frames later.
void Bot::PressButton(const BotView& view, InputSink& input) {
    if (_phase == Phase::Holding) Release(input, false);
    if (_phase == Phase::Clicking) {
        Touch(input, engine::InputPhase::Up, *view.playButton);
        _phase = Phase::Idle;
        _buttonFrames = -BUTTON_RETRY_FRAMES;
        return;
    }
    _phase = Phase::Idle;
    if (++_buttonFrames < _skill.buttonReactionFrames) return;
    Touch(input, engine::InputPhase::Down, *view.playButton);
    _phase = Phase::Clicking;
}

void Bot::Pick(const BotView& view) {
    const std::vector<Track>& tracks = _tracker.Tracks();
    std::optional<AimPlan> plan;
    // The distraction is drawn only while a shark bites, and anew at each pick. If no loot can be
    // thrown at, the plan falls back to all tracks, the shark included.
    if (SharkBiting(tracks) && Chance(_skill.distractionChance))
        plan = ChooseThrow(LootOnly(tracks), _aim, view.segments);
    if (!plan) plan = ChooseThrow(tracks, _aim, view.segments);
    if (!plan) return;
    _target = plan->target;
    _phase = Phase::Reacting;
    _reactSeconds = _skill.reactionSeconds * _random.Range(REACTION_LOW, REACTION_HIGH);
}

// Plans again on each frame of the wait, so the press uses the target's latest track and not the
// one from the pick. Step has already made sure that view.stick is set.
void Bot::React(const BotView& view, float seconds, InputSink& input) {
    const auto plan = PlanForTarget();
    if (!plan) {
        // Gone, sunk or out of reach before the bot got to it: it looks again next frame.
        _phase = Phase::Idle;
        return;
    }
    _reactSeconds -= seconds;
    if (_reactSeconds > 0) return;
    StartThrow(*view.stick, *plan, input);
}

std::optional<AimPlan> Bot::PlanForTarget() const {
    const std::vector<Track>& tracks = _tracker.Tracks();
    const auto track = std::find_if(tracks.begin(), tracks.end(),
                                    [&](const Track& seen) { return seen.sighting.identity == _target; });
    if (track == tracks.end()) return std::nullopt;
    return ThrowAt(*track, _aim);
}

// Draws this throw's errors once, so the aim stays off by the same amount throughout the hold
// instead of trembling. Distance is measured on the water from the raft at the origin: a base
// spread of 2 degrees plus 0.5 per unit gives 7 degrees at 10 units.
void Bot::StartThrow(const StickView& stick, const AimPlan& plan, InputSink& input) {
    const float distance = glm::length(glm::vec2(plan.point.x, plan.point.z));
    const float spreadDegrees = _skill.aimSpreadDegrees + _skill.aimSpreadDegreesPerUnit * distance;
    _spreadRadians = spreadDegrees > 0 ? _random.Normal(0, glm::radians(spreadDegrees)) : 0;
    const float lengthSpread = _skill.lengthSpreadShare * distance;
    _lengthError = lengthSpread > 0 ? _random.Normal(0, lengthSpread) : 0;
    _slipShare = Chance(_skill.slipChance) ? _random.Range(SLIP_LOW, SLIP_HIGH) : 1;
    _phase = Phase::Holding;
    _holdFrames = _stallFrames = 0;
    // Below any real length, so that a first marker of length 0 counts as growth, not as a stall.
    _lastMarker = -1;
    Touch(input, engine::InputPhase::Down, DragPoint(stick, Aim(plan), PRESS_DEPTH));
}

glm::vec2 Bot::Aim(const AimPlan& plan) const {
    return Rotate(DeflectionToward(plan.point), _spreadRadians);
}

void Bot::Hold(const BotView& view, InputSink& input) {
    const auto plan = PlanForTarget();
    if (!plan) {
        // Its target went: back to the centre, where letting go throws nothing.
        Touch(input, engine::InputPhase::Move, view.stick->centre);
        Release(input, false);
        return;
    }
    const glm::vec2 at = DragPoint(*view.stick, Aim(*plan), _skill.dragDepth);
    if (at != _fingerAt) Touch(input, engine::InputPhase::Move, at);
    ++_holdFrames;
    if (view.marker) {
        // A marker reading 4, 5, 5, 5, 5 brings the stall count to 3 on the last frame. The marker
        // is then taken as fully grown, and its length becomes the reach that later plans reckon
        // with.
        _stallFrames = *view.marker <= _lastMarker ? _stallFrames + 1 : 0;
        _lastMarker = *view.marker;
        if (_stallFrames >= STALL_FRAMES) {
            _aim.reach = *view.marker;
            Release(input, true);
            return;
        }
        // A planned length of 10 with an error of 0.5 lets go at 10.5, or at 6.3 when the throw
        // slips at a share of 0.6.
        if (*view.marker >= (plan->length + _lengthError) * _slipShare) {
            Release(input, true);
            return;
        }
    }
    // Ends the hold even if no marker ever showed, so the bot cannot get stuck with its finger
    // down.
    if (_holdFrames >= MAX_HOLD_FRAMES) Release(input, true);
}

// Lifts the finger and starts the wait in either case; only a real throw is counted and starts the
// flight clock afresh.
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
    // Until the hook first shows, _farthestHook is 0 and the clock keeps running, so the delay
    // between release and launch is part of the measured time.
    if (!view.hook) {
        // Back already (or never thrown) before it was seen to turn: nothing learnt from this one.
        if (_farthestHook > 0) _timingFlight = false;
        return;
    }
    const float distance = glm::length(glm::vec2(view.hook->x, view.hook->z));
    // The hook has turned once it is nearer than its farthest point by more than a small rounding
    // margin. The turn lay on the frame before, hence one step less: distances 3, 6, 5.9 at steps
    // of 0.1 s give a flight of 0.2 s.
    if (distance + 1e-3f < _farthestHook) {
        _aim.flightSeconds = _sinceRelease - seconds;
        _timingFlight = false;
        return;
    }
    _farthestHook = std::max(_farthestHook, distance);
}

}  // namespace app
