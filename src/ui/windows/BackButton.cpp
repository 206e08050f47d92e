/*
 * Handles one back press by looking only at the last window of the visible stack.
 */
#include "ui/windows/BackButton.h"

#include "engine/platform/FrameLoop.h"
#include "ui/framework/WindowsController.h"
#include "ui/windows/QuitWindow.h"
#include "ui/windows/StartWindow.h"

namespace ui {

void PressBack(WindowsController& windows) {
    const auto stack = windows.GetVisibleStack();
    Window* top = stack.empty() ? nullptr : stack.back().Get();
    if (top && top->CanBeClosedByBackground()) {
        top->Close();
        return;
    }
    // The null test comes first because an empty stack leaves top null and reaches this line.
    if (top && dynamic_cast<StartWindow*>(top) && engine::CanQuit())
        if (QuitWindow* question = windows.GetOrCreateWindow<QuitWindow>()) question->Show();
}

}  // namespace ui
