/*
 * Derives the bot's habits from one number by blending linearly between a beginner's and an
 * expert's values; dragDepth keeps its default.
 */
#include "app/autoplay/BotSkill.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace app {

BotSkill SkillAt(float level) {
    const float s = std::clamp(level, 0.0f, 1.0f);
    BotSkill skill;
    // Rounded to whole frames: level 0.5 gives 25.
    skill.buttonReactionFrames = static_cast<std::int32_t>(std::lround(glm::mix(40.0f, 10.0f, s)));
    skill.reactionSeconds = glm::mix(0.9f, 0.15f, s);
    skill.aimSpreadDegrees = glm::mix(5.0f, 0.5f, s);
    skill.aimSpreadDegreesPerUnit = glm::mix(1.2f, 0.2f, s);
    skill.lengthSpreadShare = glm::mix(0.25f, 0.04f, s);
    skill.slipChance = glm::mix(0.2f, 0.02f, s);
    skill.distractionChance = glm::mix(0.6f, 0.05f, s);
    return skill;
}

}  // namespace app
