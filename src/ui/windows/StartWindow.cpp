/*
 * Turns the start screen's buttons into actions: play only raises an event, leaving the start of
 * the level to its subscribers, while settings opens the menu through the window controller.
 * Caption and balance are read again on each show, so they follow the saved progress.
 */
#include "ui/windows/StartWindow.h"

#include <fmt/format.h>

#include "game/flow/G.h"
#include "game/progress/Save.h"

#include "ui/framework/WindowsController.h"
#include "ui/windows/LevelCaption.h"
#include "ui/windows/MenuWindow.h"

namespace ui {

void StartWindow::OnInit() {
    if (playButton) playButton->OnClick.Add(this, &StartWindow::PlayClick);
    if (settingsButton) settingsButton->OnClick.Add(this, &StartWindow::SettingsClick);
}

void StartWindow::PlayClick() {
    OnPlayClick.Raise();
}

void StartWindow::SettingsClick() {
    WindowsController* windows = Windows();
    // With no controller, or no menu from it, the click does nothing.
    if (MenuWindow* menu = windows ? windows->GetOrCreateWindow<MenuWindow>() : nullptr) menu->Show();
}

void StartWindow::OnShowed() {
    if (levelText) levelText->SetText(LevelCaption());
    if (coinsText) coinsText->SetText(fmt::format("{0}", game::G::Instance()->Save().Coins()));
}

void StartWindow::OnHided() {
    OnPlayClick.Clear();
}

}  // namespace ui
