/*
 * Starts a fresh game for each window, opens the window and records, frame by frame, every
 * property its "show" clip animates. The recorded values must travel from the clip's start to
 * where the node stood before the opening, with no turn back, no overshoot and most of the way
 * covered early. Each row of OPENINGS keeps creating a window apart from opening it, because the
 * resting values have to be read between the two steps. Once the animation runs, it overwrites
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Transform.h"
#include "game/flow/GameRun.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/windows/ConfirmationWindow.h"
#include "ui/windows/GDPRWindow.h"
#include "ui/windows/LoseWindow.h"
#include "ui/windows/MenuWindow.h"
#include "ui/windows/PlayWindow.h"
#include "ui/windows/StartWindow.h"
#include "ui/windows/WinWindow.h"

namespace ui_test {
namespace {

using game::testing::GameRun;

constexpr float FRAME = 1.0f / 60;

ui::WindowsController& TheWindows() {
    return ui::ControllerOf(*game::G::Instance());
}

// A window that opens with an animation, and how the game opens it once the start window is up.
struct Opening {
    const char* window;
    // Called before `open`, so that the nodes can be measured while still at rest.
    std::function<ui::Window*()> create;
    std::function<void(ui::Window&)> open;
};

// GoogleTest picks this up by overload lookup and prints the window's name in place of the
// struct's raw bytes.
void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.window;
}

template <class T>
ui::Window* Create() {
    return TheWindows().GetOrCreateWindow<T>();
}
void ShowIt(ui::Window& window) {
    window.Show();
}

const Opening OPENINGS[] = {
    {"StartWindow", [] { return TheWindows().GetWindow<ui::StartWindow>(); },
     [](ui::Window& start) {
         // The start window is already up at this point, so it has to be hidden for the show to be
         // a new opening.
         start.Hide();
         start.Show();
     }},
    {"PlayWindow", Create<ui::PlayWindow>,
     [](ui::Window&) { TheWindows().GetWindow<ui::StartWindow>()->PlayClick(); }},
    {"WinWindow", Create<ui::WinWindow>, ShowIt},
    {"LoseWindow", Create<ui::LoseWindow>, ShowIt},
    {"MenuWindow", Create<ui::MenuWindow>, ShowIt},
    {"GDPRWindow", Create<ui::GDPRWindow>, ShowIt},
    {"ConfirmationWindow", Create<ui::ConfirmationWindow>, ShowIt},
};

// The channel of a node's placement that a clip curve drives.
float Channel(const engine::Transform& node, engine::AnimatedProperty property) {
    // The property's number holds both parts: the quotient by 3 picks position, angles or scale,
    // the remainder picks the axis. Number 7 is group 2, axis 1, the y of the scale. Reordering
    // the enumerators would break this.
    const int axis = static_cast<int>(property) % 3;
    switch (static_cast<int>(property) / 3) {
        case 0:
            return node.LocalPosition()[axis];
        case 2:
            return node.LocalScale()[axis];
        default:
            return node.LocalEulerAngles()[axis];
    }
}

class WindowAnimations : public testing::TestWithParam<Opening> {};

// Each curve of the opening: the node it moves, where the template puts that node, and the value
// of each frame from the show on.
struct Track {
    std::string what;
    const engine::Transform* node;
    engine::AnimatedProperty property;
    float rest;
    std::vector<float> frames;
};

TEST_P(WindowAnimations, AWindowOpensWithAnEaseOutOfAQuarterToAThirdOfASecondAndComesToRestAsDesigned) {
    const Opening& opening = GetParam();
    GameRun::Options options;
    options.analyticsDelay = 0;
    GameRun run(options);
    run.world.Scenes().LoadAsync(game::GAME_SCENE);
    ASSERT_TRUE(run.RunUntilState(game::Session::State::Ready)) << game::Startup::FailureLine();
    // One second lets the start window's own opening finish, since its nodes are measured next.
    run.Frames(60);

    ui::Window* window = opening.create();
    ASSERT_NE(window, nullptr);
    engine::Animator* animator = window->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator && animator->controller.Get()) << opening.window << " has no opening animation";
    const engine::AnimatorLayer& layer = animator->controller->layers.at(0);
    const engine::AnimatorState& show = layer.states.at(layer.FindState("show"));
    ASSERT_TRUE(show.clip.Get());
    const float length = show.clip->Length();
    EXPECT_GE(length, 0.25f);
    EXPECT_LE(length, 0.35f);

    // Filled before the window is opened: `rest` must be the template's value, not one the clip
    // has written.
    std::vector<Track> tracks;
    for (const engine::ClipCurve& curve : show.clip->curves) {
        const engine::Transform* node = window->GetTransform().Find(curve.path);
        ASSERT_NE(node, nullptr) << curve.path;
        tracks.push_back(
            {curve.path + " " +
                 std::string(
                     engine::EnumNames(curve.property)[static_cast<std::size_t>(curve.property)].name),
             node,
             curve.property,
             Channel(*node, curve.property),
             {}});
    }
    opening.open(*window);
    int stayFrame = -1;
    // Twenty frames beyond the clip show whether the values stay at rest. A clip of 0.3 s gives
    // about 18 + 20.
    const int frames = static_cast<int>(length / FRAME) + 20;
    for (int frame = 0; frame <= frames; ++frame) {
        // Sampled before the frame runs, so index 0 is the state right after the opening call and
        // index n the state after n frames.
        for (Track& track : tracks) track.frames.push_back(Channel(*track.node, track.property));
        if (stayFrame < 0 && window->IsWindowStay()) stayFrame = frame;
        run.Frames(1);
    }
    // If the window never reports that it stays, stayFrame is still -1 and this check fails. For a
    // clip of 0.3 s the two bounds accept frames 17 to 20.
    EXPECT_GE(stayFrame * FRAME, length - FRAME) << "shown at once";
    EXPECT_LE(stayFrame * FRAME, length + 2 * FRAME) << "the opening runs on";

    const std::size_t half = static_cast<std::size_t>(length / 2 / FRAME);
    for (const Track& track : tracks) {
        // Index 0 was read before any frame ran, so the clip's start is taken from index 1. The
        // assertion on the span also keeps the divisions below away from zero.
        const float start = track.frames.at(1), span = track.rest - start;
        ASSERT_GT(std::abs(span), 1e-3f) << track.what << " does not move";
        EXPECT_NEAR(track.frames.back(), track.rest, 1e-3f)
            << track.what << " comes to rest where the template puts it";
        float done = 0;
        for (std::size_t i = 1; i < track.frames.size(); ++i) {
            // Progress is 0 at the start and 1 at rest whichever way the value moves: a scale
            // going from 0.8 to 1 is at 0.5 when it reads 0.9.
            const float progress = (track.frames[i] - start) / span;
            EXPECT_GE(progress, done - 1e-4f) << track.what << " turns back at frame " << i;
            EXPECT_LE(progress, 1 + 1e-4f) << track.what << " overshoots at frame " << i;
            // Keeps the furthest progress so far, so that small steps back within the tolerance
            // cannot add up unnoticed.
            done = std::max(done, progress);
        }
        // The extra 1 matches the start at index 1. A linear curve would be at about 0.5 here, so
        // 0.6 tells an ease-out from it.
        EXPECT_GT((track.frames.at(half + 1) - start) / span, 0.6f)
            << track.what << ": an ease-out covers most of the way early";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryAnimatedWindow, WindowAnimations, testing::ValuesIn(OPENINGS),
                         [](const testing::TestParamInfo<Opening>& info) {
                             return std::string(info.param.window);
                         });

}  // namespace
}  // namespace ui_test
