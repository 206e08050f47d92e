/*
 * These tests look up the described fields of an object at run time and reach their values through
 * them. GetAllFields lists the fields that pass a predicate, GetField finds one by name, and the
 * resulting FieldInfo tells its kind and declaring type and gives typed access to the value inside
 * an object. The small Unit, Shark and TameShark hierarchy covers inheritance, and EveryKind
 * covers the range of field kinds.
 */
#include "engine/reflect/ReflectionUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/TestRecords.h"

namespace engine {
namespace {

using reflect_test::EveryKind;
using reflect_test::Shark;
using reflect_test::TameShark;
using reflect_test::Unit;

// Collects the names of all fields in listing order by using a predicate that accepts everything,
// so a test can compare order and content at once.
template <class T>
std::vector<std::string> NamesOf(const T& object) {
    std::vector<std::string> names;
    for (const FieldInfo& field :
         ReflectionUtility::GetAllFields(object, [](const FieldInfo&) { return true; })) {
        names.emplace_back(field.Name());
    }
    return names;
}

TEST(ReflectionUtility, ListsTheTypeChainBaseFirst) {
    EXPECT_EQ(NamesOf(Shark{}), (std::vector<std::string>{"health", "eatingTime"}));
    // TameShark lists the same two names as Shark, so a derived type without described fields of
    // its own still exposes the inherited ones, without repeats.
    EXPECT_EQ(NamesOf(TameShark{}), (std::vector<std::string>{"health", "eatingTime"}));
    const FieldInfo* health = ReflectionUtility::GetField(Shark{}, "health");
    ASSERT_TRUE(health);
    // Although looked up through a Shark, health is attributed to the base type that describes it,
    // and eatingTime to Shark itself.
    EXPECT_EQ(health->DeclaringType(), std::type_index(typeid(Unit)));
    EXPECT_EQ(ReflectionUtility::GetField(Shark{}, "eatingTime")->DeclaringType(),
              std::type_index(typeid(Shark)));
}

TEST(ReflectionUtility, FiltersByThePredicate) {
    std::vector<std::string> lists;
    for (const FieldInfo& field : ReflectionUtility::GetAllFields(
             EveryKind{}, [](const FieldInfo& f) { return f.Kind() == FieldKind::List; })) {
        lists.emplace_back(field.Name());
    }
    EXPECT_EQ(lists, (std::vector<std::string>{"enemySpawnTimes", "names", "flags"}));
}

TEST(ReflectionUtility, TellsEachFieldsKind) {
    const EveryKind record;
    const std::vector<std::pair<const char*, FieldKind>> expected = {
        {"boardsOnStart", FieldKind::Bool}, {"startBoardsCount", FieldKind::Integer},
        {"spawnWidth", FieldKind::Float},   {"label", FieldKind::String},
        {"segment", FieldKind::Enum},       {"position", FieldKind::Vector},
        {"rotation", FieldKind::Rotation},  {"tint", FieldKind::Color},
        {"power", FieldKind::Curve},        {"names", FieldKind::List},
        {"single", FieldKind::Record},      {"environmentSettings", FieldKind::Resource}};
    for (const auto& [name, kind] : expected) {
        const FieldInfo* field = ReflectionUtility::GetField(record, name);
        // Asserted because the next line dereferences the pointer. The streamed name tells which
        // row failed.
        ASSERT_TRUE(field) << name;
        EXPECT_EQ(field->Kind(), kind) << name;
    }
}

TEST(ReflectionUtility, GetFieldMatchesTheExactNameOnly) {
    // The three misses cover a difference in case, a mere prefix and the empty name.
    EXPECT_FALSE(ReflectionUtility::GetField(Shark{}, "Health"));
    EXPECT_FALSE(ReflectionUtility::GetField(Shark{}, "healt"));
    EXPECT_FALSE(ReflectionUtility::GetField(Shark{}, ""));
}

TEST(ReflectionUtility, GivesAccessToTheValueOfTheRightTypeOnly) {
    Shark shark;
    const FieldInfo* health = ReflectionUtility::GetField(shark, "health");
    std::int32_t* value = health->ValueIn<std::int32_t>(shark);
    // The pointer must be the address of the member itself, not of a copy, which is why the write
    // of 9 shows up in shark.health.
    ASSERT_EQ(value, &shark.health);
    *value = 9;
    EXPECT_EQ(shark.health, 9);
    // Asking for the wrong value type gives null instead of reinterpreting the integer's bytes as
    // a float.
    EXPECT_FALSE(health->ValueIn<float>(shark));
    Unit unit;
    // The FieldInfo came from a Shark, so a plain Unit is refused even though Unit is the type
    // that declares health.
    EXPECT_FALSE(health->ValueIn<std::int32_t>(unit));
    const Shark& constant = shark;
    // Through a const object the value type has to be const as well, so constness is not lost on
    // the way.
    EXPECT_EQ(health->ValueIn<const std::int32_t>(constant), &shark.health);
}

}  // namespace
}  // namespace engine
