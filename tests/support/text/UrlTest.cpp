/*
 * Splits absolute URLs into their parts, puts the left part together again, and refuses texts that
 * have no scheme or a bad port. Parse answers an optional, so the tests assert that it holds a
 * value before they read any part.
 */
#include "support/text/Url.h"

#include <gtest/gtest.h>

namespace support {
namespace {

TEST(Url, ParseSplitsEveryPart) {
    const auto url = Url::Parse("https://user:pw@example.com:8080/a/b?x=1&y=2#top");
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->scheme, "https");
    EXPECT_TRUE(url->hasAuthority);
    EXPECT_EQ(url->userInfo, "user:pw");
    EXPECT_EQ(url->host, "example.com");
    EXPECT_EQ(url->port, "8080");
    EXPECT_EQ(url->path, "/a/b");
    EXPECT_EQ(url->query, "x=1&y=2");
    EXPECT_EQ(url->fragment, "top");
}

TEST(Url, ThroughPathRebuildsTheLeftPartAsWritten) {
    struct Case {
        std::string text;
        std::string throughPath;
    };
    // The left part ends at the first "?" or "#", and a "?" after "#" belongs to the fragment.
    // Letter case, percent escapes and even the colon of an empty port come back as they were
    // written.
    const Case cases[] = {
        {"http://h", "http://h"},
        {"http://h/", "http://h/"},
        {"http://h?q#f", "http://h"},
        {"http://h#f?notquery", "http://h"},
        {"HTTP://Host:80/P%20ath?q", "HTTP://Host:80/P%20ath"},
        {"http://h:/p", "http://h:/p"},
        {"http://[::1]:9/x", "http://[::1]:9/x"},
        {"http://[fe80::1]/x", "http://[fe80::1]/x"},
        {"http://a@b@h/p", "http://a@b@h/p"},
        {"mailto:me@example.com?subject=x", "mailto:me@example.com"},
        {"file:///tmp/x", "file:///tmp/x"},
    };
    for (const Case& c : cases) {
        const auto url = Url::Parse(c.text);
        ASSERT_TRUE(url.has_value()) << c.text;
        EXPECT_EQ(url->ThroughPath(), c.throughPath) << c.text;
    }
}

// The colons inside the brackets must not be taken for the start of a port.
TEST(Url, IPv6HostIsNotAPort) {
    const auto url = Url::Parse("http://[::1]/");
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->host, "[::1]");
    EXPECT_FALSE(url->port.has_value());
}

TEST(Url, ParseRefusesRelativeTextsAndBadPorts) {
    // A port has to be all digits and at most 65535, so 65536 is the first number refused.
    for (std::string text : {"", "/path?x=1", "example.com/a", "1http://h", "://h", "http://h:80x/",
                             "http://h:65536/", "http://h:123456/"})
        EXPECT_FALSE(Url::Parse(text).has_value()) << text;
    EXPECT_TRUE(Url::Parse("http://h:65535/").has_value());
}

}  // namespace
}  // namespace support
