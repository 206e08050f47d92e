/*
 * Searches canvases and their draw lists backwards, as what is drawn last lies on top, and stops
 * at the first hit. It runs no layout itself.
 */
#include "engine/ui/Raycast.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

Graphic* RaycastUi(glm::vec2 screenPoint) {
    const std::vector<Canvas*>& canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<Graphic*>& graphics = (*canvas)->DrawList();
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            if (!(*graphic)->AcceptsPointer()) continue;
            const UiRect* rect = (*graphic)->GetRect();
            // The whole rectangle counts, including rounded-off corners and the unfilled part of
            // an image.
            if (rect && rect->GetScreenRect().Contains(screenPoint)) return *graphic;
        }
    }
    return nullptr;
}

}  // namespace engine
