/*
 * Turns the state of the running game into the BotView the bot decides from. LookAtTheGame starts
 * at the global G and goes on to its windows, session and level, filling in what it finds and
 * leaving the rest empty, so a missing part shows up as an empty field and not as an error.
 * SeeWater adds the loot and sharks, while PlayButton and OnScreen turn interface components into
 * screen points. The view holds copies and identities, no pointers the bot could act through.
 */
#include "app/autoplay/BotEyes.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "game/flow/G.h"
#include "game/flow/Session.h"
#include "game/loot/AccumulativeLoot.h"
#include "game/loot/Board.h"
#include "game/player/Player.h"
#include "game/player/RaftBuilder.h"
#include "game/sharks/Shark.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/framework/WindowsController.h"
#include "ui/windows/LoseWindow.h"
#include "ui/windows/PlayWindow.h"
#include "ui/windows/StartWindow.h"
#include "ui/windows/WinWindow.h"

namespace app {
namespace {

// The component's address serves as its identity: it stays the same from frame to frame, but tells
// things apart only while they live.
std::uintptr_t Identity(const engine::Component& component) {
    return reinterpret_cast<std::uintptr_t>(&component);
}

// Accepts null, so callers can pass a lookup's result straight in. A rectangle that has not been
// laid out yet gives no point, since its centre would not be a place to press.
std::optional<glm::vec2> OnScreen(const engine::Component* component) {
    if (!component || !component->GetSceneObject().ActiveInHierarchy()) return std::nullopt;
    const auto* rect = component->GetComponent<engine::UiRect>();
    if (!rect || !rect->IsLaidOut()) return std::nullopt;
    return rect->GetScreenRect().Center();
}

// The window's play button while the window is on the screen and not going. A press during the
// window's show animation may find the button not yet taking it; the bot presses again later.
template <class W>
std::optional<glm::vec2> PlayButton(const ui::WindowsController& windows) {
    const W* window = windows.GetWindow<W>();
    if (!window || !window->IsVisible() || window->IsWindowHiding() || window->IsClosed())
        return std::nullopt;
    return OnScreen(window->playButton.Get());
}

void SeeWater(const game::Level& level, BotView& view) {
    std::vector<game::DriftingLoot*> loot;
    level.GetSceneObject().GetComponentsInChildren(loot);
    for (const game::DriftingLoot* item : loot) {
        // Loot that is not moving is left out, so the bot does not aim at it.
        if (!item->IsMoving()) continue;
        // Everything that is not a Board is reported as a Cup, so a new kind of drifting loot
        // would be seen as one too.
        const auto kind =
            dynamic_cast<const game::Board*>(item) ? Sighting::Kind::Board : Sighting::Kind::Cup;
        view.sightings.push_back({kind, Identity(*item), item->GetTransform().Position(), true});
    }
    std::vector<game::Shark*> sharks;
    level.GetSceneObject().GetComponentsInChildren(sharks);
    for (const game::Shark* shark : sharks) {
        if (shark->IsDead()) continue;
        const auto* collider = shark->GetSceneObject().GetComponentInChildren<engine::Collider>();
        // A shark that is under water stays in the list with surfaced false, so it can be followed
        // before it can be hit. A shark without a collider counts as under water.
        view.sightings.push_back({Sighting::Kind::Shark, Identity(*shark), shark->GetTransform().Position(),
                                  collider && collider->IsActiveAndEnabled()});
    }
}

}  // namespace

BotView LookAtTheGame(engine::World& world) {
    BotView view;
    game::G* g = game::G::Instance();
    // Before the save exists the view is empty, and the bot finds nothing to press or throw at.
    if (!g || !g->HasSave()) return view;
    const ui::WindowsController& windows = ui::ControllerOf(*g);
    view.playButton = PlayButton<ui::StartWindow>(windows);
    // The windows are tried in a fixed order and the first pressable button wins, so the view
    // holds at most one.
    if (!view.playButton) view.playButton = PlayButton<ui::WinWindow>(windows);
    if (!view.playButton) view.playButton = PlayButton<ui::LoseWindow>(windows);

    const game::Session& session = g->Session();
    // Read before the level check, so the segment count is there even when no level is loaded.
    if (const game::RaftBuilder* raft = session.Raft()) view.segments = raft->CurrentSegmentCount();
    const game::Level* level = session.Level();
    if (!level) return view;
    SeeWater(*level, view);
    if (const game::Player* player = level->Player()) {
        if (player->IsShooting() && player->hook) view.hook = player->hook->GetTransform().Position();
        if (const game::AimDrawer* marker = player->aimRenderer.Get(); marker && marker->IsActiveAndEnabled())
            view.marker = marker->Distance();
    }
    if (windows.IsWindowVisible<ui::PlayWindow>()) {
        const engine::Joystick* stick = world.FindFirst<engine::Joystick>();
        // A centre exists only if the joystick was found and has a laid-out UiRect, which is what
        // makes the dereferences here and below valid.
        if (const auto centre = OnScreen(stick); centre && stick->IsActiveAndEnabled()) {
            const auto& rect = *stick->GetComponent<engine::UiRect>();
            // The horizontal screen scale brings the radius into the same pixels as the centre:
            // 100 at a scale of 0.5 becomes 50.
            view.stick = StickView{*centre, stick->EffectiveRadius() * rect.ScreenScale().x};
        }
    }
    return view;
}

}  // namespace app
