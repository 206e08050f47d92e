#pragma once

#include <string>
#include <string_view>

namespace metagen::MsgPack {

// True when `text` is well-formed UTF-8: no overlong forms, no surrogate code points (U+D800 to
// U+DFFF), nothing above U+10FFFF, no cut-off sequences.
bool IsValidUtf8(std::string_view text);

// `text` with every ill-formed sequence replaced by U+FFFD (EF BF BD), one replacement per maximal
// ill-formed subpart, so that the result is always well-formed UTF-8. Well-formed input comes back
// unchanged.
std::string SanitizeUtf8(std::string_view text);

}  // namespace metagen::MsgPack
