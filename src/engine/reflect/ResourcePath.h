#pragma once

#include <string_view>

namespace engine {

// True for a path that stays inside the resource root: non-empty, relative, '/'-separated, with no
// empty, "." or ".." segment, no backslash, colon or NUL (so no drive letters or schemes either).
bool IsSafeResourcePath(std::string_view path);

}  // namespace engine
