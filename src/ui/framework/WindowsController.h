#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/ResourceRef.h"
#include "engine/ui/UiRect.h"
#include "support/log/PlatformLog.h"
#include "ui/framework/Window.h"
#include "ui/framework/WindowKinds.h"
#include "ui/framework/WindowSet.h"
#include "ui/widgets/BackgroundController.h"
#include "ui/widgets/ClickHandlerMediator.h"

namespace ui {

// The window controller, made once at start from its template and kept for the whole run. It
// creates each window type on first request from its WindowSet (at most one live window per type),
// keeps the visible windows ordered by ZOrder (largest first, equal ones in show order, the later
// above) with visible window i at sibling index i + 1 under the container, places and fades the
// dimming background under the topmost window that wants one, closes that window on a background
// click when it allows it, and queues shows until the screen is free of windows.
//
// Everything reacts to the four events of the windows it created, synchronously, so its lists, log
// lines and background are up to date when Show, Hide or Close returns. Routines (the Wait... and
// Show... ones) are run by the caller; each step is one frame apart and waits are in scaled game
// time. Windows it did not create, or that CloseVisibleStack detached, do not touch it.
class WindowsController final : public engine::Component {
public:
    template <class V>
    static void Fields(V& v) {
        v("_windowContainer", &WindowsController::_windowContainer);
        v("_background", &WindowsController::_background);
        v("_backgroundController", &WindowsController::_backgroundController);
        v("_backgroundClicker", &WindowsController::_backgroundClicker);
        v("_availableWindows", &WindowsController::_availableWindows);
    }

    // Called once by the game root after instantiating the controller: background clicks try to
    // close the topmost window; the background starts transparent and off.
    void Init();

    // The registered T window, or a new one from the first T template of the window set: registered,
    // parented under the container (local placement kept), named after T, initialised, subscribed
    // and deactivated, so it comes back hidden. Null, with the error line "Failed to create window
    // TYPE={<full type name>}", when there is no such template or the registered window was
    // destroyed by other means.
    template <class T>
    T* GetOrCreateWindow() {
        const std::type_index type(typeid(T));
        Window* window = GetOr(_windows, type, engine::Ref<Window>()).Get();
        if (!window && !_windows.contains(type)) window = CreateWindow<T>();
        if (!window) {
            LogCreateFailure(typeid(T));
            return nullptr;
        }
        return static_cast<T*>(window);
    }
    // The registered T window, without creating one; null when there is none.
    template <class T>
    T* GetWindow() const {
        return static_cast<T*>(GetOr(_windows, std::type_index(typeid(T)), engine::Ref<Window>()).Get());
    }
    // The value under `key`, or `fallback`; the map is only read.
    template <class Map, class Key, class Value>
    static Value GetOr(const Map& map, const Key& key, Value fallback) {
        const auto found = map.find(key);
        return found == map.end() ? fallback : found->second;
    }

    // Get or create, then show; null (nothing shown) when it cannot be created.
    template <class T>
    T* ShowWindow() {
        T* window = GetOrCreateWindow<T>();
        if (window) window->Show();
        return window;
    }
    template <class T, class A1>
    T* ShowWindow(A1 a1) {
        T* window = GetOrCreateWindow<T>();
        if (window) window->Show(a1);
        return window;
    }
    template <class T, class A1, class A2>
    T* ShowWindow(A1 a1, A2 a2) {
        T* window = GetOrCreateWindow<T>();
        if (window) window->Show(a1, a2);
        return window;
    }

    // Queued shows: at once when no window is visible, else queued until a window finishes closing
    // with none visible (one queued step per after-close).
    template <class T>
    void ShowAfter() {
        Enqueue([this] { ShowWindow<T>(); });
    }
    // Always queued: the step logs the error line "ShowAfter invoke", gets or creates the T window,
    // runs `prepare` on it and shows it.
    template <class T>
    void ShowAfter(std::function<void(T&)> prepare) {
        _windowQueue.push_back([this, prepare = std::move(prepare)] {
            support::PlatformLog::Error("ShowAfter invoke");
            if (T* window = GetOrCreateWindow<T>()) {
                prepare(*window);
                window->Show();
            }
        });
    }
    template <class T, class A1>
    requires(!std::is_invocable_v<A1, T&>) void ShowAfter(A1 a1) {
        Enqueue([this, a1] { ShowWindow<T>(a1); });
    }
    template <class T, class A1, class A2>
    void ShowAfter(A1 a1, A2 a2) {
        Enqueue([this, a1, a2] { ShowWindow<T>(a1, a2); });
    }
    // As above, and `onClose` is added to the shown window's OnAfterClose.
    template <class T, class A1, class A2>
    void ShowAfter(A1 a1, A2 a2, std::function<void(Window&)> onClose) {
        Enqueue([this, a1, a2, onClose = std::move(onClose)] {
            if (T* window = ShowWindow<T>(a1, a2)) static_cast<Window&>(*window).OnAfterClose.Add(onClose);
        });
    }

    // Routine: gets or creates the T window at once (hidden), waits `delay` seconds, shows it.
    template <class T>
    engine::Routine ShowWithDelay(float delay) {
        const engine::Ref<Window> window(GetOrCreateWindow<T>());
        co_await engine::WaitSeconds(delay);
        if (window) static_cast<T*>(window.Get())->Show();
    }
    // Routine: shows the window once its IsRendering answers false, checking once a frame.
    engine::Routine ShowAfterRender(ParameterlessWindow& window);

