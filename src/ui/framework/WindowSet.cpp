/*
 * Creates the window controller from its template, checking for an unset reference before
 * instantiating.
 */
#include "ui/framework/WindowSet.h"

#include "ui/framework/WindowsController.h"

namespace ui {

WindowsController* WindowSet::CreateController() const {
    if (!controller) return nullptr;
    return engine::Instantiate(controller.Shared()).GetComponent<WindowsController>();
}

}  // namespace ui
