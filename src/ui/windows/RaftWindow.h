#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/Window.h"

namespace game {
class RaftBuilder;
}  // namespace game

namespace ui {

// The raft's health bar: the front line jumps to the new health, a trailing line follows it over
// _backLineAnimTime seconds, and the bar shakes (to the left on a heal; to the right with a red
// flash of the trailing line on damage).
class RaftWindow final : public Window {
public:
    template <class V>
    static void Fields(V& v) {
        v("_healthBar", &RaftWindow::_healthBar);
        v("_healthBarLine", &RaftWindow::_healthBarLine);
        v("_healthBarLineBack", &RaftWindow::_healthBarLineBack);
        v("_healthBarLineBackImage", &RaftWindow::_healthBarLineBackImage);
        v("_backLineAnimTime", &RaftWindow::_backLineAnimTime);
        v("_shakeDamagePower", &RaftWindow::_shakeDamagePower);
        v("_shakeHealPower", &RaftWindow::_shakeHealPower);
    }

    bool NeedShowBackground() const override { return false; }
    bool CanBeClosedByBackground() const override { return false; }

    // Handler of the raft's OnChangeHealth: true when health went up.
    void UpdateHealth(bool heal);

protected:
    void OnInit() override;
    void OnShowed() override;
    void OnHided() override;

private:
    float HealthFraction() const;
    // The kept shake of a heal or of damage, made on first use (and again should its link go).
    engine::Sequence& Shake(bool heal);

    engine::Ref<engine::UiRect> _healthBar;
    engine::Ref<engine::Image> _healthBarLine;
    engine::Ref<engine::Image> _healthBarLineBack;
    engine::Ref<engine::Image> _healthBarLineBackImage;
    float _backLineAnimTime = 0.4f;
    float _shakeDamagePower = 12;
    float _shakeHealPower = 8;
    engine::Ref<game::RaftBuilder> _raft;
    // Made once and restarted on every health change, so that a change allocates nothing: the
    // trailing fill (from _backLineFrom to _backLineTo) and the bar's shakes.
    engine::Tween _healthBackLineAnim;
    engine::Sequence _healAnim, _damageAnim;
    float _backLineFrom = 0, _backLineTo = 0;
};

}  // namespace ui
