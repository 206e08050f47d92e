/*
 * Keeps the stack of visible windows, the background beneath the top one, and a queue of steps
 * waiting for the screen to clear. Adopt ties a window in by subscribing to its events, and the
 * handlers do the rest: showing sorts the stack, hiding and closing take the window off it, and
 * the end of a close may start the next queued step. The last entry of _visibleWindows is the
 * topmost window.
 */
#include "ui/framework/WindowsController.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace ui {

void WindowsController::Init() {
    // Both parts are optional: without the mediator no click closes a window, and without the
    // background controller showing and hiding it do nothing.
    if (ClickHandlerMediator* clicker = _backgroundClicker.Get())
        clicker->OnClick.Add(this, &WindowsController::TryCloseActiveWindow);
    if (ui::BackgroundController* background = _backgroundController.Get()) background->Init();
}

void WindowsController::Adopt(Window& window, std::string name) {
    engine::SceneObject& object = window.GetSceneObject();
    object.GetTransform().SetParent(_windowContainer ? &_windowContainer->GetTransform() : &GetTransform(),
                                    false);
    object.SetName(std::move(name));
    // Must come before Init, so that the window's OnInit can already reach this controller through
    // Windows().
    window._controller = engine::Ref<WindowsController>(this);
    window.Init();
    window.OnShow.Add(this, &WindowsController::OnWindowShow);
    window.OnHide.Add(this, &WindowsController::OnWindowHide);
    window.OnClose.Add(this, &WindowsController::OnWindowClose);
    window.OnAfterClose.Add(this, &WindowsController::OnAfterWindowClose);
    // Deactivated directly rather than through Hide, so no OnHide is raised and the new window is
    // not recorded as hiding.
    object.SetActive(false);
}

std::string WindowsController::ShortName(const std::type_info& type) {
    return engine::ShortTypeName(type);
}

void WindowsController::LogCreateFailure(const std::type_info& type) const {
    support::PlatformLog::Error("Failed to create window TYPE={" + WindowKinds::FullName(type) + "}");
}

// Runs step inside this call when nothing is visible; otherwise step waits until
// OnAfterWindowClose finds the screen clear.
void WindowsController::Enqueue(std::function<void()> step) {
    if (HasAnyVisible())
        _windowQueue.push_back(std::move(step));
    else
        step();
}

float WindowsController::FrameTime() const {
    return GetWorld().GetTime().DeltaTime();
}

engine::Routine WindowsController::ShowAfterRender(ParameterlessWindow& target) {
    // The window may be destroyed while it renders; the routine then ends without showing
    // anything.
    const engine::Ref<ParameterlessWindow> window(&target);
    while (window && window->IsRendering()) co_await engine::NextFrame();
    if (window) window->Show();
}

engine::Routine WindowsController::WaitForClose(Window* target) {
    if (!target) co_return;
    // Shared between the routine and the handler, so the flag stays alive for the handler even if
    // the routine is stopped first.
    auto closed = std::make_shared<bool>(false);
    target->OnAfterClose.Add([closed](Window&) { *closed = true; });
    while (!*closed) co_await engine::NextFrame();
}

engine::Routine WindowsController::EndAtOnce() {
    // The co_return makes this function a coroutine, which gives callers a Routine with no work in
    // it.
    co_return;
}

engine::Routine WindowsController::WaitForWindowStay(Window& target) {
    const engine::Ref<Window> window(&target);
    while (!window || !window->IsWindowStay()) co_await engine::NextFrame();
}

void WindowsController::CloseVisibleStack() {
    // Iterates over a copy, because Close raises events whose handlers erase from _visibleWindows.
    const std::vector<engine::Ref<Window>> visible = _visibleWindows;
    for (const engine::Ref<Window>& entry : visible) {
        Window* window = entry.Get();
        if (!window) continue;
        window->Close();
        // Detached only after Close, so the hide and close handlers still update the lists. A
        // window that is still playing its hide animation then no longer starts a queued step when
        // it finishes.
        Detach(*window);
    }
}

