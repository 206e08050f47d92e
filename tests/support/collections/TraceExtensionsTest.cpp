/*
 * Checks the text built from lists and maps: entries are joined with a comma and a space, pointers
 * show what they point at, and an absent value shows as a marker.
 */
#include "support/collections/TraceExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace support {
namespace {

TEST(TraceExtensions, ListsJoinTheirElements) {
    EXPECT_EQ(Extensions::Trace(std::vector<int>{}), "<empty list>");
    EXPECT_EQ(Extensions::Trace(std::vector<int>{1, 2, 3}), "1, 2, 3");
    EXPECT_EQ(Extensions::Trace(std::vector<std::string>{"", "b"}), ", b");
}

TEST(TraceExtensions, NullElementsShowAsNull) {
    int five = 5;
    EXPECT_EQ(Extensions::Trace(std::vector<int*>{&five, nullptr}), "5, <null>");
    // An empty optional gets the same marker as a null pointer.
    EXPECT_EQ(Extensions::Trace(std::vector<std::optional<double>>{std::nullopt, 1.5}), "<null>, 1.5");
    std::vector<std::shared_ptr<std::string>> shared{std::make_shared<std::string>("x"), nullptr};
    EXPECT_EQ(Extensions::Trace(shared), "x, <null>");
    char name[] = "rope";
    // Character pointers print as text, not as addresses, and a null one has to be caught before
    // it is read as a string.
    EXPECT_EQ(Extensions::Trace(std::vector<const char*>{"board", nullptr}), "board, <null>");
    EXPECT_EQ(Extensions::Trace(std::vector<char*>{name}), "rope");
}

TEST(TraceExtensions, MapsShowPairsWithTheSeparator) {
    EXPECT_EQ(Extensions::Trace(std::map<std::string, int>{}, "="), "");
    EXPECT_EQ(Extensions::Trace(std::map<std::string, int>{{"a", 1}, {"b", 2}}, ": "), "a: 1, b: 2");
    int one = 1;
    // The separator stands between key and value only, so the second pair reads 2, then the arrow,
    // then the marker.
    EXPECT_EQ(Extensions::Trace(std::map<int, int*>{{1, &one}, {2, nullptr}}, "->"), "1->1, 2-><null>");
}

}  // namespace
}  // namespace support
