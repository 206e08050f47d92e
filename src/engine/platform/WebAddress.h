#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why url is not a web address the engine will hand to a browser, or nothing when it is one.
// Accepted: an absolute http or https URL (scheme in any case) with a host, an optional port of
// digits, and path, query and fragment made only of the characters a URL may hold unescaped, with
// every "%" followed by two hexadecimal digits. Everything else is refused, among it other schemes
// (file:, javascript:, data:), blanks, control characters, non-ASCII bytes (percent-encode them),
// backslashes and double quotes, and so anything a launched program could take as an option or a second
// argument. The reason names the offending character and its position.
std::optional<std::string> WebAddressRejection(std::string_view url);

}  // namespace engine
