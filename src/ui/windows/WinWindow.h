#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/windows/ResultWindow.h"

namespace ui {

// The win screen: coins earned in the level, raft segments standing out of nine, and the play
// button that goes on to the next level (G::PlayNext).
class WinWindow final : public ResultWindow {
public:
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Text> coinCounter;
    engine::Ref<engine::Text> raftCounter;

    template <class V>
    static void Fields(V& v) {
        v("playButton", &WinWindow::playButton);
        v("coinCounter", &WinWindow::coinCounter);
        v("raftCounter", &WinWindow::raftCounter);
    }

    void PlayClick();

protected:
    void OnInit() override;
    void OnResultShowed() override;
};

}  // namespace ui
