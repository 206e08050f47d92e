#pragma once

#include "engine/camera/FieldCheck.h"
#include "engine/reflect/FieldCodecs.h"

namespace engine {

// What a camera's projection is made of: the vertical field of view of a perspective camera
// (degrees), the half-height an orthographic camera shows (world units), and the near and far
// planes (world units along the camera's forward). Cameras and virtual cameras both carry one; the
// brain copies the live virtual camera's into the main camera.
struct Lens {
    float fieldOfView = 60;
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    bool operator==(const Lens&) const = default;

    // Values a projection can be built from: the field of view clamped to [0.01, 179.99] degrees,
    // sizes and planes to at least 0.0001, the far plane beyond the near one. Values set by code
    // are not checked when set; this is what the projection uses.
    Lens Usable() const;

    template <class V>
    static void Fields(V& v) {
        v("fieldOfView", &Lens::fieldOfView);
        v("orthographicSize", &Lens::orthographicSize);
        v("nearClipPlane", &Lens::nearClipPlane);
        v("farClipPlane", &Lens::farClipPlane);
    }
};

namespace detail {
void CheckLens(const Lens& value, ReadContext& context);
}  // namespace detail

// Reads like any record, then refuses what no projection can use: a field of view outside
// (0, 180), a size or near plane of 0 or less, a far plane not beyond the near one.
template <>
struct FieldCodec<Lens> : detail::CheckedRecordCodec<Lens, &detail::CheckLens> {};

}  // namespace engine
