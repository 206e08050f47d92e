/*
 * Fills the lose screen from the session each time it shows, choosing the reason and tip by the
 * raft's last harm, and sends the play button to G's restart.
 */
#include "ui/windows/LoseWindow.h"

#include <fmt/format.h>

#include "game/flow/G.h"
#include "game/flow/Session.h"
#include "game/player/RaftBuilder.h"

namespace ui {

void LoseWindow::OnInit() {
    if (playButton) playButton->OnClick.Add(this, &LoseWindow::PlayClick);
}

void LoseWindow::PlayClick() {
    game::G::Instance()->Restart();
}

void LoseWindow::OnResultShowed() {
    const game::Session& session = game::G::Instance()->Session();
    if (coinCounter) coinCounter->SetText(fmt::format("{0}", session.GetEarnedCoins()));
    // With no raft, or with a last harm other than Decay, the shark texts are shown.
    const bool decayed = session.Raft() && session.Raft()->LastHarm() == game::RaftHarm::Decay;
    if (reasonText) reasonText->SetText(decayed ? DECAYED_REASON : BITTEN_REASON);
    if (tipText) tipText->SetText(decayed ? DECAYED_TIP : BITTEN_TIP);
}

}  // namespace ui
