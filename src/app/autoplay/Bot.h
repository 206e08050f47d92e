#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "app/autoplay/AimPlanner.h"
#include "app/autoplay/BotSkill.h"
#include "app/autoplay/BotView.h"
#include "app/replay/InputSink.h"
#include "support/random/Random.h"

namespace app {

// The autoplay bot: a player's stand-in that sees what a player sees (BotView) and plays through
// touches only, one finger: it presses the play buttons of the level windows, and on the water it
// picks one target (ChooseThrow; now and then loot while a shark bites, as its skill says), takes its
// reaction time, presses the joystick, drags away from the target with an aim error that grows with
// the distance, holds while the aim marker grows and lets go when the marker reaches the target (give
// or take its length error, or early when the throw slips), then waits for the hook to come back. It
// keeps its eyes on that one target until it throws; a target that goes meanwhile cancels the throw.
// It learns how far a throw reaches from the marker and how long the hook flies from watching it. Its
// randomness is its own (seeded), never the game's, so the game's random stream is the same whether
// the bot or a replay plays.
class Bot {
public:
    static constexpr std::int64_t DEVICE = 1, FINGER = 1;
    // A hold never lasts longer than this.
    static constexpr std::int32_t MAX_HOLD_FRAMES = 240;
    // Frames it waits after a release before it presses again, so that the throw is under way.
    static constexpr std::int32_t AFTER_THROW_FRAMES = 8;
    // Frames it waits before pressing a play button again that is still there.
    static constexpr std::int32_t BUTTON_RETRY_FRAMES = 120;
    // Frames the marker must stand still to count as fully grown.
    static constexpr std::int32_t STALL_FRAMES = 3;

    explicit Bot(std::uint32_t seed, BotSkill skill = SkillAt(TYPICAL_SKILL));

    // Looks at one frame's view, `seconds` after the previous one, and pushes this frame's touches.
    void Step(const BotView& view, float seconds, InputSink& input);

    const AimSkill& Learnt() const { return _aim; }
    std::int32_t Throws() const { return _throws; }

private:
    enum class Phase { Idle, Reacting, Holding, Clicking };

    void Touch(InputSink& input, engine::InputPhase phase, glm::vec2 at);
    void PressButton(const BotView& view, InputSink& input);
    void Pick(const BotView& view);
    void React(const BotView& view, float seconds, InputSink& input);
    void StartThrow(const StickView& stick, const AimPlan& plan, InputSink& input);
    void Hold(const BotView& view, InputSink& input);
    void Release(InputSink& input, bool throwing);
    void WatchHook(const BotView& view, float seconds);
    // The throw at the target it has its eyes on, while that can still be thrown at.
    std::optional<AimPlan> PlanForTarget() const;
    glm::vec2 Aim(const AimPlan& plan) const;
    bool Chance(float probability);

    BotSkill _skill;
    AimSkill _aim;
    support::RandomSequence _random;
    Tracker _tracker;
    Phase _phase = Phase::Idle;
    glm::vec2 _fingerAt{0};
    std::int32_t _buttonFrames = 0;
    std::int32_t _holdFrames = 0, _stallFrames = 0, _waitFrames = 0;
    // The one thing it watches from the pick to the throw, and the time left before it reacts.
    std::uintptr_t _target = 0;
    float _reactSeconds = 0;
    float _lastMarker = -1;
    float _spreadRadians = 0, _lengthError = 0;
    // Set when the throw slips early: the share of the wanted length it is let go at.
    float _slipShare = 1;
    // From a release until the hook is seen turning back.
    bool _timingFlight = false;
    float _sinceRelease = 0, _farthestHook = 0;
    std::int32_t _throws = 0;
};

}  // namespace app