// Mirrors the four subscriptions made in Adopt; a handler added there must be removed here too.
// The handlers OnWindowHide adds for _hidingWindows stay in place.
void WindowsController::Detach(Window& window) {
    window.OnShow.Remove(this, &WindowsController::OnWindowShow);
    window.OnHide.Remove(this, &WindowsController::OnWindowHide);
    window.OnClose.Remove(this, &WindowsController::OnWindowClose);
    window.OnAfterClose.Remove(this, &WindowsController::OnAfterWindowClose);
}

void WindowsController::HideVisibleStack() {
    // Copied because each Hide makes OnWindowHide erase from the list.
    const std::vector<engine::Ref<Window>> visible = _visibleWindows;
    for (const engine::Ref<Window>& entry : visible)
        if (Window* window = entry.Get()) window->Hide();
}

// Matches the exact run-time type: a window derived from a listed type does not count, unlike with
// WindowKinds::IsA. An empty list answers false.
bool WindowsController::HasAnyOf(const std::vector<std::type_index>& checkTypes) const {
    return std::any_of(_visibleWindows.begin(), _visibleWindows.end(), [&](const engine::Ref<Window>& entry) {
        const Window* window = entry.Get();
        return window && std::find(checkTypes.begin(), checkTypes.end(), std::type_index(typeid(*window))) !=
                             checkTypes.end();
    });
}

std::optional<std::string> WindowsController::GetTopmostWindowName() const {
    const Window* top = GetTopmostWindow();
    if (!top) return std::nullopt;
    return top->GetSceneObject().Name();
}

std::vector<std::string> WindowsController::VisibleNames() const {
    std::vector<std::string> names;
    for (const engine::Ref<Window>& window : _visibleWindows)
        if (window) names.push_back(window->GetSceneObject().Name());
    return names;
}

Window* WindowsController::GetTopmostWindow() const {
    // Can be null even when the list is not empty, if the last window was destroyed since the list
    // was last sorted.
    return _visibleWindows.empty() ? nullptr : _visibleWindows.back().Get();
}

std::string WindowsController::ReportWindowStack() const {
    if (_visibleWindows.empty()) return "EMPTY";
    std::string report;
    // Listed from bottom to top. Destroyed windows can appear, since they are dropped only when
    // SortWindows runs.
    for (const engine::Ref<Window>& entry : _visibleWindows) {
        if (!report.empty()) report += ", ";
        report += entry ? entry->ToString() : "(destroyed)";
    }
    return report;
}

void WindowsController::OnWindowShow(Window& window) {
    const engine::Ref<Window> shown(&window);
    if (std::find(_visibleWindows.begin(), _visibleWindows.end(), shown) == _visibleWindows.end())
        _visibleWindows.push_back(shown);
    // Sorting comes first because the sibling index logged below and the topmost window both
    // depend on it.
    SortWindows();
    support::PlatformLog::Info(fmt::format("window show ID={0}, sibling_index={1}", window.ToString(),
                                           window.GetTransform().GetSiblingIndex()));
    UpdateBackground(GetTopmostWindow());
}

void WindowsController::SortWindows() {
    std::vector<engine::Ref<Window>> sorted = _visibleWindows;
    // Dead entries must go before the sort, whose comparison dereferences both sides.
    std::erase_if(sorted, [](const engine::Ref<Window>& entry) { return !entry; });
    // Larger ZOrder goes first, so smaller ends on top. The sort is stable and a newly shown
    // window is appended, so among equals the latest is topmost: A(0), B(5), C(0) become B, A, C.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const engine::Ref<Window>& a, const engine::Ref<Window>& b) { return a->ZOrder() > b->ZOrder(); });
    _visibleWindows = std::move(sorted);
    // Indices start at 1, so B, A, C get 1, 2, 3.
    for (std::size_t i = 0; i < _visibleWindows.size(); ++i)
        _visibleWindows[i]->GetTransform().SetSiblingIndex(static_cast<std::int32_t>(i + 1));
}

