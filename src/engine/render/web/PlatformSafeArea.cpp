#include "engine/render/PlatformSafeArea.h"

#include <emscripten.h>

#include <array>
#include <cstdint>

namespace {

// Fills top, bottom, left, right; answers 0 when there is no page to ask.
EM_JS(int, dw_safe_area, (std::int32_t * insets), {
    if (!Module["dwSafeArea"]) return 0;
    const values = Module["dwSafeArea"]();
    for (let i = 0; i < 4; ++i) HEAP32[(insets >> 2) + i] = values[i];
    return 1;
});

}  // namespace

namespace engine {

std::optional<SafeAreaInsets> PlatformSafeArea() {
    std::array<std::int32_t, 4> insets{};
    if (!dw_safe_area(insets.data())) return std::nullopt;
    return SafeAreaInsets{insets[0], insets[1], insets[2], insets[3]};
}

}  // namespace engine
