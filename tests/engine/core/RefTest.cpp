/*
 * Checks that a Ref follows its target while it lives and reads empty once the target is freed,
 * its slot is reused or its world ends. It also covers following an empty Ref and converting
 * between component types.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include "Journal.h"

namespace engine::test {
namespace {

class RefTest : public ::testing::Test, public WorldFixture {};

TEST_F(RefTest, ReadsItsTargetUntilTheTargetIsFreed) {
    SceneObject& object = Make("a");
    Plain& plain = object.AddComponent<Plain>();
    const Ref<SceneObject> toObject = &object;
    const Ref<Plain> toComponent = &plain;
    EXPECT_EQ(toObject.Get(), &object);
    EXPECT_EQ(&toComponent->GetSceneObject(), &object);

    world.DestroyImmediate(object);
    EXPECT_FALSE(toObject);
    EXPECT_FALSE(toComponent);
    EXPECT_EQ(toObject, nullptr);
}

TEST_F(RefTest, AReusedSlotDoesNotReviveAnOldRef) {
    SceneObject& first = Make("first");
    const Ref<SceneObject> stale = &first;
    // Copied out as a plain number, since first may not be touched once it is destroyed.
    const std::uint32_t slot = first.Handle().index;
    world.DestroyImmediate(first);
    SceneObject& second = Make("second");
    // Without real reuse of the slot, the stale check below would prove nothing.
    ASSERT_EQ(second.Handle().index, slot) << "freed slots are reused first";
    EXPECT_FALSE(stale);
    EXPECT_TRUE(Ref<SceneObject>(&second));
}

TEST_F(RefTest, EmptyRefRaisesWhenFollowed) {
    const Ref<Plain> never;
    EXPECT_FALSE(never);
    EXPECT_EQ(never.Get(), nullptr);
    EXPECT_THROW(never->Enabled(), EmptyRefError);
    EXPECT_THROW(*never, EmptyRefError);
}

TEST_F(RefTest, ConvertsToBaseAndCastsBack) {
    Probe& probe = Make("a").AddComponent<Probe>();
    const Ref<Component> base = Ref<Probe>(&probe);
    EXPECT_EQ(base.Get(), &probe);
    EXPECT_EQ(base.As<Probe>().Get(), &probe);
    // A cast to a type the target does not have gives an empty Ref and does not throw.
    EXPECT_FALSE(base.As<Plain>());
    EXPECT_TRUE(base == Ref<Probe>(&probe));
}

TEST(Ref, ReadsEmptyAfterItsWorldEnds) {
    // Declared outside the block so that it outlives the world it points into.
    Ref<SceneObject> kept;
    {
        World world;
        kept = &world.CreateObject("a");
        ASSERT_TRUE(kept);
    }
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace engine::test
