/*
 * Fills the win screen's coin and raft counters from the session when the result is shown, and
 * passes a click on the play button to the game.
 */
#include "ui/windows/WinWindow.h"

#include <fmt/format.h>

#include "game/flow/G.h"
#include "game/flow/Session.h"
#include "game/player/RaftBuilder.h"

namespace ui {

void WinWindow::OnInit() {
    if (playButton) playButton->OnClick.Add(this, &WinWindow::PlayClick);
}

void WinWindow::PlayClick() {
    game::G::Instance()->PlayNext();
}

void WinWindow::OnResultShowed() {
    game::Session& session = game::G::Instance()->Session();
    if (coinCounter) coinCounter->SetText(fmt::format("{0}", session.GetEarnedCoins()));
    if (raftCounter) {
        // The raft can be null; the counter is then emptied.
        const game::RaftBuilder* raft = session.Raft();
        raftCounter->SetText(
            raft ? fmt::format("{0}/{1}", raft->CurrentSegmentCount(), raft->MaxSegmentCount()) : "");
    }
}

}  // namespace ui
