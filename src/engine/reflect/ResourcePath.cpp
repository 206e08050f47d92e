/*
 * Checks a resource path by its text alone, without touching the file system.
 */
#include "engine/reflect/ResourcePath.h"

namespace engine {

bool IsSafeResourcePath(std::string_view path) {
    // The length 3 is explicit because the literal holds a NUL, which would otherwise end the view
    // after two characters.
    if (path.empty() || path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('/', start);
        const std::string_view segment =
            path.substr(start, end == std::string_view::npos ? end : end - start);
        // An empty segment also covers "/a" and "a/".
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

}  // namespace engine
