/*
 * Checks the list and map helpers: swapping, appending, adding without duplicates, assigning into
 * an optional list, and lookups with a fallback. The cases lean on the edges: a list used as its
 * own source, null sources, empty lists and indexes outside the range.
 */
#include "support/collections/ListExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>

namespace support {
namespace {

using Ints = std::vector<int>;

TEST(ListExtensions, SwapExchangesAndAnswersTheList) {
    Ints list{1, 2, 3};
    EXPECT_EQ(&Extensions::Swap(list, 0, 2), &list);
    EXPECT_EQ(list, (Ints{3, 2, 1}));
    EXPECT_THROW(Extensions::Swap(list, 0, 3), std::out_of_range);
}

TEST(ListExtensions, AddRangeAppendsInOrderEvenFromItself) {
    Ints list{1, 2};
    Extensions::AddRange(list, Ints{3, 4});
    EXPECT_EQ(list, (Ints{1, 2, 3, 4}));
    // The source is the list being grown, so the append must survive its reallocation and stop
    // after the four original elements.
    Extensions::AddRange(list, list);
    EXPECT_EQ(list, (Ints{1, 2, 3, 4, 1, 2, 3, 4}));
}

TEST(ListExtensions, AddUniqueSkipsWhatIsThere) {
    Ints list{1, 2};
    EXPECT_FALSE(Extensions::AddUnique(list, 2));
    EXPECT_TRUE(Extensions::AddUnique(list, 3));
    // Each value is compared with the list as it grows: the first 4 goes in and turns the second
    // into a duplicate.
    Extensions::AddUnique(list, Ints{3, 4, 4, 1, 5});
    EXPECT_EQ(list, (Ints{1, 2, 3, 4, 5}));
}

TEST(ListExtensions, AssignHandlesAbsentListsAndSources) {
    std::optional<Ints> list;
    Extensions::Assign(list, static_cast<const Ints*>(nullptr));
    EXPECT_FALSE(list.has_value());

    const Ints source{7, 8};
    Extensions::Assign(list, &source);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, source);

    // The list is now longer than the next source, so leftover elements would show.
    list->assign({1, 2, 3, 4});
    const Ints shorter{9};
    Extensions::Assign(list, &shorter);
    EXPECT_EQ(*list, shorter);

    Extensions::Assign(list, static_cast<const Ints*>(nullptr));
    EXPECT_EQ(*list, shorter);
    // Source and target are the same object; emptying the target before copying would lose the
    // content.
    Extensions::Assign(list, &*list);
    EXPECT_EQ(*list, shorter);
}

TEST(ListExtensions, ContainsAnyOf) {
    EXPECT_TRUE(Extensions::ContainsAnyOf(Ints{1, 2, 3}, Ints{9, 3}));
    EXPECT_FALSE(Extensions::ContainsAnyOf(Ints{1, 2, 3}, Ints{9, 8}));
    EXPECT_FALSE(Extensions::ContainsAnyOf(Ints{1}, Ints{}));
    EXPECT_FALSE(Extensions::ContainsAnyOf(Ints{}, Ints{1}));
}

TEST(ListExtensions, GetOrAnswersTheFallbackOutsideTheList) {
    const std::vector<std::string> list{"a", "b"};
    EXPECT_EQ(Extensions::GetOr(list, 1, "x"), "b");
    // The index is signed, so -1 counts as outside the list instead of wrapping.
    for (std::ptrdiff_t index : {-1, 2, 100}) EXPECT_EQ(Extensions::GetOr(list, index, "x"), "x") << index;
    EXPECT_EQ(Extensions::GetOr(std::vector<std::string>{}, 0, "x"), "x");
}

TEST(ListExtensions, GetOrOnMaps) {
    const std::map<std::string, int> ordered{{"a", 1}};
    const std::unordered_map<int, std::string> hashed{{5, "five"}};
    EXPECT_EQ(Extensions::GetOr(ordered, "a", -1), 1);
    EXPECT_EQ(Extensions::GetOr(ordered, "b", -1), -1);
    EXPECT_EQ(Extensions::GetOr(hashed, 5, "none"), "five");
    EXPECT_EQ(Extensions::GetOr(hashed, 6, "none"), "none");
}

}  // namespace
}  // namespace support
