/*
 * Shows the raft's health as two fill lines on a bar that shakes, driven by the raft's
 * OnChangeHealth event. The subscription lasts from OnShowed to OnHided, so OnShowed first sets
 * both lines to the present health, as changes made while hidden are not heard. UpdateHealth then
 * starts two separate animations: a tween for the trailing line and a sequence for the shake and
 * flash.
 */
#include "ui/windows/RaftWindow.h"

#include <functional>

#include "engine/tween/Tweens.h"
#include "game/flow/G.h"
#include "game/flow/Session.h"
#include "game/player/RaftBuilder.h"

namespace ui {
namespace {

constexpr float SHAKE_SECONDS = 0.3f;
constexpr std::int32_t SHAKE_VIBRATO = 10;
constexpr float SHAKE_ELASTICITY = 1;
constexpr float FLASH_BACK_SECONDS = 0.1f;
constexpr engine::Color RED{1, 0, 0, 1};
constexpr engine::Color WHITE{1, 1, 1, 1};

}  // namespace

void RaftWindow::OnInit() {
    _raft = engine::Ref<game::RaftBuilder>(game::G::Instance()->Session().Raft());
}

// Needs a live _raft, which both callers check first. The cast keeps the division in floating
// point: 30 of 120 gives 0.25.
float RaftWindow::HealthFraction() const {
    const game::RaftBuilder& raft = *_raft;
    return raft.CurrentHealth() / static_cast<float>(raft.MaxHealth());
}

void RaftWindow::OnShowed() {
    if (!_raft) return;
    _raft->OnChangeHealth.Add(this, &RaftWindow::UpdateHealth);
    const float fraction = HealthFraction();
    // A tween left from before would go on pulling the back line towards an old value.
    _healthBackLineAnim.Kill();
    if (_healthBarLine) _healthBarLine->SetFillAmount(fraction);
    if (_healthBarLineBack) _healthBarLineBack->SetFillAmount(fraction);
}

void RaftWindow::UpdateHealth(bool heal) {
    if (!_raft || !_healthBarLine || !_healthBarLineBack) return;
    const float fraction = HealthFraction();
    _healthBackLineAnim.Kill();
    // The back line takes the front line's old fill, so this must run before the front line
    // changes. On a drop from 0.8 to 0.5 the front jumps to 0.5 and the back slides from 0.8 down
    // to it.
    _healthBarLineBack->SetFillAmount(_healthBarLine->FillAmount());
    _healthBarLine->SetFillAmount(fraction);
    engine::Image& back = *_healthBarLineBack;
    _healthBackLineAnim = engine::TweenValue<float>(
        _healthBarLineBack, [&back] { return back.FillAmount(); },
        [&back](const float& v) { back.SetFillAmount(v); }, fraction, _backLineAnimTime);

    // Finishes a shake still under way, so that the new punch does not start from a displaced bar.
    _healthBarAnim.Complete();
    if (!_healthBar) return;
    _healthBarAnim = engine::Sequence::Create();
    _healthBarAnim.SetLink(*this);
    engine::Transform& bar = _healthBar->GetTransform();
    if (heal) {
        _healthBarAnim.Append(engine::TweenPunchLocalPosition(
            bar, glm::vec3(-_shakeHealPower, 0, 0), SHAKE_SECONDS, SHAKE_VIBRATO, SHAKE_ELASTICITY, false));
    } else {
        // The callback holds its own Ref and tests it when it runs, by which time the image may be
        // gone.
        const engine::Ref<engine::Image> flash = _healthBarLineBackImage;
        _healthBarAnim.AppendCallback([flash] {
            if (flash) flash->color = RED;
        });
        _healthBarAnim.Append(engine::TweenPunchLocalPosition(
            bar, glm::vec3(_shakeDamagePower, 0, 0), SHAKE_SECONDS, SHAKE_VIBRATO, SHAKE_ELASTICITY, false));
        // Appended after the punch, so the line stays red for 0.3 seconds and then fades to white
        // in 0.1.
        if (engine::Image* image = _healthBarLineBackImage.Get())
            _healthBarAnim.Append(engine::TweenValue<engine::Color>(
                _healthBarLineBackImage, [image] { return image->color; },
                [image](const engine::Color& c) { image->color = c; }, WHITE, FLASH_BACK_SECONDS));
    }
    _healthBarAnim.Play();
}

void RaftWindow::OnHided() {
    if (_raft) _raft->OnChangeHealth.Remove(this, &RaftWindow::UpdateHealth);
    if (_healthBarAnim.IsPlaying()) _healthBarAnim.Kill();
}

}  // namespace ui
