#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/Window.h"
#include "ui/widgets/CheckBox.h"

namespace ui {

// The settings menu: sound and vibration switches (each click flips the stored preference; sound
// takes effect at once through the audio manager), the personal-ads privacy switch (stored in the
// player's choices at once and handed to the SDKs), the information button that opens GDPRWindow,
// "Restore items", which asks the store and says its answer in `_note`, and a close button; the
// CCPA box is hidden. The boxes are set from the settings
// when the menu is created, which is each time it opens, since closing destroys it.
class MenuWindow final : public Window {
public:
    template <class V>
    static void Fields(V& v) {
        v("_closeButton", &MenuWindow::_closeButton);
        v("_backupItemsButton", &MenuWindow::_backupItemsButton);
        v("_gdprButton", &MenuWindow::_gdprButton);
        v("_soundBox", &MenuWindow::_soundBox);
        v("_vibrationBox", &MenuWindow::_vibrationBox);
        v("_adsBox", &MenuWindow::_adsBox);
        v("_ccpaBox", &MenuWindow::_ccpaBox);
        v("_note", &MenuWindow::_note);
    }

    int ZOrder() const override { return -5; }

    void OpenInformationWindow();
    void OnBackupItemsClick();
    void OnSoundBoxClick(bool isCheckboxEnabled);
    void OnVibrationBoxClick(bool isCheckboxEnabled);
    void OnAdsBoxClick(bool isCheckboxEnabled);
    void OnCCPABoxClick(bool isCheckboxEnabled);

protected:
    void OnInit() override;

private:
    void CloseClick() { Close(); }

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _backupItemsButton;
    engine::Ref<engine::Button> _gdprButton;
    engine::Ref<CheckBox> _soundBox;
    engine::Ref<CheckBox> _vibrationBox;
    engine::Ref<CheckBox> _adsBox;
    engine::Ref<CheckBox> _ccpaBox;
    engine::Ref<engine::Text> _note;
};

}  // namespace ui
