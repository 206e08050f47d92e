/*
 * Checks a URL in stages and answers with the first fault found, as a phrase to follow "it", or
 * with nothing. WebAddressRejection sweeps the whole text for bytes outside printable ASCII, then
 * cuts it into scheme, authority, path with query, and fragment. The parts after the scheme go to
 * checkers with their own sets of allowed characters, as Pieces whose offsets let the reasons
 * count positions from the start of the address.
 */
#include "engine/platform/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace engine {

namespace {
// A stretch of the address with its offset, so that every reason can say where it found the fault.
struct Piece {
    // A view into the caller's text, valid only as long as that text.
    std::string_view text;
    std::size_t offset = 0;

    Piece Sub(std::size_t from, std::size_t count = std::string_view::npos) const {
        // Offsets add up: Sub(2) of a piece at offset 7 starts at offset 9. A from equal to the
        // length gives an empty piece; one beyond it makes substr throw.
        return {text.substr(from, count), offset + from};
    }
};

using Problem = std::optional<std::string>;

bool IsHexDigit(char c) {
    // The cast is needed because the ctype functions are undefined for negative char values.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsUnreserved(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.' || c == '_' || c == '~';
}
bool IsSubDelimiter(char c) {
    return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos;
}
bool IsNameCharacter(char c) {
    return IsUnreserved(c) || IsSubDelimiter(c);
}
bool IsUserInfoCharacter(char c) {
    return IsNameCharacter(c) || c == ':';
}
bool IsPathCharacter(char c) {
    // "#" is left out, which is what refuses a second "#" in the fragment.
    return IsNameCharacter(c) || c == ':' || c == '@' || c == '/' || c == '?';
}
bool IsAddressLiteralCharacter(char c) {
    return IsHexDigit(c) || c == ':' || c == '.';
}

std::string At(std::size_t position) {
    return " at byte " + std::to_string(position);
}

std::string ByteText(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(byte));
    return text;
}

std::string Misplaced(char c, std::size_t position) {
    // c can be inserted raw because CheckPrintableAscii has already refused control characters.
    return "holds \"" + std::string(1, c) + "\"" + At(position) + ", which has no place there";
}

// Blanks, control characters and bytes beyond ASCII are never part of an address we hand on.
Problem CheckPrintableAscii(std::string_view url) {
    for (std::size_t i = 0; i < url.size(); ++i) {
        // With a signed char, bytes above 0x7F would be negative and be reported as control
        // characters.
        const auto byte = static_cast<unsigned char>(url[i]);
        if (byte == ' ') return "holds a space" + At(i);
        if (byte < 0x20 || byte == 0x7F) return "holds the control character " + ByteText(byte) + At(i);
        if (byte > 0x7F) return "holds the non-ASCII byte " + ByteText(byte) + At(i) + "; percent-encode it";
    }
    return std::nullopt;
}

// Every character allowed, or a "%" with two hexadecimal digits.
template <class Allowed>
Problem CheckCharacters(Piece piece, Allowed allowed) {
    const std::string_view text = piece.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            if (!allowed(text[i])) return Misplaced(text[i], piece.offset + i);
        } else if (i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2])) {
            // Skips the two digits; the loop's own increment then leaves the escape. In "%2F" i
            // goes from 0 to 2, then 3. A "%" with fewer than two characters after it fails the
            // bounds test.
            i += 2;
        } else {
            return "holds a \"%\" without two hexadecimal digits" + At(piece.offset + i);
        }
    }
    return std::nullopt;
}

Problem CheckPort(Piece port) {
    // At most five digits means at most 99999, so stoul below can neither throw nor overflow. An
    // empty port, as in "h:", is refused too.
    const bool digits =
        !port.text.empty() && port.text.size() <= 5 &&
        std::all_of(port.text.begin(), port.text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || std::stoul(std::string(port.text)) > 65535)
        return "has a port that is not a number from 0 to 65535" + At(port.offset);
    return std::nullopt;
}

