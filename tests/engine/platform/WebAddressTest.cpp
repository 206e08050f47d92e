#include "engine/platform/WebAddress.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class WebAddressAccepted : public ::testing::TestWithParam<const char*> {};

TEST_P(WebAddressAccepted, HasNoRejection) {
    const auto rejection = WebAddressRejection(GetParam());
    EXPECT_FALSE(rejection) << *rejection;
}

INSTANTIATE_TEST_SUITE_P(Table, WebAddressAccepted,
                         ::testing::Values("https://example.com", "http://example.com/",
                                           "HTTPS://Example.COM/Privacy",
                                           "https://example.com:8443/terms?lang=en&v=2#section-3",
                                           "https://example.com/a%20b/%C3%9F",
                                           "https://user:pass@example.com/", "https://[2001:db8::1]:443/",
                                           "https://example.com/path;p=1/(x)*+,$!~_.-",
                                           "https://example.com/?q=a/b?c:d@e", "https://127.0.0.1/",
                                           "https://example.com#", "https://example.com:65535"));

struct Rejected {
    const char* name;
    std::string url;
    const char* reason;
};

class WebAddressRejected : public ::testing::TestWithParam<Rejected> {};

TEST_P(WebAddressRejected, SaysWhy) {
    const auto rejection = WebAddressRejection(GetParam().url);
    ASSERT_TRUE(rejection) << GetParam().url;
    EXPECT_NE(rejection->find(GetParam().reason), std::string::npos) << *rejection;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WebAddressRejected,
    ::testing::Values(
        Rejected{"Empty", "", "is empty"},
        Rejected{"LeadingDash", "-https://example.com", "not an http or https address"},
        Rejected{"OptionLike", "--help", "not an http or https address"},
        Rejected{"File", "file:///etc/passwd", "not an http or https address"},
        Rejected{"JavaScript", "javascript:alert(1)", "not an http or https address"},
        Rejected{"Data", "data:text/html,hi", "not an http or https address"},
        Rejected{"SchemeWithoutSlashes", "https:example.com", "not an http or https address"},
        Rejected{"Relative", "//example.com/", "not an http or https address"},
        Rejected{"SchemeLookalike", "httpx://example.com", "not an http or https address"},
        Rejected{"Space", "https://example.com/a b", "holds a space at byte 21"},
        Rejected{"LineFeed", "https://example.com/\nINFO forged", "control character 0x0A at byte 20"},
        Rejected{"Nul", std::string("https://example.com/\0x", 22), "control character 0x00 at byte 20"},
        Rejected{"Tab", "https://example.com/\t", "control character 0x09"},
        Rejected{"Delete", "https://example.com/\x7F", "control character 0x7F"},
        Rejected{"NonAscii", "https://exämple.com/", "non-ASCII byte 0xC3 at byte 10"},
        Rejected{"NoHost", "https:///path", "has no host at byte 8"},
        Rejected{"OnlyPort", "https://:80/", "has no host"},
        Rejected{"EmptyAfterUser", "https://user@/", "has no host"},
        Rejected{"BadPort", "https://example.com:http/", "port that is not a number"},
        Rejected{"PortTooLarge", "https://example.com:65536/", "port that is not a number"},
        Rejected{"EmptyPort", "https://example.com:/", "port that is not a number"},
        Rejected{"UnclosedLiteral", "https://[::1/", "unclosed \"[\""},
        Rejected{"LiteralJunk", "https://[::1]x/", "holds \"x\" at byte 13"},
        Rejected{"Backslash", "https://example.com\\@evil.com/", "holds \"\\\" at byte 19"},
        Rejected{"DoubleQuote", "https://example.com/\"", "holds \"\"\""},
        Rejected{"AngleBracket", "https://example.com/<script>", "holds \"<\""},
        Rejected{"Backtick", "https://example.com/`id`", "holds \"`\""},
        Rejected{"BadEscape", "https://example.com/%zz", "\"%\" without two hexadecimal digits at byte 20"},
        Rejected{"CutEscape", "https://example.com/%4", "\"%\" without two hexadecimal digits"},
        Rejected{"SecondHash", "https://example.com/#a#b", "holds \"#\" at byte 22"},
        Rejected{"BracketInPath", "https://example.com/[x]", "holds \"[\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
