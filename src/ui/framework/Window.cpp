/*
 * Takes a window through show, hide and close, keeping its animation, active flag and input
 * blocking in step. Close builds on Hide, then leaves the rest to the Clear routine, which waits
 * for the window to count as hidden before it raises OnAfterClose and destroys the object.
 */
#include "ui/framework/Window.h"

#include "engine/core/SceneObjectExtensions.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "engine/ui/InputGroup.h"
#include "ui/framework/WindowsController.h"

namespace ui {
namespace {

constexpr const char* STATE_SHOW = "show";
constexpr const char* STATE_STAY = "stay";
constexpr const char* STATE_HIDE = "hide";
constexpr const char* STATE_HIDDEN = "hidden";
constexpr const char* PARAMETER_SHOW = "show";

}  // namespace

void Window::Init() {
    // Taken before OnInit so that an override can already use Animator(). It may be empty; the
    // animation helpers check for that.
    _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    OnInit();
}

void Window::Show() {
    if (IsVisible()) return;
    AnimatorShow(true);
    SetVisible(true);
    OnShowed();
    OnShow.Raise(*this);
}

void Window::Hide() {
    if (!IsVisible()) return;
    AnimatorShow(false);
    OnHided();
    SetVisible(false);
    OnHide.Raise(*this);
}

void Window::Close() {
    if (_isClosed) return;
    Hide();
    // Set before OnClose is raised, so a handler that calls Close again returns at the check
    // above.
    _isClosed = true;
    OnClose.Raise(*this);
    if (WindowsController* controller = _controller.Get()) {
        controller->StartRoutine(Clear());
        return;
    }
    // A window no controller made has no host for the clear routine; it counts as hidden at once.
    OnAfterClose.Raise(*this);
    GetWorld().Destroy(GetSceneObject());
}

engine::Routine Window::Clear() {
    // The window may be destroyed between frames, so the routine goes through this Ref and tests
    // it after each wait.
    const engine::Ref<Window> self(this);
    while (self && !self->IsWindowHidden()) co_await engine::NextFrame();
    if (!self || !self->_isClosed) co_return;
    self->OnAfterClose.Raise(*self);
    // A handler of OnAfterClose may have destroyed the window, hence the second test.
    if (self) self->GetWorld().Destroy(self->GetSceneObject());
}

bool Window::IsVisible() const {
    return !IsPendingDestroy() && GetSceneObject().ActiveInHierarchy();
}

void Window::SetMouseInteraction(bool blocks) {
    engine::SceneObjectExtensions::GetOrCreate<engine::InputGroup>(GetSceneObject()).blocksPointerInput =
        blocks;
}

void Window::SetVisible(bool visible) {
    if (!MustHasAnimator()) GetSceneObject().SetActive(visible);
    SetMouseInteraction(visible);
}

bool Window::AnimatorStateIs(const char* state) const {
    engine::Animator* animator = _animator.Get();
    return animator && animator->CurrentStateName(0) == state;
}

bool Window::IsWindowStay() const {
    return AnimatorStateIs(STATE_STAY);
}

bool Window::IsWindowHiding() const {
    return AnimatorStateIs(STATE_HIDE);
}

bool Window::IsWindowHidden() const {
    if (AnimatorStateIs(STATE_HIDDEN)) return true;
    // When MustHasAnimator is false the window counts as hidden whatever its Animator is playing,
    // so Clear does not wait for the hide animation.
    return !MustHasAnimator();
}

engine::Routine Window::CloseWithDelay(float delay) {
    while (!IsWindowStay()) co_await engine::NextFrame();
    co_await engine::WaitSeconds(delay);
    Close();
}

void Window::AnimatorShow(bool show) {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    animator->Play(show ? STATE_SHOW : STATE_HIDE);
    animator->SetBool(PARAMETER_SHOW, show);
}

std::string Window::ToString() const {
    // typeid on the object gives its run-time type, so a derived window is logged under its own
    // class name.
    return GetSceneObject().Name() + " (" + engine::ShortTypeName(typeid(*this)) + ")";
}

}  // namespace ui
