/*
 * Checks the pool that lends out vectors by reference, one set per element type. A test requests
 * lists, compares their addresses to see whether one was reused, and releases them again. The pool
 * is static and shared by the tests, and its Reset drops just the free lists, so a list left busy
 * would still be counted in the next test.
 */
#include "support/pool/ComponentsListPool.h"

#include <gtest/gtest.h>

#include <string>

namespace support {
namespace {

// Empty types are enough, since the tests need just two distinct pointer types to tell the pools
// apart.
struct Collider {};
struct Renderer {};

// Each test gives back every list it takes, so that the counts of the next one start from 0.
class ComponentsListPoolTest : public ::testing::Test {
protected:
    void SetUp() override { ComponentsListPool::Reset(); }
    void TearDown() override { ComponentsListPool::Reset(); }
};

TEST_F(ComponentsListPoolTest, BusyListsAreNotHandedOutTwice) {
    auto& first = Extensions::RequestComponentsList<Collider*>();
    auto& second = Extensions::RequestComponentsList<Collider*>();
    EXPECT_NE(&first, &second);
    EXPECT_TRUE(first.empty());
    Extensions::ReleaseComponentsList(first);
    Extensions::ReleaseComponentsList(second);
}

TEST_F(ComponentsListPoolTest, AReleasedListComesBackEmptied) {
    Collider a, b;
    auto& first = Extensions::RequestComponentsList<Collider*>();
    auto& second = Extensions::RequestComponentsList<Collider*>();
    first = {&a, &b};
    // The second list stays busy while the first is released and requested again, so its one
    // element shows that emptying one list leaves the other alone.
    second.push_back(&a);
    Extensions::ReleaseComponentsList(first);
    auto& again = Extensions::RequestComponentsList<Collider*>();
    // The first list is the one free list of this type, so the pool has to hand it out again.
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(second.size(), 1u);
    Extensions::ReleaseComponentsList(again);
    Extensions::ReleaseComponentsList(second);
}

TEST_F(ComponentsListPoolTest, ElementTypesDoNotShareLists) {
    auto& colliders = Extensions::RequestComponentsList<Collider*>();
    Extensions::ReleaseComponentsList(colliders);
    auto& renderers = Extensions::RequestComponentsList<Renderer*>();
    // Pointers to vectors of different element types can't be compared directly, hence the casts
    // to void*.
    EXPECT_NE(static_cast<void*>(&renderers), static_cast<void*>(&colliders));
    // This request makes the list busy again under the old reference, which is why colliders is
    // released a second time below.
    EXPECT_EQ(&Extensions::RequestComponentsList<Collider*>(), &colliders);
    Extensions::ReleaseComponentsList(colliders);
    Extensions::ReleaseComponentsList(renderers);
}

// A round holds one list of int and one of std::string, and gives both back before the next round.
// The first round creates the two lists and the other 99 reuse them, so the count stays at 2.
TEST_F(ComponentsListPoolTest, SteadyStateMakesNoNewLists) {
    for (int round = 0; round < 100; ++round) {
        auto& a = Extensions::RequestComponentsList<int>();
        auto& b = Extensions::RequestComponentsList<std::string>();
        a.push_back(round);
        b.push_back("x");
        Extensions::ReleaseComponentsList(b);
        Extensions::ReleaseComponentsList(a);
    }
    EXPECT_EQ(ComponentsListPool::Count(), 2u);
}

TEST_F(ComponentsListPoolTest, ListsFromElsewhereAreIgnored) {
    std::vector<int> mine{1, 2, 3};
    auto& pooled = Extensions::RequestComponentsList<int>();
    pooled.push_back(9);
    // The pool did not create this vector, so releasing it must neither clear it nor add it to the
    // pool.
    Extensions::ReleaseComponentsList(mine);
    EXPECT_EQ(mine, (std::vector<int>{1, 2, 3}));
    auto& other = Extensions::RequestComponentsList<int>();
    // The pooled list is still busy. Getting it here would mean that the foreign release had freed
    // it by mistake.
    EXPECT_NE(&other, &pooled);
    Extensions::ReleaseComponentsList(other);
    Extensions::ReleaseComponentsList(pooled);
}

TEST_F(ComponentsListPoolTest, ListsKeepTheirAddressesAsThePoolGrows) {
    auto& first = Extensions::RequestComponentsList<int>();
    first.push_back(42);
    std::vector<std::vector<int>*> more;
    // The 64 further lists all stay busy, which forces the pool to grow while the reference to the
    // first list is held. If growth moved the vectors, that reference would dangle.
    for (int i = 0; i < 64; ++i) more.push_back(&Extensions::RequestComponentsList<int>());
    EXPECT_EQ(first, std::vector<int>{42});
    Extensions::ReleaseComponentsList(first);
    // With the other 64 busy, the released first list is the one the pool can reuse.
    EXPECT_EQ(&Extensions::RequestComponentsList<int>(), &first);
    Extensions::ReleaseComponentsList(first);
    for (auto* list : more) Extensions::ReleaseComponentsList(*list);
}

TEST_F(ComponentsListPoolTest, ResetDropsFreeListsAndKeepsBusyOnes) {
    auto& busy = Extensions::RequestComponentsList<int>();
    busy.push_back(5);
    // Requesting while the other list is busy creates a second one, and the immediate release
    // leaves it free. The pool then holds one busy and one free list, and Reset takes the count
    // from 2 to 1.
    Extensions::ReleaseComponentsList(Extensions::RequestComponentsList<int>());
    EXPECT_EQ(ComponentsListPool::Count(), 2u);
    ComponentsListPool::Reset();
    EXPECT_EQ(ComponentsListPool::Count(), 1u);
    EXPECT_EQ(busy, std::vector<int>{5});
    Extensions::ReleaseComponentsList(busy);
    EXPECT_EQ(&Extensions::RequestComponentsList<int>(), &busy);
    Extensions::ReleaseComponentsList(busy);
}

}  // namespace
}  // namespace support
