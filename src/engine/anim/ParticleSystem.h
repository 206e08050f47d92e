#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/ColorGradient.h"
#include "engine/core/Component.h"
#include "engine/reflect/AnimationCurve.h"
#include "engine/reflect/Bounded.h"
#include "engine/reflect/Color.h"

namespace engine {

// One live particle, in world space. The renderer draws it as a camera-facing square of side
// `size` world units in `color`.
struct Particle {
    glm::vec3 position{0, 0, 0};
    float size = 0;
    glm::vec3 velocity{0, 0, 0};  // world units per second
    float age = 0;                // seconds since it was emitted
    Color color;
    float lifetime = 1;  // seconds it lives
};

// Bounds of the particle system's designer-set values.
struct ParticleCapacity {
    static constexpr std::int32_t MAX = 100000;
    static constexpr bool Accepts(double value) { return value >= 1 && value <= MAX; }
    static constexpr std::string_view EXPECTED = "in 1..100000";
};
struct HalfTurn {
    static constexpr bool Accepts(double value) { return value >= 0 && value <= 180; }
    static constexpr std::string_view EXPECTED = "in 0..180 (degrees)";
};

// Emits and simulates particles headless, in world space, each frame (Update, scaled time): the
// particles age and move under gravity, die at the end of their lifetime, and new ones come from
// the object's position (within `radius` in the plane across `direction`, or on that circle with
// `onRim`), heading along its rotated `direction` within `spreadAngle` degrees at `startSpeed`, plus
// `radialSpeed` straight away from the centre in that plane (rings that widen, splashes that
// spread). Random draws come from support::Random's effects stream, so a world seed repeats a run
// and an effect's particle count never changes what the game draws. The live particles sit in one
// flat array, allocated once for `maxParticles` (again only when that is raised); a frame allocates nothing.
// Emission beyond the capacity is dropped.
//
// Emission starts when `emitting` is (or becomes) true: `burst` particles at once, then `rate` per
// second of scaled time; with `duration` above 0 it switches itself off that many seconds later, and
// with a `rate` of 0 right after the burst.
// With `destroyWhenDone`, once emission has run and stopped and the last particle has died, and
// every active particle system below the object has stopped emitting and has no particle left, the
// object is destroyed with its children (at the end of that frame): an effect made of several
// systems is one object tree that goes away when all of it has played.
class ParticleSystem : public Component {
public:
    bool emitting = true;
    Bounded<float, NonNegative> rate = 10;         // particles per second
    Bounded<std::int32_t, NonNegative> burst = 0;  // particles at each start of emission
    Bounded<float, NonNegative> duration = 0;      // seconds of emission; 0: until switched off
    bool destroyWhenDone = false;
    Bounded<std::int32_t, ParticleCapacity> maxParticles = 1000;
    Bounded<float, Positive> lifetime = 1;         // seconds
    Bounded<float, NonNegative> startSpeed = 1;    // world units per second
    glm::vec3 direction{0, 1, 0};                  // in the object's frame; zero: up
    Bounded<float, HalfTurn> spreadAngle = 0;      // cone half-angle, degrees
    Bounded<float, NonNegative> radius = 0;        // world units around the object's position
    bool onRim = false;                            // born on the circle of `radius`, not inside it
    float radialSpeed = 0;                         // world units per second away from the centre
    Bounded<float, NonNegative> startSize = 0.2f;  // world units
    AnimationCurve sizeOverLife;                   // factor on startSize by age / lifetime; none: 1
    std::vector<ColorKey> colorOverLife;           // by age / lifetime; none: white
    glm::vec3 gravity{0, 0, 0};                    // world units per second squared

    template <class V>
    static void Fields(V& v) {
        v("emitting", &ParticleSystem::emitting);
        v("rate", &ParticleSystem::rate);
        v("burst", &ParticleSystem::burst);
        v("duration", &ParticleSystem::duration);
        v("destroyWhenDone", &ParticleSystem::destroyWhenDone);
        v("maxParticles", &ParticleSystem::maxParticles);
        v("lifetime", &ParticleSystem::lifetime);
        v("startSpeed", &ParticleSystem::startSpeed);
        v("direction", &ParticleSystem::direction);
        v("spreadAngle", &ParticleSystem::spreadAngle);
        v("radius", &ParticleSystem::radius);
        v("onRim", &ParticleSystem::onRim);
        v("radialSpeed", &ParticleSystem::radialSpeed);
        v("startSize", &ParticleSystem::startSize);
        v("sizeOverLife", &ParticleSystem::sizeOverLife);
        v("colorOverLife", &ParticleSystem::colorOverLife);
        v("gravity", &ParticleSystem::gravity);
    }

    // Switches emission on (from the next frame: a burst, then the rate) or off; live particles
    // play out either way.
    void SetEmitting(bool on) { emitting = on; }
    bool IsEmitting() const { return emitting; }

    // Emits `count` particles at once (as many as the capacity allows), whether or not emission is on.
    void Emit(std::int32_t count);
    // Removes every live particle at once.
    void Clear() { _count = 0; }

    // The live particles, valid until the next frame or call that changes them. Order is not
    // meaningful: a dying particle's slot takes the last one.
    std::span<const Particle> Particles() const { return {_particles.data(), _count}; }
    std::size_t ParticleCount() const { return _count; }
    // Not emitting and no particle alive (also before it ever emitted).
    bool IsIdle() const { return !emitting && _count == 0; }

    // Advances the system by `seconds` as a frame does: ages and moves the particles, then emits.
    void Simulate(float seconds);

protected:
    void OnCreate() override;
    void Update() override;

private:
    void EnsureCapacity();
    void Spawn(const glm::vec3& origin, const glm::mat3& rotation);
    void StyleByAge(Particle& particle) const;
    bool TreeHasPlayed();

    std::vector<Particle> _particles;
    std::size_t _count = 0;
    bool _wasEmitting = false;
    bool _hasEmitted = false;
    double _emitClock = 0;               // seconds since emission started
    double _emitCredit = 0;              // fractional particles owed by the rate
    std::vector<ParticleSystem*> _tree;  // scratch for TreeHasPlayed, kept to spare allocations
};

}  // namespace engine
