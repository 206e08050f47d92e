/*
 * Connects the play button once, at initialisation, but reads the session's earned coins on each
 * showing, so the count is current when the window appears.
 */
#include "ui/windows/LoseWindow.h"

#include <fmt/format.h>

#include "game/flow/G.h"
#include "game/flow/Session.h"

namespace ui {

void LoseWindow::OnInit() {
    if (playButton) playButton->OnClick.Add(this, &LoseWindow::PlayClick);
}

void LoseWindow::PlayClick() {
    game::G::Instance()->Restart();
}

void LoseWindow::OnShowed() {
    if (coinCounter)
        coinCounter->SetText(fmt::format("{0}", game::G::Instance()->Session().GetEarnedCoins()));
}

}  // namespace ui
