/*
 * Checks parsing a query into ordered pairs, removing a key from a URL, and replacing a URL's
 * whole query. The expected URLs show that a changed query is written anew from decoded pairs, so
 * its spelling can differ from the input even where the pairs stay.
 */
#include "support/text/QueryStringExtensions.h"

#include <gtest/gtest.h>

namespace support {
namespace {

TEST(QueryStringExtensions, ParseQueryDecodesPairsInOrder) {
    // Repeated keys stay separate and in order, the empty piece between "&&" is skipped, "flag"
    // gets an empty value and "=v" an empty key.
    const Extensions::QueryPairs expected{{"a", "1"}, {"b c", "x=y"}, {"flag", ""}, {"a", "2"}, {"", "v"}};
    EXPECT_EQ(Extensions::ParseQuery("a=1&b+c=x%3Dy&&flag&a=2&=v"), expected);
    EXPECT_TRUE(Extensions::ParseQuery("").empty());
}

TEST(QueryStringExtensions, RemoveQueryStringByKey) {
    struct Case {
        std::string url, key, expected;
    };
    // Keys match whole, decoded and case-sensitively, so "ab" and "A" survive removing "a".
    // Rewriting turns %20 into "+" and "flag" into "flag=", and drops the fragment. Text that
    // isn't a URL comes back unchanged.
    const Case cases[] = {
        {"", "a", ""},
        {"http://h/p?a=1&b=2", "a", "http://h/p?b=2"},
        {"http://h/p?a=1&b=2&a=3", "a", "http://h/p?b=2"},
        {"http://h/p?a=1", "a", "http://h/p"},
        {"http://h/p?b=2", "a", "http://h/p?b=2"},
        {"http://h/p?A=1&a=2", "a", "http://h/p?A=1"},
        {"http://h/p?ab=1&a=2", "a", "http://h/p?ab=1"},
        {"http://h/p", "a", "http://h/p"},
        {"http://h/p?b=2#frag", "a", "http://h/p?b=2"},
        {"https://h:8443/p?x=a%20b&key=1&y=%C3%A9", "key", "https://h:8443/p?x=a+b&y=%C3%A9"},
        {"http://h/p?my%20key=1&z=2", "my key", "http://h/p?z=2"},
        {"http://h/p?flag&z=2", "z", "http://h/p?flag="},
        {"http://h/p?a=1&&b=2", "a", "http://h/p?b=2"},
        {"http://h/p?url=http%3A%2F%2Fx%2F%3Fa%3D1", "a", "http://h/p?url=http%3A%2F%2Fx%2F%3Fa%3D1"},
        {"not a url?a=1", "a", "not a url?a=1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Extensions::RemoveQueryStringByKey(c.url, c.key), c.expected) << c.url;
}

TEST(QueryStringExtensions, ReplaceURIQueryStringEncodesThePairs) {
    const auto url = Url::Parse("http://h:1/p?old=1#f");
    ASSERT_TRUE(url.has_value());
    // With no pairs the "?" goes too, along with the old query and the fragment.
    EXPECT_EQ(Extensions::ReplaceURIQueryString(*url, {}), "http://h:1/p");
    EXPECT_EQ(Extensions::ReplaceURIQueryString(*url, {{"a&b", "c d"}, {"e", "=?#"}}),
              "http://h:1/p?a%26b=c+d&e=%3D%3F%23");
}

}  // namespace
}  // namespace support
