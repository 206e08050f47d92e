#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/windows/ResultWindow.h"

namespace ui {

// The lose screen: why the raft was lost (bitten through by a shark, or fallen apart as it decayed)
// with one line of what helps next time, the coins earned in the level (not kept) and the play
// button that tries the level again (G::Restart).
class LoseWindow final : public ResultWindow {
public:
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Text> coinCounter;
    engine::Ref<engine::Text> reasonText;
    engine::Ref<engine::Text> tipText;

    template <class V>
    static void Fields(V& v) {
        v("playButton", &LoseWindow::playButton);
        v("coinCounter", &LoseWindow::coinCounter);
        v("reasonText", &LoseWindow::reasonText);
        v("tipText", &LoseWindow::tipText);
    }

    static constexpr const char* BITTEN_REASON = "A shark bit through your raft";
    static constexpr const char* BITTEN_TIP = "Hook a shark while it bites your raft";
    static constexpr const char* DECAYED_REASON = "Your raft fell apart";
    static constexpr const char* DECAYED_TIP = "Catch boards to mend and grow it";

    void PlayClick();

protected:
    void OnInit() override;
    void OnResultShowed() override;
};

}  // namespace ui
