/*
 * Connects the settings controls to the stored preferences and the services behind them. When the
 * window is created, the sound, vibration and ads boxes take their present settings and their
 * handlers; from then on a click runs a handler that writes the setting and, for sound and
 * vibration, also calls the service. Restoring items works through a callback instead, which has
 * to cope with the menu having gone.
 */
#include "ui/windows/MenuWindow.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/sdk/Sdks.h"
#include "game/flow/GameSettings.h"
#include "game/progress/PlayerChoices.h"
#include "services/AudioManager.h"
#include "services/VibrationHelper.h"
#include "ui/framework/WindowsController.h"
#include "ui/windows/GDPRWindow.h"

namespace ui {

void MenuWindow::OnInit() {
    if (_closeButton) _closeButton->OnClick.Add(this, &MenuWindow::CloseClick);
    if (CheckBox* sound = _soundBox.Get()) {
        // Set before the handler is added: OnSoundBoxClick flips the setting whatever value it is
        // given, so a call caused by this first SetState would invert the preference. Vibration
        // follows the same order.
        sound->SetState(game::GameSettings::SoundIsActive);
        sound->OnChangeState.Add(this, &MenuWindow::OnSoundBoxClick);
    }
    if (CheckBox* vibration = _vibrationBox.Get()) {
        vibration->SetState(game::GameSettings::VibrationIsActive);
        vibration->OnChangeState.Add(this, &MenuWindow::OnVibrationBoxClick);
    }
    if (_gdprButton) _gdprButton->OnClick.Add(this, &MenuWindow::OpenInformationWindow);
    if (CheckBox* ccpa = _ccpaBox.Get()) {
        ccpa->SetInterractible(false);
        ccpa->SetState(false);
        ccpa->OnChangeState.Add(this, &MenuWindow::OnCCPABoxClick);
        ccpa->GetSceneObject().SetActive(false);
    }
    if (CheckBox* ads = _adsBox.Get()) {
        ads->OnChangeState.Add(this, &MenuWindow::OnAdsBoxClick);
        ads->SetState(game::PlayerChoices().PersonalAds());
        ads->SetInterractible(true);
    }
    if (_backupItemsButton) _backupItemsButton->OnClick.Add(this, &MenuWindow::OnBackupItemsClick);
}

void MenuWindow::OnSoundBoxClick(bool) {
    game::GameSettings::SoundToggle();
    if (services::AudioManager* audio = services::AudioManager::Instance()) audio->Toggle();
}

// Only switching on gives a pulse.
void MenuWindow::OnVibrationBoxClick(bool isCheckboxEnabled) {
    game::GameSettings::VibrationToggle();
    if (isCheckboxEnabled) services::VibrationHelper::VibratePop();
}

// Stores the state the box reports instead of flipping, so a repeated call with the same value
// leaves the same choice.
void MenuWindow::OnAdsBoxClick(bool isCheckboxEnabled) {
    game::PlayerChoices().SetPersonalAds(isCheckboxEnabled);
}

void MenuWindow::OnCCPABoxClick(bool) {}

void MenuWindow::OnBackupItemsClick() {
    if (_note) _note->SetText("Asking the store...");
    // Captured as a Ref because closing destroys the menu: a late answer then finds self empty and
    // returns without touching the note.
    const engine::Ref<MenuWindow> self(this);
    engine::Sdks::Store().RestorePurchases([self](const std::vector<std::string>& restored) {
        if (!self || !self->_note) return;
        self->_note->SetText(restored.empty() ? std::string("Nothing to restore")
                                              : fmt::format("Restored: {0}", fmt::join(restored, ", ")));
    });
}

void MenuWindow::OpenInformationWindow() {
    WindowsController* windows = Windows();
    if (GDPRWindow* information = windows ? windows->GetOrCreateWindow<GDPRWindow>() : nullptr)
        information->Show();
}

}  // namespace ui
