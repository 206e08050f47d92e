#include "ui/windows/RaftWindow.h"

#include "engine/core/World.h"
#include "game/flow/G.h"
#include "game/flow/Session.h"
#include "game/player/RaftBuilder.h"

namespace ui {

void RaftWindow::OnInit() {
    _raft = engine::Ref<game::RaftBuilder>(game::G::Instance()->Session().Raft());
}

float RaftWindow::HealthFraction() const {
    const game::RaftBuilder& raft = *_raft;
    return raft.CurrentHealth() / static_cast<float>(raft.MaxHealth());
}

void RaftWindow::OnShowed() {
    if (!_raft) return;
    _raft->OnChangeHealth.Add(this, &RaftWindow::UpdateHealth);
    const float fraction = HealthFraction();
    _healthBackLineAnim.Kill();
    if (_healthBarLine) _healthBarLine->SetFillAmount(fraction);
    if (_healthBarLineBack) _healthBarLineBack->SetFillAmount(fraction);
}

void RaftWindow::UpdateHealth(bool heal) {
    if (!_raft || !_healthBarLine || !_healthBarLineBack) return;
    const float fraction = HealthFraction();
    _healthBackLineAnim.Kill();
    _healthBarLineBack->SetFillAmount(_healthBarLine->FillAmount());
    _healthBarLine->SetFillAmount(fraction);
    _healthBackLineAnim.Start(_healthBarLineBack, fraction, _backLineAnimTime);

    _healthBarAnim.Complete();
    if (!_healthBar) return;
    if (heal) {
        _healthBarAnim.Start(_healthBar, glm::vec3(-_shakeHealPower, 0, 0), nullptr);
    } else {
        _healthBarAnim.Start(_healthBar, glm::vec3(_shakeDamagePower, 0, 0), _healthBarLineBackImage);
    }
}

void RaftWindow::AfterUpdate() {
    const float deltaTime = GetWorld().GetTime().DeltaTime();
    // As the tween engine: a frame of time 0 (a time scale of 0) moves nothing.
    if (!(deltaTime > 0)) return;
    _healthBackLineAnim.Advance(deltaTime);
    _healthBarAnim.Advance(deltaTime);
}

void RaftWindow::OnHided() {
    if (_raft) _raft->OnChangeHealth.Remove(this, &RaftWindow::UpdateHealth);
    if (_healthBarAnim.IsPlaying()) _healthBarAnim.Kill();
}

}  // namespace ui
