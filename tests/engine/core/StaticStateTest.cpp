/*
 * Checks that registered resets run in order and that a token removes just its own callback.
 */
#include "engine/core/StaticState.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(StaticState, RunsResetsInRegistrationOrderUntilUnregistered) {
    std::vector<std::string> calls;
    const std::uint64_t first = StaticState::Register([&] { calls.push_back("first"); });
    const std::uint64_t second = StaticState::Register([&] { calls.push_back("second"); });
    StaticState::ResetAll();
    StaticState::Unregister(first);
    StaticState::ResetAll();
    StaticState::Unregister(second);
    StaticState::ResetAll();
    // The first ResetAll calls both, the next only second, and the last none, which gives three
    // entries.
    EXPECT_THAT(calls, ElementsAre("first", "second", "second"));
}

}  // namespace
}  // namespace engine
