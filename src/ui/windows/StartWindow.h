#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/Window.h"

namespace ui {

// The level's start screen: the level number, the player's coin balance, the play button
// (OnPlayClick) and a settings button that opens the menu. Hiding it drops every OnPlayClick subscriber, so
// each show starts with none.
class StartWindow final : public Window {
public:
    engine::Event<> OnPlayClick;

    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Text> levelText;
    // Opens MenuWindow; optional.
    engine::Ref<engine::Button> settingsButton;
    // The player's coin balance, set on every show; optional.
    engine::Ref<engine::Text> coinsText;

    template <class V>
    static void Fields(V& v) {
        v("playButton", &StartWindow::playButton);
        v("levelText", &StartWindow::levelText);
        v("settingsButton", &StartWindow::settingsButton);
        v("coinsText", &StartWindow::coinsText);
    }

    bool NeedShowBackground() const override { return false; }
    bool CanBeClosedByBackground() const override { return false; }

    void PlayClick();

protected:
    void OnInit() override;
    void OnShowed() override;
    void OnHided() override;

private:
    void SettingsClick();
};

}  // namespace ui
