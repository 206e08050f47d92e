#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace app {

// Something the bot sees on the water. World units; the raft stands at the origin, +Z ahead.
struct Sighting {
    enum class Kind : std::uint8_t { Board, Cup, Shark };

    Kind kind = Kind::Board;
    // Tells one thing from another across frames (a player follows it with the eyes); only compared.
    std::uintptr_t identity = 0;
    glm::vec3 position{0};
    // A shark with its fin above the water, which a hook can hit; always true for loot.
    bool surfaced = true;
};

// The on-screen joystick: its centre and full-deflection radius, in screen pixels (top-left origin).
struct StickView {
    glm::vec2 centre{0};
    float radius = 0;
};

// What the bot sees in one frame: what a player sees on the screen, nothing of the game's insides.
struct BotView {
    std::vector<Sighting> sightings;
    // The level runs and the joystick takes the finger.
    std::optional<StickView> stick;
    // The centre of the play button of the start, win or lose window, while one can be pressed.
    std::optional<glm::vec2> playButton;
    // The hook's position while it is out (thrown and not yet back on the raft).
    std::optional<glm::vec3> hook;
    // The aim marker's length, world units, while it is shown.
    std::optional<float> marker;
    // Raft segments standing.
    std::int32_t segments = 0;
};

}  // namespace app
