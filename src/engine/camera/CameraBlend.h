#pragma once

#include <string>

#include "engine/camera/FieldCheck.h"
#include "engine/reflect/FieldCodecs.h"
#include "engine/tween/Easing.h"

namespace engine {

// How the brain moves from one virtual camera to the next: over `time` seconds of scaled game time
// (0 cuts), along the easing curve `ease`.
struct CameraBlend {
    float time = 0.5f;
    Ease ease = Ease::EaseInOutQuad;

    bool operator==(const CameraBlend&) const = default;

    template <class V>
    static void Fields(V& v) {
        v("time", &CameraBlend::time);
        v("ease", &CameraBlend::ease);
    }
};

// The blend the brain uses instead of its own from the virtual camera on the object named `from` to
// the one on the object named `to`; an empty name stands for any camera.
struct CameraCustomBlend {
    std::string from, to;
    CameraBlend blend;

    bool operator==(const CameraCustomBlend&) const = default;

    template <class V>
    static void Fields(V& v) {
        v("from", &CameraCustomBlend::from);
        v("to", &CameraCustomBlend::to);
        v("blend", &CameraCustomBlend::blend);
    }
};

namespace detail {
void CheckCameraBlend(const CameraBlend& value, ReadContext& context);
}  // namespace detail

// Reads like any record, then refuses a negative time.
template <>
struct FieldCodec<CameraBlend> : detail::CheckedRecordCodec<CameraBlend, &detail::CheckCameraBlend> {};

}  // namespace engine
