/*
 * Supplies sample data types that describe their own fields, for use by the reflection tests. Each
 * record has a static Fields template that hands a visitor a name and a member pointer per field,
 * so one description can serve reading, writing and other passes. The records nest: EveryKind
 * holds EnemySpawnTime directly and in a list, and refers to EnvironmentSettings as a resource.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/reflect/AnimationCurve.h"
#include "engine/reflect/Color.h"
#include "engine/reflect/EnumCodec.h"
#include "engine/reflect/ResourceRef.h"

// Small reflected types shaped like the game's: a nested record list, a settings asset, an enum.
namespace reflect_test {

enum class Segment { Middle, MiddleTop, Left };

// The unnamed parameter carries no value; its type selects this overload, which argument-dependent
// lookup finds because it shares the enum's namespace. A new enumerator needs a row here.
constexpr auto EnumNames(Segment) {
    return std::to_array<engine::EnumName<Segment>>(
        {{Segment::Middle, "Middle"}, {Segment::MiddleTop, "MiddleTop"}, {Segment::Left, "Left"}});
}

struct EnemySpawnTime {
    float Time = 0;

    // Compares floats exactly, so equality after a round trip means no rounding at all.
    bool operator==(const EnemySpawnTime&) const = default;

    template <class V>
    static void Fields(V& v) {
        // The string is the key used in JSON and in error paths; renaming it breaks existing
        // files, renaming the member does not.
        v("Time", &EnemySpawnTime::Time);
    }
};

struct EnvironmentSettings {
    engine::Color ambientColor;
    glm::vec3 lightRotation{0};
    float lightIntensity = 1;

    bool operator==(const EnvironmentSettings&) const = default;

    template <class V>
    static void Fields(V& v) {
        v("ambientColor", &EnvironmentSettings::ambientColor);
        v("lightRotation", &EnvironmentSettings::lightRotation);
        v("lightIntensity", &EnvironmentSettings::lightIntensity);
    }
};

// Every plain field kind, each with a default that differs from the zero value.
struct EveryKind {
    bool boardsOnStart = true;
    std::int32_t startBoardsCount = 3;
    // Narrower than the other integer: it holds 0 to 255.
    std::uint8_t smallCount = 7;
    float spawnWidth = 6;
    double precise = 0.25;
    std::string label = "raft";
    Segment segment = Segment::MiddleTop;
    glm::vec2 offset{1, 2};
    glm::vec3 position{1, 2, 3};
    glm::vec4 weights{1, 2, 3, 4};
    // The identity rotation.
    glm::quat rotation{1, 0, 0, 0};
    engine::Color tint{0.5f, 0.25f, 1, 1};
    engine::AnimationCurve power;
    std::vector<EnemySpawnTime> enemySpawnTimes;
    std::vector<std::string> names;
    // std::vector<bool> packs its elements and has no bool& to them, so code that fills lists
    // through element references needs another way for this one.
    std::vector<bool> flags;
    EnemySpawnTime single;
    engine::ResourceRef<EnvironmentSettings> environmentSettings;

    // A member left out here is invisible to visitors, so it would be neither read nor written.
    template <class V>
    static void Fields(V& v) {
        v("boardsOnStart", &EveryKind::boardsOnStart);
        v("startBoardsCount", &EveryKind::startBoardsCount);
        v("smallCount", &EveryKind::smallCount);
        v("spawnWidth", &EveryKind::spawnWidth);
        v("precise", &EveryKind::precise);
        v("label", &EveryKind::label);
        v("segment", &EveryKind::segment);
        v("offset", &EveryKind::offset);
        v("position", &EveryKind::position);
        v("weights", &EveryKind::weights);
        v("rotation", &EveryKind::rotation);
        v("tint", &EveryKind::tint);
        v("power", &EveryKind::power);
        v("enemySpawnTimes", &EveryKind::enemySpawnTimes);
        v("names", &EveryKind::names);
        v("flags", &EveryKind::flags);
        v("single", &EveryKind::single);
        v("environmentSettings", &EveryKind::environmentSettings);
    }
};

// A type chain: the derived type starts with its base's fields.
struct Unit {
    std::int32_t health = 3;

    template <class V>
    static void Fields(V& v) {
        v("health", &Unit::health);
    }
};

struct Shark : Unit {
    float eatingTime = 2;

    template <class V>
    static void Fields(V& v) {
        // Base fields go first, giving health, then eatingTime. The base passes pointers to
        // members of Unit, which a visitor can apply to a Shark as well.
        Unit::Fields(v);
        v("eatingTime", &Shark::eatingTime);
    }
};

// Derives without fields of its own: it has exactly its base's.
struct TameShark : Shark {};

}  // namespace reflect_test