// host [ ":" port ], the host a name or a bracketed IPv6 literal.
Problem CheckHostAndPort(Piece hostAndPort) {
    // Both branches leave hostEnd just past the host, at the end of the text or at the ":" before
    // the port.
    std::size_t hostEnd = 0;
    if (hostAndPort.text.starts_with('[')) {
        hostEnd = hostAndPort.text.find(']');
        if (hostEnd == std::string_view::npos) return "has an unclosed \"[\"" + At(hostAndPort.offset);
        if (hostEnd == 1) return "has no host" + At(hostAndPort.offset);
        if (auto problem = CheckCharacters(hostAndPort.Sub(1, hostEnd - 1), IsAddressLiteralCharacter))
            return problem;
        // Steps over the "]". In "[::1]:80" it is at 4, so hostEnd becomes 5, the colon's place,
        // and the port starts at 6.
        ++hostEnd;
        if (hostEnd < hostAndPort.text.size() && hostAndPort.text[hostEnd] != ':')
            return Misplaced(hostAndPort.text[hostEnd], hostAndPort.offset + hostEnd);
    } else {
        // Without a colon find gives npos, which min turns into the length. The first colon ends
        // the name, so an IPv6 literal without brackets such as "1::2" fails with ":2" as its
        // port.
        hostEnd = std::min(hostAndPort.text.find(':'), hostAndPort.text.size());
        if (hostEnd == 0) return "has no host" + At(hostAndPort.offset);
        if (auto problem = CheckCharacters(hostAndPort.Sub(0, hostEnd), IsNameCharacter)) return problem;
    }
    if (hostEnd == hostAndPort.text.size()) return std::nullopt;
    return CheckPort(hostAndPort.Sub(hostEnd + 1));
}

// [ userinfo "@" ] host [ ":" port ]
Problem CheckAuthority(Piece authority) {
    // The last "@" splits the authority. Any earlier one falls into the user info, where "@" is
    // not allowed, so "a@b@c" is refused.
    const std::size_t at = authority.text.rfind('@');
    if (at == std::string_view::npos) return CheckHostAndPort(authority);
    if (auto problem = CheckCharacters(authority.Sub(0, at), IsUserInfoCharacter)) return problem;
    return CheckHostAndPort(authority.Sub(at + 1));
}

bool IsHttpScheme(std::string_view scheme) {
    std::string lower(scheme);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower == "http" || lower == "https";
}
}  // namespace

std::optional<std::string> WebAddressRejection(std::string_view url) {
    if (url.empty()) return "is empty";
    // Must run before the other checks, which put single characters into their messages unescaped.
    if (auto problem = CheckPrintableAscii(url)) return problem;
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || !IsHttpScheme(url.substr(0, schemeEnd)))
        return "is not an http or https address";

    const Piece whole{url, 0};
    // 3 is the length of "://"; after "https" the authority begins at 5 + 3 = 8.
    const std::size_t authorityBegin = schemeEnd + 3;
    // The first "/", "?" or "#" ends the authority, so an "@" or ":" after it is not taken for
    // user info or a port.
    const std::size_t authorityEnd = std::min(url.find_first_of("/?#", authorityBegin), url.size());
    if (auto problem = CheckAuthority(whole.Sub(authorityBegin, authorityEnd - authorityBegin)))
        return problem;

    // Path and query, then the fragment, which may not hold a second "#".
    const std::size_t fragment = std::min(url.find('#', authorityEnd), url.size());
    if (auto problem = CheckCharacters(whole.Sub(authorityEnd, fragment - authorityEnd), IsPathCharacter))
        return problem;
    // No "#" was found. Going on would ask for a piece starting beyond the end, and substr would
    // throw.
    if (fragment == url.size()) return std::nullopt;
    return CheckCharacters(whole.Sub(fragment + 1), IsPathCharacter);
}

}  // namespace engine
