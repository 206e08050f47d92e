/*
 * Answers each window request of the game by finding the WindowsController on this object, asking
 * it for a window by type and showing or closing that window. The controller is looked up anew on
 * each request and the windows are fetched by type, so the load window is the only one remembered
 * between calls. ShowLoading must therefore come before FillLoading and CloseLoading, which
 * otherwise do nothing.
 */
#include "ui/flow/GameWindowFlow.h"

#include "game/flow/G.h"
#include "game/flow/Session.h"
#include "support/io/IoErrors.h"
#include "ui/windows/LoseWindow.h"
#include "ui/windows/PlayWindow.h"
#include "ui/windows/RaftWindow.h"
#include "ui/windows/StartWindow.h"
#include "ui/windows/TutorialWindow.h"
#include "ui/windows/WinWindow.h"

namespace ui {
namespace {

// The window of type T from the controller (made when absent), shown or closed; nothing when its
// template is missing (the controller logged it).
template <class T>
void Show(WindowsController& windows) {
    if (T* window = windows.GetOrCreateWindow<T>()) window->Show();
}
template <class T>
void Close(WindowsController& windows) {
    // A window made just for this call is still hidden, so Close skips its hide steps but still
    // raises OnClose.
    if (T* window = windows.GetOrCreateWindow<T>()) window->Close();
}

}  // namespace

WindowsController& GameWindowFlow::Controller() const {
    WindowsController* controller = GetComponent<WindowsController>();
    if (!controller)
        throw support::InvalidOperationError("GameWindowFlow: its object \"" + GetSceneObject().Name() +
                                             "\" has no WindowsController");
    return *controller;
}

void GameWindowFlow::Init() {
    Controller().Init();
}

void GameWindowFlow::ShowLoading() {
    // When no load window can be made the reference stays empty, and HasLoading then answers
    // false.
    _loading = engine::Ref<LoadWindow>(Controller().GetOrCreateWindow<LoadWindow>());
    if (_loading) _loading->Show();
}

engine::Routine GameWindowFlow::FillLoading(float time, float progress) {
    // The routine keeps its own reference across the wait, so a later ShowLoading that reassigns
    // _loading does not redirect a fill already running.
    const engine::Ref<LoadWindow> loading = _loading;
    if (loading) co_await loading->Load(time, progress);
}

void GameWindowFlow::CloseLoading() {
    if (_loading) _loading->Close();
}

void GameWindowFlow::ShowStart(game::Session& session) {
    if (StartWindow* start = Controller().GetOrCreateWindow<StartWindow>()) {
        // Subscribed before Show, so the play button already reaches the session when the OnShow
        // handlers run.
        start->OnPlayClick.Add(&session, &game::Session::Play);
        start->Show();
    }
}

void GameWindowFlow::CloseStart() {
    Close<StartWindow>(Controller());
}

void GameWindowFlow::ShowInLevel() {
    Show<PlayWindow>(Controller());
    Show<RaftWindow>(Controller());
}

void GameWindowFlow::ShowTutorial() {
    Show<TutorialWindow>(Controller());
}

// The tutorial's hint goes too: left open, it would stand over the result window for good.
void GameWindowFlow::CloseInLevel() {
    Close<RaftWindow>(Controller());
    Close<PlayWindow>(Controller());
    Close<TutorialWindow>(Controller());
}

void GameWindowFlow::ShowLost() {
    Show<LoseWindow>(Controller());
}

void GameWindowFlow::ShowWon() {
    Show<WinWindow>(Controller());
}

void GameWindowFlow::CloseAll() {
    // Only visible windows are closed; a hidden one stays registered with the controller.
    Controller().CloseVisibleStack();
}

WindowsController& ControllerOf(const game::G& g) {
    // The pointer form of dynamic_cast gives null for another GameWindows implementation, so the
    // mismatch is reported by the error below instead of std::bad_cast.
    const auto* flow = dynamic_cast<const GameWindowFlow*>(&g.Windows());
    if (!flow) throw support::InvalidOperationError("G: its windows have no GameWindowFlow");
    return flow->Controller();
}

}  // namespace ui
