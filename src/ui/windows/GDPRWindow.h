#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/platform/ProcessStarter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/Window.h"

namespace ui {

// The information window: opens the privacy policy or the terms of service in the system's web
// browser and stays open. Both addresses are deployment settings, read from the environment
// variables PRIVACY_URL_ENV and TERMS_URL_ENV when a button is clicked, and opened only when the
// platform's web-address check accepts them (engine::OpenWebAddress). The window says on screen
// (in `_note`) what did not work: a button whose address is unset when the window opens is shown
// disabled and the note says that this build has no such page; an address that could not be opened
// is named in the note too.
class GDPRWindow final : public Window {
public:
    static constexpr std::string_view PRIVACY_URL_ENV = "DRIFTWOOD_PRIVACY_URL";
    static constexpr std::string_view TERMS_URL_ENV = "DRIFTWOOD_TERMS_OF_SERVICE_URL";

    template <class V>
    static void Fields(V& v) {
        v("_closeButton", &GDPRWindow::_closeButton);
        v("_privacyButton", &GDPRWindow::_privacyButton);
        v("_termsButton", &GDPRWindow::_termsButton);
        v("_note", &GDPRWindow::_note);
    }

    int ZOrder() const override { return -10; }

    // The configured addresses; empty when unset.
    static std::string PRIVACY_URL();
    static std::string TESMS_OF_SERVICE_URL();

    void OnClickPrivacyButton();
    void OnClickTermsButton();
    // Opens url in the system's web browser; answers whether the opener was started.
    bool OpenURL(const std::string& url);

    // Where tests put a recorder instead of the real opener.
    void SetProcessStarter(engine::ProcessStarter starter) { _start = std::move(starter); }

protected:
    void OnInit() override;

private:
    void CloseClick() { Close(); }
    void OpenSetting(std::string_view variable, const std::string& url);
    void SetNote(std::string text);

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _privacyButton;
    engine::Ref<engine::Button> _termsButton;
    engine::Ref<engine::Text> _note;
    engine::ProcessStarter _start = engine::StartProcess;
};

}  // namespace ui
