/*
 * Shows the raft's health as two fills and a shake. While the window is shown, each health change
 * goes to UpdateHealth, which moves the front fill at once, sends the back fill after it and
 * restarts the shake for a heal or for damage. The tween and the two sequences are kept between
 * changes; the tween's setter reads _backLineFrom and _backLineTo from the window, so those must
 * be set before it runs.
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

// Needs a raft: both callers check _raft first. The cast makes this a float division, so 3 of 4
// gives 0.75.
float RaftWindow::HealthFraction() const {
    const game::RaftBuilder& raft = *_raft;
    return raft.CurrentHealth() / static_cast<float>(raft.MaxHealth());
}

void RaftWindow::OnShowed() {
    if (!_raft) return;
    _raft->OnChangeHealth.Add(this, &RaftWindow::UpdateHealth);
    const float fraction = HealthFraction();
    // Stopped first, so that a trailing motion left from an earlier show cannot pull the back line
    // away from the fill set below. The next change then builds a new tween.
    _healthBackLineAnim.Kill();
    if (_healthBarLine) _healthBarLine->SetFillAmount(fraction);
    if (_healthBarLineBack) _healthBarLineBack->SetFillAmount(fraction);
}

void RaftWindow::UpdateHealth(bool heal) {
    if (!_raft || !_healthBarLine || !_healthBarLineBack) return;
    const float fraction = HealthFraction();
    // Read before the front fill is overwritten. On a drop from 0.8 to 0.5 the back line starts at
    // 0.8 and the front jumps to 0.5; at eased progress 0.5 the back line stands at 0.8 + (0.5 -
    // 0.8) * 0.5 = 0.65.
    _backLineFrom = _healthBarLine->FillAmount();
    _backLineTo = fraction;
    _healthBarLineBack->SetFillAmount(_backLineFrom);
    _healthBarLine->SetFillAmount(fraction);
    if (!_healthBackLineAnim.IsActive()) {
        // Eased from 0 to 1 between the two fills, so that the one tween serves every change.
        _healthBackLineAnim =
            engine::TweenValue<float>(
                _healthBarLineBack, [] { return 0.0f; },
                [this](const float& progress) {
                    if (engine::Image* back = _healthBarLineBack.Get())
                        back->SetFillAmount(_backLineFrom + (_backLineTo - _backLineFrom) * progress);
                },
                1.0f, _backLineAnimTime)
                .Keep();
    } else {
        _healthBackLineAnim.Restart();
    }

    // The shake before ends where it was going, so that the next one starts from the bar at rest.
    _healAnim.Complete();
    _damageAnim.Complete();
    // Shake dereferences _healthBar, so this check must come before it. Without a bar the fills
    // still move.
    if (!_healthBar) return;
    Shake(heal).Restart();
}

engine::Sequence& RaftWindow::Shake(bool heal) {
    engine::Sequence& shake = heal ? _healAnim : _damageAnim;
    // A sequence that is still active is reused as it was built, so later changes to the shake
    // powers do not reach it.
    if (shake.IsActive()) return shake;
    shake = engine::Sequence::Create();
    shake.SetLink(*this).Keep();
    engine::Transform& bar = _healthBar->GetTransform();
    if (heal) {
        shake.Append(engine::TweenPunchLocalPosition(bar, glm::vec3(-_shakeHealPower, 0, 0), SHAKE_SECONDS,
                                                     SHAKE_VIBRATO, SHAKE_ELASTICITY, false));
        return shake;
    }
    const engine::Ref<engine::Image> flash = _healthBarLineBackImage;
    // Runs at the start of each damage shake, ahead of the punch; the fade to white is appended
    // last and so begins once the punch is over.
    shake.AppendCallback([flash] {
        if (flash) flash->color = RED;
    });
    shake.Append(engine::TweenPunchLocalPosition(bar, glm::vec3(_shakeDamagePower, 0, 0), SHAKE_SECONDS,
                                                 SHAKE_VIBRATO, SHAKE_ELASTICITY, false));
    if (engine::Image* image = _healthBarLineBackImage.Get())
        shake.Append(engine::TweenValue<engine::Color>(
            _healthBarLineBackImage, [image] { return image->color; },
            [image](const engine::Color& c) { image->color = c; }, WHITE, FLASH_BACK_SECONDS));
    return shake;
}

void RaftWindow::OnHided() {
    if (_raft) _raft->OnChangeHealth.Remove(this, &RaftWindow::UpdateHealth);
    if (_healAnim.IsPlaying()) _healAnim.Kill();
    if (_damageAnim.IsPlaying()) _damageAnim.Kill();
}

}  // namespace ui
