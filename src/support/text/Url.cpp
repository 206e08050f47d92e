/*
 * Splits an absolute URL by cutting pieces off a shrinking view, and joins the leading parts
 * again. Parse takes the scheme, then the fragment and query from the back, then hands the
 * authority to ParseAuthority; what is left is the path. Flags and optionals record which
 * delimiters were present, so ThroughPath can restore them even around empty parts.
 */
#include "support/text/Url.h"

namespace support {

namespace {
constexpr unsigned long MAX_PORT = 65535;

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSchemeCharacter(char c) {
    return IsAsciiLetter(c) || IsDigit(c) || c == '+' || c == '-' || c == '.';
}

std::size_t SchemeLength(std::string_view text) {
    if (text.empty() || !IsAsciiLetter(text.front())) return 0;
    std::size_t i = 1;
    while (i < text.size() && IsSchemeCharacter(text[i])) ++i;
    return i < text.size() && text[i] == ':' ? i : 0;
}

bool IsValidPort(std::string_view digits) {
    // Limiting the length first keeps value at 99999 or less, so the sum can't overflow. An empty
    // port passes.
    if (digits.size() > 5) return false;
    unsigned long value = 0;
    for (char c : digits) {
        if (!IsDigit(c)) return false;
        value = value * 10 + static_cast<unsigned long>(c - '0');
    }
    return value <= MAX_PORT;
}

// Splits "[userInfo@]host[:port]" into url; false for a bad port.
bool ParseAuthority(std::string_view authority, Url& url) {
    // User info comes off first, or the colon in "user:pw@h" would be taken for the start of a
    // port. The last "@" counts, so "u@x@h" has the host "h".
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        url.hasUserInfo = true;
        url.userInfo = authority.substr(0, at);
        authority.remove_prefix(at + 1);
    }
    // A colon inside an IPv6 literal's brackets belongs to the host.
    const std::size_t bracket = authority.rfind(']');
    const std::size_t colon = authority.rfind(':');
    // In "[::1]:80" the last colon follows the bracket and starts a port; in "[::1]" it comes
    // before the bracket and stays in the host.
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
        const std::string_view port = authority.substr(colon + 1);
        if (!IsValidPort(port)) return false;
        url.port = std::string(port);
        authority = authority.substr(0, colon);
    }
    url.host = authority;
    return true;
}
}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const std::size_t schemeLength = SchemeLength(text);
    if (schemeLength == 0) return std::nullopt;
    Url url;
    url.scheme = text.substr(0, schemeLength);
    std::string_view rest = text.substr(schemeLength + 1);

    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
        url.fragment = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    if (const std::size_t question = rest.find('?'); question != std::string_view::npos) {
        url.query = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        url.hasAuthority = true;
        if (!ParseAuthority(rest.substr(0, slash), url)) return std::nullopt;
        // The path keeps its leading slash and is empty when nothing follows the authority.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    url.path = rest;
    return url;
}

std::string Url::ThroughPath() const {
    std::string text = scheme + ":";
    if (hasAuthority) {
        text += "//";
        if (hasUserInfo) text += userInfo + "@";
        text += host;
        if (port) text += ":" + *port;
    }
    text += path;
    return text;
}

}  // namespace support
