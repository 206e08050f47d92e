#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/World.h"
#include "support/random/Random.h"

namespace engine {
namespace {

// Rate credit that float frame times leave a hair short of a whole particle still counts as one.
constexpr double WHOLE_PARTICLE_SLACK = 1e-6;
constexpr float TWO_PI = 6.2831853f;
// Particles only decide looks: their draws must not shift the game's sequence.
constexpr auto EFFECTS = support::RandomStream::Effects;

// Two unit vectors that make a right-angled frame with the unit vector `axis`.
void Perpendiculars(const glm::vec3& axis, glm::vec3& u, glm::vec3& v) {
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, axis));
    v = glm::cross(axis, u);
}

}  // namespace

void ParticleSystem::OnCreate() {
    EnsureCapacity();
}

void ParticleSystem::Update() {
    Simulate(GetWorld().GetTime().DeltaTime());
    if (destroyWhenDone && _hasEmitted && IsIdle() && TreeHasPlayed()) GetWorld().Destroy(GetSceneObject());
}

bool ParticleSystem::TreeHasPlayed() {
    GetSceneObject().GetComponentsInChildren(_tree, false);
    return std::all_of(_tree.begin(), _tree.end(),
                       [](const ParticleSystem* system) { return system->IsIdle(); });
}

void ParticleSystem::EnsureCapacity() {
    const auto capacity =
        static_cast<std::size_t>(std::clamp<std::int32_t>(maxParticles, 1, ParticleCapacity::MAX));
    if (_particles.size() < capacity) _particles.resize(capacity);
    _count = std::min(_count, capacity);
}

void ParticleSystem::Simulate(float seconds) {
    for (std::size_t i = 0; i < _count;) {
        Particle& particle = _particles[i];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            particle = _particles[--_count];
            continue;
        }
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
        StyleByAge(particle);
        ++i;
    }

    if (emitting && !_wasEmitting) {
        _emitClock = 0;
        _emitCredit = 0;
        _hasEmitted = true;
        Emit(burst);
        // Nothing more would ever come: a burst-only effect that waited for a duration it was never
        // given would never be done, and one spawned on every catch would pile up.
        if (rate <= 0) emitting = false;
    }
    _wasEmitting = emitting;
    if (!emitting) return;
    double span = seconds;
    if (duration > 0 && _emitClock + seconds >= duration) {
        span = std::max(0.0, duration - _emitClock);
        emitting = _wasEmitting = false;
    }
    _emitClock += seconds;
    _emitCredit += std::max(0.0f, rate.Get()) * span;
    const double whole = std::floor(_emitCredit + WHOLE_PARTICLE_SLACK);
    _emitCredit -= whole;
    Emit(static_cast<std::int32_t>(std::min(whole, static_cast<double>(ParticleCapacity::MAX))));
}

void ParticleSystem::Emit(std::int32_t count) {
    if (count <= 0) return;
    EnsureCapacity();
    const Transform& transform = GetTransform();
    const glm::vec3 origin = transform.Position();
    const glm::mat3 rotation = glm::mat3_cast(transform.Rotation());
    const std::size_t room = _particles.size() - _count;
    for (std::size_t i = 0; i < std::min(room, static_cast<std::size_t>(count)); ++i) Spawn(origin, rotation);
}

void ParticleSystem::Spawn(const glm::vec3& origin, const glm::mat3& rotation) {
    const float length = glm::length(direction);
    const glm::vec3 axis = length > 0 ? direction / length : glm::vec3(0, 1, 0);
    glm::vec3 u, v;
    Perpendiculars(axis, u, v);

    // Cosines drawn uniformly spread directions evenly over the cone's cap.
    const float cosTheta = support::Random::Range(std::cos(glm::radians(spreadAngle.Get())), 1.0f, EFFECTS);
    const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    const float phi = support::Random::Range(0.0f, TWO_PI, EFFECTS);
    const glm::vec3 heading = axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
    glm::vec2 disc = support::Random::InsideUnitCircle(EFFECTS);
    if (onRim) {
        const float length2 = glm::length(disc);
        disc = length2 > 0 ? disc / length2 : glm::vec2(1, 0);
    }
    const glm::vec3 outward = u * disc.x + v * disc.y;

    Particle& particle = _particles[_count++];
    particle.position = origin + rotation * (outward * radius.Get());
    // Away from the centre: at the very centre the drawn point's own bearing stands in.
    const float outwardLength = glm::length(outward);
    const glm::vec3 away = outwardLength > 0 ? outward / outwardLength : u;
    particle.velocity = rotation * (heading * startSpeed.Get() + away * radialSpeed);
    particle.age = 0;
    particle.lifetime = lifetime > 0 ? lifetime.Get() : 1e-3f;
    StyleByAge(particle);
}

void ParticleSystem::StyleByAge(Particle& particle) const {
    const float t = particle.age / particle.lifetime;
    particle.size = startSize * (sizeOverLife.Keys().empty() ? 1 : sizeOverLife.Evaluate(t));
    particle.color = EvaluateGradient(colorOverLife, t);
}

}  // namespace engine
