#include "app/autoplay/AimPlanner.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace app {
namespace {

// Worth of a catch, before distance: a biting shark costs segments, a board builds them, a cup pays.
constexpr float SHARK_VALUE = 6, SHARK_VALUE_LOW_RAFT = 10, BOARD_VALUE = 3, CUP_VALUE = 2;
// Worth lost per world unit of distance: nearer things are surer catches.
constexpr float DISTANCE_COST = 0.15f;
// Worth gained for each other thing the same throw can catch on its way.
constexpr float ALONG_THE_WAY_VALUE = 1;
// A raft this small is nearly gone: its sharks come first.
constexpr std::int32_t LOW_RAFT_SEGMENTS = 2;
// The hook flies a little past the point, so that it meets the thing rather than stops short.
constexpr float OVERSHOOT = 0.4f;
constexpr float CENTRE_DISTANCE = 0.3f;

glm::vec2 Flat(const glm::vec3& point) {
    return {point.x, point.z};
}

// Where the track will be when the hook gets there, on the water's plane.
glm::vec2 Predicted(const Track& track, const AimSkill& skill) {
    return Flat(track.sighting.position + track.velocity * skill.flightSeconds);
}

float Value(const Sighting& sighting, std::int32_t segments) {
    switch (sighting.kind) {
        case Sighting::Kind::Shark:
            return segments <= LOW_RAFT_SEGMENTS ? SHARK_VALUE_LOW_RAFT : SHARK_VALUE;
        case Sighting::Kind::Board:
            return BOARD_VALUE;
        case Sighting::Kind::Cup:
            return CUP_VALUE;
    }
    return 0;
}

// Distance from point to the segment from the origin to end, on the water's plane.
float DistanceToPath(glm::vec2 point, glm::vec2 end) {
    const float length2 = glm::dot(end, end);
    const float t = length2 > 0 ? std::clamp(glm::dot(point, end) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(point - end * t);
}

}  // namespace

void Tracker::See(const std::vector<Sighting>& sightings, float seconds) {
    _previous.swap(_tracks);
    _tracks.clear();
    for (const Sighting& sighting : sightings) {
        Track track{sighting, glm::vec3(0)};
        if (seconds > 0) {
            const auto before = std::find_if(_previous.begin(), _previous.end(), [&](const Track& old) {
                return old.sighting.identity == sighting.identity;
            });
            if (before != _previous.end())
                track.velocity = (sighting.position - before->sighting.position) / seconds;
        }
        _tracks.push_back(track);
    }
}

std::optional<AimPlan> ThrowAt(const Track& track, const AimSkill& skill) {
    if (!track.sighting.surfaced) return std::nullopt;
    const glm::vec2 predicted = Predicted(track, skill);
    const float distance = glm::length(predicted);
    if (distance < CENTRE_DISTANCE || distance > skill.reach + HOOK_CATCH_DISTANCE) return std::nullopt;
    return AimPlan{glm::vec3(predicted.x, 0, predicted.y), std::min(distance + OVERSHOOT, skill.reach),
                   track.sighting.kind == Sighting::Kind::Shark, track.sighting.identity};
}

std::optional<AimPlan> ChooseThrow(const std::vector<Track>& tracks, const AimSkill& skill,
                                   std::int32_t segments) {
    std::vector<std::optional<AimPlan>> plans;
    plans.reserve(tracks.size());
    for (const Track& track : tracks) plans.push_back(ThrowAt(track, skill));

    std::optional<AimPlan> best;
    float bestScore = 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (!plans[i]) continue;
        const glm::vec2 end = Flat(plans[i]->point);
        float score = Value(tracks[i].sighting, segments) - DISTANCE_COST * glm::length(end);
        for (std::size_t j = 0; j < tracks.size(); ++j)
            if (j != i && tracks[j].sighting.surfaced &&
                DistanceToPath(Predicted(tracks[j], skill), end) < HOOK_CATCH_DISTANCE)
                score += ALONG_THE_WAY_VALUE;
        if (!best || score > bestScore) {
            bestScore = score;
            best = plans[i];
        }
    }
    return best;
}

glm::vec2 DeflectionToward(const glm::vec3& point) {
    const glm::vec2 flat = Flat(point);
    const float length = glm::length(flat);
    return length > 0 ? -flat / length : glm::vec2(0);
}

glm::vec2 DragPoint(const StickView& stick, const glm::vec2& deflection, float depth) {
    return stick.centre + glm::vec2(deflection.x, -deflection.y) * stick.radius * depth;
}

}  // namespace app
