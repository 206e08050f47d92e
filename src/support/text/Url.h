#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace support {

// An absolute URL split into its parts as written (nothing is decoded or normalised):
//   scheme ":" ["//" [userInfo "@"] host [":" port]] path ["?" query] ["#" fragment]
// The host may be a bracketed IPv6 literal ("[::1]"), whose colons are not a port.
struct Url {
    std::string scheme;
    bool hasAuthority = false;
    std::string userInfo;  // without its "@"; empty when absent
    bool hasUserInfo = false;
    std::string host;
    std::optional<std::string> port;  // the digits after ":", possibly none ("http://h:/")
    std::string path;
    std::optional<std::string> query;     // without "?"
    std::optional<std::string> fragment;  // without "#"

    // The parts of text; none when text has no scheme (a letter, then letters, digits, "+", "-" or
    // ".", then ":"), or a port that is not all digits or exceeds 65535.
    static std::optional<Url> Parse(std::string_view text);

    // The URL up to and including its path: scheme, authority and path as written, no query, no fragment.
    std::string ThroughPath() const;
};

}  // namespace support
