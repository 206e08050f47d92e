/*
 * Uses the buffer ring, the string ring and the component list pool, then checks that a single
 * ResetPools call returns all three to their starting state.
 */
#include "support/pool/Pools.h"

#include <gtest/gtest.h>

#include "support/pool/ComponentsListPool.h"
#include "support/pool/TempBuffer.h"
#include "support/pool/TempStringBuffer.h"

namespace support {
namespace {

TEST(Pools, ResetPoolsPutsEveryPoolBack) {
    TempBuffer::Get(5000);
    const std::string& text = TempStringBuffer::Concat("a", "b");
    const std::string* firstBuffer = &text;
    TempStringBuffer::Get();
    TempStringBuffer::Get();  // the ring now stands at its second buffer
    Extensions::ReleaseComponentsList(Extensions::RequestComponentsList<int>());

    ResetPools();

    EXPECT_EQ(TempBuffer::stats_max_buf, 0u);
    EXPECT_EQ(TempBuffer::Get().size(), TempBuffer::INITIAL_SIZE);
    // Had the ring kept its place, this call would return the second buffer instead.
    EXPECT_EQ(&TempStringBuffer::Get(), firstBuffer);
    EXPECT_EQ(ComponentsListPool::Count(), 0u);
}

}  // namespace
}  // namespace support
