#pragma once

#include <cstdint>
#include <string>

#include <CLI/CLI.hpp>

#include "app/autoplay/BotSkill.h"

namespace app {

// The bot's command-line options.
struct AutoplayOptions {
    // Play `levels` levels with the bot and print one JSON line per level and a summary.
    bool autoplay = false;
    std::int32_t levels = 3;
    // Write the run's input to this file; play a written run back from this one.
    std::string record;
    std::string replay;
    // Play every level of the catalogue `runs` times from a fresh progress record and print each
    // level's win rate and mean coins.
    bool balance = false;
    std::int32_t runs = 50;
    // How well the bot plays, 0 (a beginner) to 1 (an expert): SkillAt.
    float botSkill = TYPICAL_SKILL;
};

// Adds --autoplay, --levels N, --record FILE, --replay FILE, --balance, --runs N and --bot-skill S.
void AddAutoplayOptions(CLI::App& cli, AutoplayOptions& options);

}  // namespace app
