/*
 * Links the window's buttons to two web addresses taken from the environment. OnInit subscribes
 * the buttons and disables those without an address; a click reads its variable afresh and goes
 * through OpenSetting to OpenURL, which hands the address and the stored starter to the platform.
 */
#include "ui/windows/GDPRWindow.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/platform/WebBrowser.h"
#include "support/log/PlatformLog.h"

namespace ui {
namespace {

std::string Setting(std::string_view variable) {
    // getenv needs a null-terminated name, which a string_view does not promise, hence the
    // temporary string.
    const char* value = std::getenv(std::string(variable).c_str());
    // getenv returns null for an unset variable, and a std::string must not be built from null;
    // unset and empty thus look the same to callers.
    return value ? value : "";
}

}  // namespace

std::string GDPRWindow::PRIVACY_URL() {
    return Setting(PRIVACY_URL_ENV);
}

std::string GDPRWindow::TESMS_OF_SERVICE_URL() {
    return Setting(TERMS_URL_ENV);
}

void GDPRWindow::OnInit() {
    if (_closeButton) _closeButton->OnClick.Add(this, &GDPRWindow::CloseClick);
    if (_privacyButton) _privacyButton->OnClick.Add(this, &GDPRWindow::OnClickPrivacyButton);
    if (_termsButton) _termsButton->OnClick.Add(this, &GDPRWindow::OnClickTermsButton);
    const bool privacy = !PRIVACY_URL().empty(), terms = !TESMS_OF_SERVICE_URL().empty();
    if (_privacyButton) _privacyButton->SetInteractable(privacy);
    if (_termsButton) _termsButton->SetInteractable(terms);
    if (!privacy && !terms)
        SetNote("This build has no privacy policy or terms of service to open");
    else if (!privacy)
        SetNote("This build has no privacy policy to open");
    else if (!terms)
        SetNote("This build has no terms of service to open");
}

void GDPRWindow::SetNote(std::string text) {
    if (_note) _note->SetText(std::move(text));
}

void GDPRWindow::OnClickPrivacyButton() {
    OpenSetting(PRIVACY_URL_ENV, PRIVACY_URL());
}

void GDPRWindow::OnClickTermsButton() {
    OpenSetting(TERMS_URL_ENV, TESMS_OF_SERVICE_URL());
}

void GDPRWindow::OpenSetting(std::string_view variable, const std::string& url) {
    // The click handlers are public and read the address anew, so it can be empty here despite the
    // disabled button.
    if (url.empty()) {
        support::PlatformLog::Warning(
            fmt::format("{0} is not set: this build has no such page to open", variable));
        return;
    }
    if (!OpenURL(url)) SetNote(fmt::format("Could not open {0}", url));
}

bool GDPRWindow::OpenURL(const std::string& url) {
    return engine::OpenWebAddress(url, _start);
}

}  // namespace ui
