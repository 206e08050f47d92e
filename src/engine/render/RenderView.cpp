#include "engine/render/RenderView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

RenderView RenderView::FromPlacement(const glm::vec3& position, const glm::quat& rotation,
                                     float verticalFov) {
    RenderView view;
    view.position = position;
    view.verticalFov = verticalFov;
    const glm::mat4 placement = glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation);
    view.worldToCamera = glm::inverse(placement);
    return view;
}

glm::mat4 ClipProjection(const RenderView& view, float aspect) {
    // GL's normalised device space is left-handed like the engine's camera space (+Z into the
    // screen), so the left-handed projection maps one onto the other without a mirror.
    return glm::perspectiveLH_NO(glm::radians(view.verticalFov), aspect, view.nearClip, view.farClip);
}

}  // namespace engine
