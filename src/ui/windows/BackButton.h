#pragma once

namespace ui {

class WindowsController;

// What the back button (Escape on the desktop) does, as a phone's players expect: it closes the
// topmost window when that is a pop-up (one a background click closes too: the menu, the
// information window, a confirmation, the quit question); otherwise, on the start window with
// nothing over it, it asks whether to quit (QuitWindow) where the platform lets the game quit (not
// in the browser); anywhere else (in play, on a result
// window, while loading) it does nothing.
void PressBack(WindowsController& windows);

}  // namespace ui
