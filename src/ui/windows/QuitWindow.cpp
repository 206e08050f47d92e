/*
 * Forwards the quit button to the window controller's RequestQuit and lets the stay button close
 * the window.
 */
#include "ui/windows/QuitWindow.h"

#include "ui/framework/WindowsController.h"

namespace ui {

void QuitWindow::OnInit() {
    if (_quitButton) _quitButton->OnClick.Add(this, &QuitWindow::QuitClick);
    if (_stayButton) _stayButton->OnClick.Add(this, &QuitWindow::StayClick);
}

void QuitWindow::QuitClick() {
    if (WindowsController* windows = Windows()) windows->RequestQuit();
}

}  // namespace ui
