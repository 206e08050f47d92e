/*
 * Connects the menu's controls to the stored settings, the audio manager and the information
 * window. OnInit copies the sound and vibration settings into their boxes. After that a click
 * flips the box first, and its handler then toggles the setting, so the two agree only because
 * they started equal.
 */
#include "ui/windows/MenuWindow.h"

#include "game/flow/GameSettings.h"
#include "services/AudioManager.h"
#include "services/VibrationHelper.h"
#include "ui/framework/WindowsController.h"
#include "ui/windows/GDPRWindow.h"

namespace ui {

void MenuWindow::OnInit() {
    if (_closeButton) _closeButton->OnClick.Add(this, &MenuWindow::CloseClick);
    if (CheckBox* sound = _soundBox.Get()) {
        // SetState raises no event, so filling in the box does not toggle the preference.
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
        // The whole object is switched off, so the box is neither seen nor clicked.
        ccpa->GetSceneObject().SetActive(false);
    }
    if (CheckBox* ads = _adsBox.Get()) {
        ads->OnChangeState.Add(this, &MenuWindow::OnAdsBoxClick);
        ads->SetState(true);
        ads->SetInterractible(true);
    }
    if (_backupItemsButton) _backupItemsButton->OnClick.Add(this, &MenuWindow::OnBackupItemsClick);
}

void MenuWindow::OnSoundBoxClick(bool) {
    game::GameSettings::SoundToggle();
    // The preference has already been flipped, so it changes even when there is no audio manager.
    if (services::AudioManager* audio = services::AudioManager::Instance()) audio->Toggle();
}

void MenuWindow::OnVibrationBoxClick(bool isCheckboxEnabled) {
    game::GameSettings::VibrationToggle();
    // The argument is the box's new state, so the pulse comes only on switching vibration on,
    // after the setting has been toggled.
    if (isCheckboxEnabled) services::VibrationHelper::VibratePop();
}

void MenuWindow::OnAdsBoxClick(bool) {}

void MenuWindow::OnCCPABoxClick(bool) {}

void MenuWindow::OnBackupItemsClick() {}

void MenuWindow::OpenInformationWindow() {
    WindowsController* windows = Windows();
    // Does nothing without a controller or a window; the menu itself is not closed.
    if (GDPRWindow* information = windows ? windows->GetOrCreateWindow<GDPRWindow>() : nullptr)
        information->Show();
}

}  // namespace ui
