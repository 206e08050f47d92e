#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

// Stand-ins for the window framework and the level windows (replaced by the UI layer's Window,
// WindowsController and level windows when the windows issue lands). Each is as small as the game
// flow needs: a window is a component on its own object under the controller, shows and closes,
// and says so on the platform log ("Window shown: StartWindow"); closing destroys it.

namespace game::standins {

class Window : public engine::Component {
public:
    // Makes it visible, at once.
    virtual void Show();
    // Hides it and destroys its object at the end of the frame; a later GetOrCreateWindow makes a
    // new one.
    virtual void Close();
    bool IsVisible() const { return _visible; }
    // The window type's name ("StartWindow").
    virtual const char* Name() const = 0;

private:
    bool _visible = false;
};

// The loading window: a bar that moves to a target over a time.
class LoadWindow final : public Window {
public:
    const char* Name() const override { return "LoadWindow"; }
    // Moves the bar from where it stands to `progress` (0..1) over `seconds` of scaled game time.
    engine::Routine Load(float seconds, float progress);
    float Amount() const { return _amount; }

private:
    float _amount = 0;
};

// The start window: its play button raises OnPlayClick. Closing drops the handlers.
class StartWindow final : public Window {
public:
    const char* Name() const override { return "StartWindow"; }
    void Close() override;
    // What a press of the play button does.
    void PressPlay() { OnPlayClick.Raise(); }

    engine::Event<> OnPlayClick;
};

class PlayWindow final : public Window {
public:
    const char* Name() const override { return "PlayWindow"; }
};

class RaftWindow final : public Window {
public:
    const char* Name() const override { return "RaftWindow"; }
};

// Shown on the first level; the real one teaches the throw and then sets the raft moving.
class TutorialWindow final : public Window {
public:
    const char* Name() const override { return "TutorialWindow"; }
};

// The win window: its play button calls G's PlayNext.
class WinWindow final : public Window {
public:
    const char* Name() const override { return "WinWindow"; }
    void PressPlay();
};

// The lose window: its play button calls G's Restart.
class LoseWindow final : public Window {
public:
    const char* Name() const override { return "LoseWindow"; }
    void PressPlay();
};

// The window controller: makes each window type on first request, keeps the visible ones.
class WindowsController final : public engine::Component {
public:
    // Logs that it is ready; the real controller builds its window set here.
    void Init();

    // The live window of type T, or a new one on a child object named after it.
    template <class T>
    T& GetOrCreateWindow() {
        std::erase_if(_windows, [](const engine::Ref<Window>& window) { return !window; });
        for (const engine::Ref<Window>& window : _windows)
            if (T* typed = dynamic_cast<T*>(window.Get()); typed && !typed->GetSceneObject().IsPendingDestroy())
                return *typed;
        engine::SceneObject& object = GetWorld().CreateObject("", &GetTransform());
        T& window = object.AddComponent<T>();
        object.SetName(window.Name());
        _windows.emplace_back(&window);
        return window;
    }

    // Closes every visible window, at once.
    void CloseVisibleStack();
    // The visible windows' names, in the order they were made.
    std::vector<std::string> VisibleNames() const;

private:
    std::vector<engine::Ref<Window>> _windows;
};

}  // namespace game::standins
