#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/Window.h"

namespace ui {

// The lose screen: coins earned in the level (not kept) and the play button that tries the level
// again (G::Restart).
class LoseWindow final : public Window {
public:
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Text> coinCounter;

    template <class V>
    static void Fields(V& v) {
        v("playButton", &LoseWindow::playButton);
        v("coinCounter", &LoseWindow::coinCounter);
    }

    bool CanBeClosedByBackground() const override { return false; }

    void PlayClick();

protected:
    void OnInit() override;
    void OnShowed() override;
};

}  // namespace ui
