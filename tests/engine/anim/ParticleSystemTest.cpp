/*
 * Spawns one-object or small-tree particle effects from JSON and checks how many particles they
 * hold, where those go and when the effect ends. Make splices a test's fields into a template,
 * installs it as Fx.json and returns the spawned system; stepping the world then emits and ages
 * particles. A new particle does not age or move in the frame that emits it, so after a single
 * frame the tests see pure starting values. Tests that build several systems destroy each one
 * before the next, so that earlier effects don't keep running in the shared world.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/anim/AnimFixture.h"
#include "support/random/Random.h"

namespace engine {
namespace {

using anim_test::AnimFixture;

class ParticleSystemTest : public AnimFixture {
protected:
    // The fields are pasted straight after the type entry, so a non-empty string has to begin with
    // a comma. The returned reference ends with the object, which matters for tests that destroy
    // the system or let it destroy itself.
    ParticleSystem& Make(std::string fields) {
        WithFiles({{"Fx.json", R"({"components": [{"type": "ParticleSystem")" + fields + "}]}"}});
        SceneObject* object = Spawn("Fx");
        if (!object) throw std::runtime_error("no template");
        return *object->GetComponent<ParticleSystem>();
    }
};

// Emission counts for one second of 60 frames, with every particle outliving it.
TEST_F(ParticleSystemTest, EmissionCountsFollowRateAndBurst) {
    struct Case {
        const char* fields;
        std::size_t afterOneSecond;
    };
    // Rate 90 is 1.5 particles a frame, so fractions must carry over from frame to frame; at rate
    // 2.5 the last half particle is still owed after a second. Rate 30 for 0.5 s gives 15, and 50
    // + 100 wanted particles stop at the cap of 60. With lifetime 0.25 and rate 10, those emitted
    // near 0.8, 0.9 and 1.0 s are still alive while the one from 0.7 s, aged 0.3, is gone, which
    // leaves 3.
    const Case cases[] = {
        {R"(, "rate": 10, "lifetime": 5)", 10},
        {R"(, "rate": 10, "burst": 5, "lifetime": 5)", 15},
        {R"(, "rate": 0, "burst": 7, "lifetime": 5)", 7},
        {R"(, "rate": 90, "lifetime": 5)", 90},
        {R"(, "rate": 2.5, "lifetime": 5)", 2},
        {R"(, "rate": 30, "duration": 0.5, "lifetime": 5)", 15},
        {R"(, "rate": 100, "burst": 50, "maxParticles": 60, "lifetime": 5)", 60},
        {R"(, "rate": 10, "emitting": false, "lifetime": 5)", 0},
        {R"(, "rate": 10, "lifetime": 0.25)", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        ParticleSystem& system = Make(c.fields);
        Frames(60);
        EXPECT_EQ(system.ParticleCount(), c.afterOneSecond);
        world.DestroyImmediate(system.GetSceneObject());
    }
}

// With rate 0 the burst is the only automatic source, so the counts show exactly when it fires: 4
// at the start, 4 more when emission is switched on again. The whole test spans 21 frames, 0.35 s
// of a 10 s lifetime, so no particle dies and distorts the sum.
TEST_F(ParticleSystemTest, SwitchingEmissionBackOnBurstsAgain) {
    ParticleSystem& system = Make(R"(, "rate": 0, "burst": 4, "lifetime": 10)");
    Frames(1);
    EXPECT_EQ(system.ParticleCount(), 4u);
    system.SetEmitting(false);
    Frames(10);
    EXPECT_EQ(system.ParticleCount(), 4u) << "live particles play out when emission stops";
    system.SetEmitting(true);
    Frames(10);
    EXPECT_EQ(system.ParticleCount(), 8u);
    system.Emit(3);
    EXPECT_EQ(system.ParticleCount(), 11u) << "Emit acts at once, emission on or off";
}

TEST_F(ParticleSystemTest, TheSameSeedRepeatsTheSameParticles) {
    // Seeds the generator, plays a burst for five frames and returns the positions. They are
    // copied out because the particles go with the object. Seeding comes before the spawn so that
    // every random draw of the effect falls after it.
    const auto run = [this](std::int32_t seed) {
        support::Random::Seed(seed);
        ParticleSystem& system =
            Make(R"(, "rate": 0, "burst": 20, "startSpeed": 3, "spreadAngle": 40, "radius": 1)");
        Frames(5);
        std::vector<glm::vec3> positions;
        for (const Particle& particle : system.Particles()) positions.push_back(particle.position);
        world.DestroyImmediate(system.GetSceneObject());
        return positions;
    };
    const auto first = run(7);
    // Exact comparison of floats is right here: the same seed and the same steps repeat the same
    // arithmetic. It also shows that Seed resets the stream the particles draw from, since the
    // first run had already advanced it.
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(ParticleSystemTest, ParticlesLeaveTheGameSequenceAlone) {
    support::Random::Seed(7);
    const support::Random::State before = support::Random::GetState();
    ParticleSystem& system = Make(R"(, "rate": 50, "burst": 20, "spreadAngle": 40, "radius": 1)");
    Frames(30);
    // More than 20 particles means that the rate has emitted beyond the burst, so both ways of
    // emission have drawn random numbers before the states are compared.
    ASSERT_GT(system.ParticleCount(), 20u);
    EXPECT_EQ(support::Random::GetState(), before);
    EXPECT_NE(support::Random::GetState(support::RandomStream::Effects), before);
}

TEST_F(ParticleSystemTest, HeadingsStayInsideTheConeOfTheRotatedDirection) {
    ParticleSystem& system =
        Make(R"(, "rate": 0, "burst": 200, "startSpeed": 2, "spreadAngle": 30, "direction": [0, 0, 1])");
    // The rotation has to be set before the first step, since the burst leaves in that step and
    // takes its direction from the transform at that moment.
    system.GetTransform().SetEulerAngles({0, 90, 0});  // +Z turns to +X
    Frames(1);
    ASSERT_EQ(system.ParticleCount(), 200u);
    for (const Particle& particle : system.Particles()) {
        EXPECT_NEAR(glm::length(particle.velocity), 2, 1e-4);
        // The spread angle is measured from the axis to the edge of the cone, so a heading may
        // lean up to 30 degrees from +X and its dot product with the axis is at least cos 30,
        // about 0.866.
        EXPECT_GE(glm::dot(glm::normalize(particle.velocity), glm::vec3(1, 0, 0)),
                  std::cos(glm::radians(30.0f)) - 1e-4);
    }
}

// Positions across the direction: inside the disc, or on its rim; the radial speed pushes each
// particle straight away from the centre, in that plane.
TEST_F(ParticleSystemTest, RimAndRadialSpeedShapeRingsAcrossTheDirection) {
    struct Case {
        const char* fields;
        bool onRim;
        float radialSpeed;
    };
    const Case cases[] = {
        {R"(, "radius": 1.5)", false, 0},
        {R"(, "radius": 1.5, "onRim": true)", true, 0},
        {R"(, "radius": 1.5, "onRim": true, "radialSpeed": 2)", true, 2},
        {R"(, "radius": 1.5, "radialSpeed": -0.5)", false, -0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Start speed 0 leaves the radial speed as the only source of velocity. The fixed part
        // comes first because its leading comma joins it to the type entry, and the case's fields
        // follow with their own.
        ParticleSystem& system =
            Make(std::string(R"(, "rate": 0, "burst": 50, "startSpeed": 0, "lifetime": 5)") + c.fields);
        system.GetTransform().SetPosition({3, 1, -2});
        // One step emits the burst without moving it. A second would carry particles with radial
        // speed 2 outwards by 2 / 60 = 0.033, far beyond the tolerance of the rim check.
        Frames(1);
        ASSERT_EQ(system.ParticleCount(), 50u);
        bool someInside = false;
        for (const Particle& particle : system.Particles()) {
            const glm::vec3 offset = particle.position - glm::vec3(3, 1, -2);
            EXPECT_NEAR(offset.y, 0, 1e-5) << "the disc lies across the upward direction";
            if (c.onRim) {
                EXPECT_NEAR(glm::length(offset), 1.5f, 1e-4);
            }
            EXPECT_LE(glm::length(offset), 1.5f + 1e-4);
            someInside = someInside || glm::length(offset) < 1.4f;
            EXPECT_NEAR(glm::length(particle.velocity), std::abs(c.radialSpeed), 1e-4);
            // Close to the centre the offset is too short to give a reliable direction, and a zero
            // offset could not be normalised at all, so those particles skip this check.
            if (c.radialSpeed != 0 && glm::length(offset) > 1e-3f) {
                EXPECT_NEAR(glm::dot(glm::normalize(particle.velocity), glm::normalize(offset)),
                            c.radialSpeed > 0 ? 1 : -1, 1e-4);
            }
        }
        // A particle well inside the 1.5 radius must turn up when the disc is filled and must not
        // when only the rim is used. This tells the two shapes apart, which the upper bound on the
        // distance can't.
        EXPECT_EQ(someInside, !c.onRim);
        world.DestroyImmediate(system.GetSceneObject());
    }
}

TEST_F(ParticleSystemTest, ParticlesFallAgeAndChangeSizeAndColourOverLife) {
    ParticleSystem& system =
        Make(R"(, "rate": 0, "burst": 1, "startSpeed": 0, "lifetime": 2, "startSize": 0.4,
        "gravity": [0, -10, 0],
        "sizeOverLife": [{"time": 0, "value": 1, "outTangent": -1}, {"time": 1, "value": 0, "inTangent": -1}],
        "colorOverLife": [{"time": 0, "color": "#FFFFFF"}, {"time": 1, "color": "#00000000"}])");
    system.GetTransform().SetPosition({0, 5, 0});
    // This first step emits the particle and the 59 after it age it to 0.983 s, just under half
    // its 2 s life. The tangents of -1 make the size curve a straight line, so the size is 0.4 *
    // (1 - 0.492), about 0.203, and the colour's alpha is about 0.508. It has fallen by nearly 5
    // units.
    world.Step(1.0f / 60);
    for (int i = 0; i < 59; ++i) world.Step(1.0f / 60);
    ASSERT_EQ(system.ParticleCount(), 1u);
    const Particle& particle = system.Particles()[0];
    EXPECT_NEAR(particle.age, 59.0f / 60, 1e-4) << "a particle first ages in the frame after its emission";
    EXPECT_NEAR(particle.velocity.y, -10 * particle.age, 1e-3);
    EXPECT_LT(particle.position.y, 5 - 4);
    EXPECT_NEAR(particle.size, 0.4f * (1 - particle.age / 2), 1e-4);
    EXPECT_NEAR(particle.color.a, 1 - particle.age / 2, 1e-4);
    // The age would reach 121 / 60 = 2.017 s, just past the lifetime of 2 s.
    Frames(62);
    EXPECT_EQ(system.ParticleCount(), 0u);
}

// Done: emission over (its duration ran out, or a burst with no rate after it) and the last
// particle dead.
TEST_F(ParticleSystemTest, AFinishedSystemDestroysItselfWhenAsked) {
    // After 20 frames (0.33 s) the particles, which live 0.5 s, still hold the object. After 40
    // (0.67 s) even the slowest case is over: emission until 0.1 s plus 0.5 s of life ends at 0.6
    // s. The Ref turns false when its object is destroyed, so it can be asked afterwards, unlike
    // the reference to the system.
    for (const char* fields : {R"(, "rate": 0, "burst": 3, "duration": 0.1)", R"(, "rate": 0, "burst": 3)",
                               R"(, "rate": 20, "duration": 0.1)"}) {
        SCOPED_TRACE(fields);
        ParticleSystem& system = Make(std::string(fields) + R"(, "lifetime": 0.5, "destroyWhenDone": true)");
        const Ref<SceneObject> object(system.GetSceneObject());
        Frames(20);
        EXPECT_TRUE(object) << "particles still live";
        Frames(20);
        EXPECT_FALSE(object);
    }
}

// An effect of several systems is one tree: its root, done first, waits for the systems below it,
// so spawning it on every catch leaves nothing behind once each copy has played.
TEST_F(ParticleSystemTest, AnEffectTreeGoesOnceEverySystemInItHasPlayed) {
    // The root's own particles are dead before the 10 frames (0.167 s) between spawns are over,
    // but Slow's live for 1 s and hold the tree together. Off never emits and has no particles, so
    // it must not keep the root waiting.
    WithFiles(
        {{"Fx.json", R"({"components": [{"type": "ParticleSystem", "rate": 0, "burst": 3, "duration": 0.05,
                                 "lifetime": 0.1, "destroyWhenDone": true}],
                "children": [{"name": "Slow", "components": [{"type": "ParticleSystem", "rate": 0, "burst": 2,
                                 "duration": 0.05, "lifetime": 1}]},
                             {"name": "Off", "components": [{"type": "ParticleSystem", "emitting": false}]}]})"}});
    const std::size_t before = world.RootCount();
    std::vector<Ref<SceneObject>> effects;
    for (int i = 0; i < 5; ++i) {
        effects.emplace_back(Spawn("Fx"));
        Frames(10);
    }
    EXPECT_TRUE(effects.back()) << "the slow child still has particles";
    const SceneObject& slow = effects.back()->GetTransform().GetChild(0).GetSceneObject();
    EXPECT_GT(slow.GetComponent<ParticleSystem>()->ParticleCount(), 0u);
    // The last effect is then 80 frames old, 1.33 s, which outlasts the 1 s particles of its slow
    // child; the earlier copies are older still.
    Frames(70);
    for (const Ref<SceneObject>& effect : effects) EXPECT_FALSE(effect);
    EXPECT_EQ(world.RootCount(), before);
}

// Having no particles is not enough to count as finished: a system that has not yet been switched
// on is still waiting to play, so destroyWhenDone must leave it alone.
TEST_F(ParticleSystemTest, ASystemSwitchedOffFromTheStartIsNotDone) {
    ParticleSystem& system = Make(R"(, "emitting": false, "destroyWhenDone": true)");
    const Ref<SceneObject> object(system.GetSceneObject());
    Frames(5);
    EXPECT_TRUE(object);
}

TEST_F(ParticleSystemTest, BadTemplateValuesNameFileAndField) {
    struct Case {
        const char* fields;
        const char* logged;
    };
    // The logged text starts with the path to the bad value inside the template, down to the index
    // within a list such as colorOverLife/0. Some entries stop partway through the message,
    // because the check looks for a substring.
    const Case cases[] = {
        {R"(, "rate": -1)", "/components/0/rate: expected a number >= 0, got -1"},
        {R"(, "burst": 1.5)", "/components/0/burst: expected an integer, got a fractional number"},
        {R"(, "burst": -2)", "/components/0/burst: expected an integer >= 0, got -2"},
        {R"(, "lifetime": 0)", "/components/0/lifetime: expected a number > 0, got 0"},
        {R"(, "maxParticles": 0)", "/components/0/maxParticles: expected an integer in 1..100000, got 0"},
        {R"(, "spreadAngle": 200)",
         "/components/0/spreadAngle: expected a number in 0..180 (degrees), got 200"},
        {R"(, "gravity": [0, -9.8])", "/components/0/gravity: expected"},
        {R"(, "colorOverLife": [{"time": 0, "color": "red"}])",
         "/components/0/colorOverLife/0/color: expected a colour"},
        {R"(, "emiting": true)", "/components/0/emiting: unknown field; expected one of: emitting, rate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        WithFiles(
            {{"Fx.json", R"({"components": [{"type": "ParticleSystem")" + std::string(c.fields) + "}]}"}});
        // Clearing the log keeps an earlier case's message from satisfying this one. The template
        // is only loaded, not spawned, since a bad value already has to stop the load.
        log.Clear();
        EXPECT_FALSE(LoadTemplate("Fx"));
        EXPECT_NE(Errors().find(std::string("Fx.json: ") + c.logged), std::string::npos) << Errors();
    }
}

}  // namespace
}  // namespace engine
