/*
 * Tells callers that a desktop window has no insets to report.
 */
#include "engine/render/PlatformSafeArea.h"

namespace engine {

std::optional<SafeAreaInsets> PlatformSafeArea() {
    return std::nullopt;
}

}  // namespace engine
