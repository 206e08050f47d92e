#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/autoplay/BotView.h"

namespace app {

// A sighting followed across frames, with its velocity estimated from its last two positions.
struct Track {
    Sighting sighting;
    glm::vec3 velocity{0};
};

// Follows sightings from frame to frame by identity. Tracks come out in the order of the latest
// sightings, so a run repeats exactly.
class Tracker {
public:
    // Replaces the tracks with `sightings`, seen `seconds` after the previous call (the velocity of
    // a sighting seen for the first time, or with `seconds` 0, is zero).
    void See(const std::vector<Sighting>& sightings, float seconds);
    const std::vector<Track>& Tracks() const { return _tracks; }

private:
    std::vector<Track> _tracks, _previous;
};

// What the bot has learnt of its throws, in world units and seconds.
struct AimSkill {
    // The longest aim marker seen so far: how far a throw reaches.
    float reach = 6;
    // How long the hook takes to fly out.
    float flightSeconds = 0.6f;
};

// Where to throw: the point to aim at and the marker length at which to let go.
struct AimPlan {
    glm::vec3 point{0};
    float length = 0;
    // Set when the plan goes for a shark.
    bool shark = false;
    // The identity of the sighting it goes for.
    std::uintptr_t target = 0;
};

// The hook catches what comes within this distance of it on its way out.
inline constexpr float HOOK_CATCH_DISTANCE = 1.5f;

// The most valuable throw at the tracks: each thing is led by its velocity over the hook's flight;
// a surfaced shark is worth most (more so with few segments left), then a board, then a cup, less
// the farther it is, more for every other catchable thing near the same line. Things out of reach,
// under water or at the raft's centre are passed over; nothing when nothing is left.
std::optional<AimPlan> ChooseThrow(const std::vector<Track>& tracks, const AimSkill& skill,
                                   std::int32_t segments);

// The throw at one track, led by its velocity over the hook's flight; nothing when it is under
// water, out of reach or at the raft's centre.
std::optional<AimPlan> ThrowAt(const Track& track, const AimSkill& skill);

// The joystick deflection (x right, y up, unit length) that aims at the world point: the aim points
// away from the drag, the joystick's x to world x and its y to world z. Zero for a point straight
// above or below the raft's centre.
glm::vec2 DeflectionToward(const glm::vec3& point);

// The screen point (pixels, top-left origin, y down) a finger drags to for `deflection`, `depth`
// of the way (0..1) to the joystick's full reach.
glm::vec2 DragPoint(const StickView& stick, const glm::vec2& deflection, float depth);

}  // namespace app
