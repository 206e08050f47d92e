/*
 * Guards lens values in two ways: Usable replaces bad ones with values a projection can take,
 * while CheckLens refuses them when a record is read.
 */
#include "engine/camera/Lens.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/camera/FieldCheck.h"

namespace engine {

namespace {
constexpr float MIN_LENGTH = 1e-4f;
constexpr float MIN_FIELD_OF_VIEW = 0.01f;
constexpr float MAX_FIELD_OF_VIEW = 179.99f;

// Has to run before clamp or max, since NaN compares false with everything and could pass through
// them.
float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}
}  // namespace

Lens Lens::Usable() const {
    const Lens defaults;
    Lens usable;
    usable.fieldOfView =
        std::clamp(Finite(fieldOfView, defaults.fieldOfView), MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW);
    usable.orthographicSize = std::max(Finite(orthographicSize, defaults.orthographicSize), MIN_LENGTH);
    usable.nearClipPlane = std::max(Finite(nearClipPlane, defaults.nearClipPlane), MIN_LENGTH);
    const float far = Finite(farClipPlane, defaults.farClipPlane);
    // Compares with the near plane already corrected: near 5 and far 2 give a far plane of 5.0001.
    usable.farClipPlane = far > usable.nearClipPlane ? far : usable.nearClipPlane + MIN_LENGTH;
    return usable;
}

// Each test is written as what must hold, so NaN fails it. The near plane is tested before the far
// one, which is measured against it.
void detail::CheckLens(const Lens& read, ReadContext& context) {
    detail::CheckField(read.fieldOfView > 0 && read.fieldOfView < 180, context, "fieldOfView",
                       "a field of view between 0 and 180 degrees", fmt::format("{}", read.fieldOfView));
    detail::CheckField(read.orthographicSize > 0, context, "orthographicSize", "a size above 0",
                       fmt::format("{}", read.orthographicSize));
    detail::CheckField(read.nearClipPlane > 0, context, "nearClipPlane", "a distance above 0",
                       fmt::format("{}", read.nearClipPlane));
    detail::CheckField(read.farClipPlane > read.nearClipPlane, context, "farClipPlane",
                       fmt::format("a distance beyond nearClipPlane ({})", read.nearClipPlane),
                       fmt::format("{}", read.farClipPlane));
}

}  // namespace engine
