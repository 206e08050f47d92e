#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/framework/Window.h"

namespace ui {

// Asks before the game is left: the quit button tells the window controller that the player asked
// to quit (WindowsController::RequestQuit), the stay button, a click on the background or the back
// button again close the window and nothing else happens.
class QuitWindow final : public Window {
public:
    template <class V>
    static void Fields(V& v) {
        v("_quitButton", &QuitWindow::_quitButton);
        v("_stayButton", &QuitWindow::_stayButton);
    }

    // Above every other window.
    int ZOrder() const override { return -20; }

    void QuitClick();

protected:
    void OnInit() override;

private:
    void StayClick() { Close(); }

    engine::Ref<engine::Button> _quitButton;
    engine::Ref<engine::Button> _stayButton;
};

}  // namespace ui