    // Close of the registered T window; nothing when there is none.
    template <class T>
    void CloseWindow() {
        if (T* window = GetWindow<T>()) window->Close();
    }
    // Closes every visible window, bottom first, each with its events still handled here, and then
    // detaches the controller from it.
    void CloseVisibleStack();
    // Hides every visible window, bottom first; they stay registered.
    void HideVisibleStack();

    // Bottom first; the last is the topmost. The view is valid until the next show or hide.
    std::span<const engine::Ref<Window>> GetVisibleStack() const { return _visibleWindows; }
    std::span<const engine::Ref<Window>> GetHidingStack() const { return _hidingWindows; }
    bool HasAnyVisible() const { return !_visibleWindows.empty(); }
    // Some visible window has exactly the type T (a subtype does not count).
    template <class T>
    bool IsWindowVisible() const {
        return HasAnyOf({std::type_index(typeid(T))});
    }
    bool HasAnyOf(const std::vector<std::type_index>& checkTypes) const;
    bool ThereIsNoHidingWindows() const { return _hidingWindows.empty(); }
    // The object name of the topmost visible window; none when nothing is visible.
    std::optional<std::string> GetTopmostWindowName() const;
    // The visible windows' object names, bottom first.
    std::vector<std::string> VisibleNames() const;
    std::size_t QueuedShowCount() const { return _windowQueue.size(); }
    engine::UiRect* Background() const { return _background.Get(); }
    ui::BackgroundController* GetBackgroundController() const { return _backgroundController.Get(); }

    // Routines for game code that waits on windows (each step a frame apart).
    template <class T>
    engine::Routine WaitForWindow() {
        while (!GetWindow<T>()) co_await engine::NextFrame();
    }
    template <class T>
    engine::Routine WaitForWindowClose() {
        return WaitForClose(GetWindow<T>());
    }
    template <class T>
    engine::Routine WaitForWindowThenWaitForClose() {
        co_await WaitForWindow<T>();
        co_await WaitForWindowClose<T>();
    }
    // Ends once a T window is registered or `timeSeconds` of frame time have been counted.
    template <class T>
    engine::Routine WaitForWindowForTime(float timeSeconds) {
        float elapsed = 0;
        while (elapsed < timeSeconds && !GetWindow<T>()) {
            elapsed += FrameTime();
            co_await engine::NextFrame();
        }
    }
    template <class T>
    engine::Routine WaitForWindowForTimeThenWaitForClose(float timeSeconds) {
        co_await WaitForWindowForTime<T>(timeSeconds);
        co_await WaitForWindowClose<T>();
    }
    // Closes the registered T window and waits for its close; since closing unregisters it at
    // once, the wait ends at once.
    template <class T>
    engine::Routine CloseWindowAndWait() {
        T* window = GetWindow<T>();
        if (!window) return EndAtOnce();
        window->Close();
        return WaitForWindowClose<T>();
    }
    engine::Routine WaitForWindowStay(Window& window);

    // The player asked to leave the game (the quit question's answer); the program's run quits.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // Stack report: the visible windows' text forms, bottom first, joined by ", "; "EMPTY" for none.
    std::string ReportWindowStack() const;

private:
    template <class T>
    T* CreateWindow() {
        const WindowSet* set = _availableWindows.Get();
        T* window = set ? set->CreateWindowFromTemplate<T>() : nullptr;
        if (!window) return nullptr;
        _windows[std::type_index(typeid(T))] = engine::Ref<Window>(window);
        Adopt(*window, ShortName(typeid(T)));
        return window;
    }
    // Steps 4 to 8 of creating a window: parent, name, Init, subscribe, deactivate.
    void Adopt(Window& window, std::string name);
    static std::string ShortName(const std::type_info& type);
    void LogCreateFailure(const std::type_info& type) const;
    void Enqueue(std::function<void()> step);
    float FrameTime() const;
    engine::Routine WaitForClose(Window* window);
    static engine::Routine EndAtOnce();

    void OnWindowShow(Window& window);
    void OnWindowHide(Window& window);
    void OnWindowClose(Window& window);
    void OnAfterWindowClose(Window& window);
    void TryCloseActiveWindow();
    Window* GetTopmostWindow() const;
    void SortWindows();
    void UpdateBackground(Window* window);
    void PushBackgroundUnder(Window& window);
    void StretchBackground();
    void ShowBackground();
    void HideBackground();
    void Detach(Window& window);

    engine::Ref<engine::SceneObject> _windowContainer;
    engine::Ref<engine::UiRect> _background;
    engine::Ref<ui::BackgroundController> _backgroundController;
    engine::Ref<ClickHandlerMediator> _backgroundClicker;
    engine::ResourceRef<WindowSet> _availableWindows;
    std::vector<engine::Ref<Window>> _visibleWindows;
    std::map<std::type_index, engine::Ref<Window>> _windows;
    std::vector<engine::Ref<Window>> _hidingWindows;
    std::deque<std::function<void()>> _windowQueue;
    bool _quitRequested = false;
};

}  // namespace ui