void WindowsController::OnWindowHide(Window& window) {
    const engine::Ref<Window> hidden(&window);
    std::erase(_visibleWindows, hidden);
    _hidingWindows.push_back(hidden);
    // Takes one entry out when the window is shown again or has finished closing. The find result
    // is checked because an earlier call may already have removed it.
    const auto leaveHiding = [this, hidden](Window&) {
        const auto found = std::find(_hidingWindows.begin(), _hidingWindows.end(), hidden);
        if (found != _hidingWindows.end()) _hidingWindows.erase(found);
    };
    window.OnShow.Add(leaveHiding);
    window.OnAfterClose.Add(leaveHiding);
    support::PlatformLog::Info(
        fmt::format("window hide ID={0}, window_stack= {1}", window.ToString(), ReportWindowStack()));
    UpdateBackground(GetTopmostWindow());
}

void WindowsController::OnWindowClose(Window& window) {
    const auto registered = _windows.find(std::type_index(typeid(window)));
    // The type's entry may by now refer to another window of the same type, so it is erased only
    // if it is this one.
    if (registered != _windows.end() && registered->second.Get() == &window) _windows.erase(registered);
    // Usually done already by OnWindowHide, but Hide raises nothing when the object is inactive,
    // for example under an inactive parent.
    std::erase(_visibleWindows, engine::Ref<Window>(&window));
}

void WindowsController::OnAfterWindowClose(Window&) {
    if (_windowQueue.empty() || HasAnyVisible()) return;
    // Taken off the queue before it runs, because step may queue more work or close a window and
    // so re-enter this handler. Only one step starts per call.
    std::function<void()> step = std::move(_windowQueue.front());
    _windowQueue.pop_front();
    step();
}

void WindowsController::TryCloseActiveWindow() {
    Window* top = GetTopmostWindow();
    // Only the topmost window is considered; if it refuses, the click does not reach the windows
    // below it.
    if (top && top->CanBeClosedByBackground() && top->NeedShowBackground()) top->Close();
}

void WindowsController::UpdateBackground(Window* window) {
    // With steps still queued, the background stays as it is instead of vanishing between two
    // windows.
    if (!window && !_windowQueue.empty()) return;
    if (!window || !window->NeedShowBackground()) {
        HideBackground();
        return;
    }
    PushBackgroundUnder(*window);
    StretchBackground();
    ShowBackground();
}

void WindowsController::PushBackgroundUnder(Window& window) {
    engine::UiRect* background = _background.Get();
    if (!background) return;
    // Moved to the bottom first, so that the window's index is read with the background already
    // beneath it. A window at 3 then puts the background at 2, and max keeps a window at 0 from
    // giving -1.
    background->GetTransform().SetSiblingIndex(0);
    const std::int32_t sibling = window.GetTransform().GetSiblingIndex();
    background->GetTransform().SetSiblingIndex(std::max(0, sibling - 1));
    background->SetAnchoredPosition(glm::vec3(0, 0, static_cast<float>(window.ZOrder())));
}

void WindowsController::StretchBackground() {
    engine::UiRect* background = _background.Get();
    if (!background) return;
    // The opposite signs push the two corners outward, so the background reaches 100 units past
    // its anchors on each side.
    background->SetOffsetMin(glm::vec2(-100, -100));
    background->SetOffsetMax(glm::vec2(100, 100));
}

void WindowsController::ShowBackground() {
    if (ui::BackgroundController* background = _backgroundController.Get()) background->Show();
}

void WindowsController::HideBackground() {
    if (ui::BackgroundController* background = _backgroundController.Get()) background->Hide();
}

}  // namespace ui
