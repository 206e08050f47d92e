#pragma once

#include <cstdint>

namespace app {

// How well the bot plays, as a casual player would: slow or quick to react, throws that stray more
// the farther they go, now and then a throw let go too soon, and a wandering eye that goes after
// loot while a shark bites. Seconds, degrees and world units.
struct BotSkill {
    // Frames between a play button appearing and the bot pressing it.
    std::int32_t buttonReactionFrames = 18;
    // Mean time between the hook being back (or a target showing up) and the next press; each wait
    // is drawn from 60 % to 140 % of it.
    float reactionSeconds = 0;
    // Spread (standard deviation) of a throw's direction: a base plus so much per unit of distance.
    float aimSpreadDegrees = 0, aimSpreadDegreesPerUnit = 0;
    // Spread of a throw's length, as a share of its distance.
    float lengthSpreadShare = 0;
    // Chance that a throw slips out of the finger early, at 40 % to 90 % of the length it wanted.
    float slipChance = 0;
    // Chance that, with a shark biting, the bot goes for loot anyway.
    float distractionChance = 0;
    // How far it drags the joystick, as a share of the full deflection.
    float dragDepth = 0.8f;
};

// The skill of a typical casual player on the scale of SkillAt.
inline constexpr float TYPICAL_SKILL = 0.5f;

// The skill at `level`, 0 (a beginner) to 1 (an expert who rarely misses); clamped to 0..1.
BotSkill SkillAt(float level);

}  // namespace app
