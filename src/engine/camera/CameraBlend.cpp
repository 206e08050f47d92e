/*
 * Refuses a blend time below 0 as a record is read; NaN fails the comparison too.
 */
#include "engine/camera/CameraBlend.h"

#include <fmt/format.h>

#include "engine/camera/FieldCheck.h"

namespace engine {

void detail::CheckCameraBlend(const CameraBlend& read, ReadContext& context) {
    detail::CheckField(read.time >= 0, context, "time", "seconds of 0 or more", fmt::format("{}", read.time));
}

}  // namespace engine
