#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace {

using namespace engine;

constexpr int PANELS = 100;
constexpr int RECTS_PER_PANEL = 5;  // the panel, its title, its button and two badges in the button

UiRect& AddRect(World& world, const std::string& name, Transform& parent, glm::vec2 anchorMin,
                glm::vec2 anchorMax, glm::vec2 size, glm::vec2 position) {
    auto& rect = world.CreateObject(name, &parent).AddComponent<UiRect>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return rect;
}

// A window-like canvas of PANELS panels in a 10 x 10 grid, each with a title text, a button and two
// badges nested in the button: 500 rectangles with 100 texts. Each frame lays the canvas out, takes
// every text's layout (as the renderer does before drawing) and hit-tests one point, as a frame
// with a pointer event does.
void LayoutFiveHundred(benchmark::State& state) {
    World world;
    world.GetScreen().SetSize(1080, 1920);
    auto& canvas = world.CreateObject("Canvas").AddComponent<Canvas>();
    std::vector<Text*> texts;
    for (int i = 0; i < PANELS; ++i) {
        const glm::vec2 cell{static_cast<float>(i % 10) / 10, static_cast<float>(i / 10) / 10};
        UiRect& panel =
            AddRect(world, "Panel", canvas.GetTransform(), cell, cell + glm::vec2(0.1f), {-8, -8}, {0, 0});
        panel.GetSceneObject().AddComponent<Image>().cornerRadius = 12;
        panel.GetSceneObject().AddComponent<InputGroup>().alpha = 0.9f;
        UiRect& title = AddRect(world, "Title", panel.GetTransform(), {0, 0.6f}, {1, 1}, {-10, 0}, {0, 0});
        Text& text = title.GetSceneObject().AddComponent<Text>();
        text.SetText("Panel " + std::to_string(i) + " of the grid");
        text.fontSize = 28;
        text.bestFit = true;
        texts.push_back(&text);
        UiRect& button =
            AddRect(world, "Button", panel.GetTransform(), {0.5f, 0}, {0.5f, 0}, {80, 50}, {0, 40});
        button.GetSceneObject().AddComponent<Image>();
        button.GetSceneObject().AddComponent<Button>();
        for (int badge = 0; badge < RECTS_PER_PANEL - 3; ++badge) {
            AddRect(world, "Badge", button.GetTransform(), {1, 1}, {1, 1}, {16, 16}, {-20.0f * badge, 0})
                .GetSceneObject()
                .AddComponent<Image>();
        }
    }
    auto frame = [&](int n) {
        canvas.Layout();
        for (const Text* text : texts) benchmark::DoNotOptimize(text->GetLayout().lines.size());
        benchmark::DoNotOptimize(
            RaycastUi({static_cast<float>(n * 37 % 1080), static_cast<float>(n * 53 % 1920)}));
    };
    frame(0);
    int n = 0;
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) frame(++n);
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["rects"] = static_cast<double>(PANELS * RECTS_PER_PANEL);
}

}  // namespace

BENCHMARK(LayoutFiveHundred)->Name("ui/ours/layout-500");
