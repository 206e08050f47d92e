#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace ui {

class WindowsController;

// Base of every screen: the component on the root object of a window template. A window is created
// by a WindowsController (instantiated, Init, deactivated), then shown, hidden and closed by game
// code; closing destroys its object. The optional Animator on the same object follows a fixed
// protocol: on layer 0 the states "show" (runs on into "stay"), "hide" (runs on into "hidden") and
// the bool parameter "show"; the window jumps to "show" or "hide", sets the parameter and reads back
// only the current state's name.
//
// Events receive the window and are raised synchronously, in subscription order, inside Show, Hide
// and Close, so a handler already sees the new state. The window's object carries an InputGroup
// (added when absent) whose blocksPointerInput follows visibility.
class Window : public engine::Component {
public:
    // Raised once, by Close, after its hide steps.
    engine::Event<Window&> OnClose;
    // Raised on every effective hide.
    engine::Event<Window&> OnHide;
    // Raised once, when a closed window has finished hiding, just before its object is destroyed.
    engine::Event<Window&> OnAfterClose;
    // Raised on every effective show.
    engine::Event<Window&> OnShow;

    // Called once by the controller right after it instantiated the window: takes the Animator of
    // its object (none when absent), then OnInit.
    void Init();
    // Animation "show", object active, input blocked, OnShowed, OnShow. Nothing when already visible.
    void Show();
    // Animation "hide", OnHided, object inactive, input let through, OnHide. Nothing when not visible;
    // the window stays registered with its controller and can be shown again.
    void Hide();
    // Hide, then OnClose, then the clear routine on the window controller that created it: once
    // IsWindowHidden answers true (at its first step, inside this call, for a window without
    // MustHasAnimator), OnAfterClose and the destruction of its object at the end of the frame.
    // Nothing on a window already closed.
    void Close();

    // The object exists and is active in hierarchy.
    bool IsVisible() const;
    // The blocksPointerInput flag of the object's InputGroup, at once (the group is added if absent).
    void SetMouseInteraction(bool blocks);

    // Current state of the Animator's layer 0 is "stay" / "hide"; false without an Animator.
    bool IsWindowStay() const;
    bool IsWindowHiding() const;
    // With an Animator, whether the state is "hidden"; without one, !MustHasAnimator().
    bool IsWindowHidden() const;
    bool IsClosed() const { return _isClosed; }

    // Waits until IsWindowStay, then `delay` seconds of scaled game time, then Close. A window that
    // never reaches "stay" is never closed: the routine checks once a frame until its host stops it.
    engine::Routine CloseWithDelay(float delay);

    virtual bool NeedShowBackground() const { return true; }
    // Stacking key: the controller draws a smaller value above a larger one.
    virtual int ZOrder() const { return 0; }
    virtual bool CanBeClosedByBackground() const { return true; }
    virtual bool MustHasAnimator() const { return false; }
    // Sound names kept for the window templates; no path plays them.
    virtual std::string WindowOpenSfx() const { return "window_show"; }
    virtual std::string WindowCloseSfx() const { return "ui_close"; }
    // A window still preparing its content answers true; ShowAfterRender waits for false.
    virtual bool IsRendering() const { return false; }

    // The component's text form for log lines: "<object name> (<type>)".
    std::string ToString() const;

protected:
    virtual void OnInit() {}
    // After the window became visible, before OnShow is raised.
    virtual void OnShowed() {}
    // After the hide animation was asked for, before the window becomes invisible.
    virtual void OnHided() {}

    // The controller that created this window (the game's window controller); null for a window
    // made otherwise.
    WindowsController* Windows() const { return _controller.Get(); }
    // Drives the animation protocol; nothing without an Animator.
    void AnimatorShow(bool show);
    engine::Animator* Animator() const { return _animator.Get(); }

private:
    friend class WindowsController;

    engine::Routine Clear();
    void SetVisible(bool visible);
    bool AnimatorStateIs(const char* state) const;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<WindowsController> _controller;
    bool _isClosed = false;
};

// A window shown with typed arguments. Show runs Window::Show and then always OnShow with the same
// arguments, also when the window was already visible (so showing it again passes new arguments
// without raising the OnShow event or replaying the animation). Hides Window's OnShow event by name:
// reach the event through a Window reference.
template <class... Args>
class ParameterWindow : public Window {
    static_assert(sizeof...(Args) >= 1 && sizeof...(Args) <= 3,
                  "a parameter window takes one to three arguments");

public:
    void Show(Args... args) {
        Window::Show();
        OnShow(args...);
    }

protected:
    virtual void OnShow(Args... args) = 0;
};

// A window shown without arguments.
class ParameterlessWindow : public Window {
public:
    void Show() { Window::Show(); }
};

}  // namespace ui
