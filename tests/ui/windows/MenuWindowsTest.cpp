/*
 * Drives the menu and the windows around it with pushed finger events and back presses, then
 * checks visible windows, stored preferences and what the SDKs were told. MenuRun starts the game
 * scene, and its helpers turn an object path under a window into a tap, a check box, a button or a
 * text. The MenuWindows cases inherit those helpers, while the restart case builds two MenuRun
 * objects in turn over one data directory. The constructor only asks for the scene, so a case has
 * to run frames until the session is Ready before it looks up a window.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/FingerInput.h"
#include "engine/sdk/OfflineAdsSdk.h"
#include "engine/sdk/OfflineAnalyticsSdk.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/Canvas.h"
#include "game/flow/GameRun.h"
#include "game/flow/GameSettings.h"
#include "game/progress/PlayerChoices.h"
#include "services/AudioManager.h"
#include "ui/flow/GameWindowFlow.h"
#include "ui/windows/BackButton.h"
#include "ui/windows/ConfirmationWindow.h"
#include "ui/windows/GDPRWindow.h"
#include "ui/windows/MenuWindow.h"
#include "ui/windows/QuitWindow.h"
#include "ui/windows/StartWindow.h"

namespace ui_test {
namespace {

using game::Session;
using game::testing::GameRun;

// The shipped game on a phone-sized screen, at its start window, with the sound preference off
// and vibration on as a previous run stored them.
class MenuRun {
public:
    // Static, because the constructor uses it as a default argument, before there is an object.
    static GameRun::Options Options() {
        GameRun::Options options;
        options.analyticsDelay = 0;
        // The two values differ on purpose of the checks: a menu that mixed up its rows, or showed
        // one state for both, would fail the first case.
        options.stored = [](engine::Preferences& store) {
            store.SetInt("sound", 0);
            store.SetInt("vibro", 1);
        };
        return options;
    }
    explicit MenuRun(GameRun::Options options = Options()) : run(std::move(options)) {
        // The fixed size also gives literal tap positions their meaning: x = 540 is the middle of
        // a 1080-wide screen.
        run.world.GetScreen().SetSize(1080, 1920);
        run.world.Scenes().LoadAsync(game::GAME_SCENE);
    }

    // Looked up through the current game instance on each call, so nothing is cached from an
    // earlier run. The instance has to exist already.
    ui::WindowsController& Windows() { return ui::ControllerOf(*game::G::Instance()); }
    // Pushes press and release at the same point and then runs one frame, so a caller can check
    // the outcome straight after.
    void TapAt(glm::vec2 at) {
        engine::FingerInput& input = engine::FingerInput::Current();
        input.Push({.phase = engine::InputPhase::Down, .position = at});
        input.Push({.phase = engine::InputPhase::Up, .position = at});
        run.Frames(1);
    }
    // A tap on the centre of the object at `path` under the window.
    void Tap(const ui::Window& window, const char* path) {
        // Lays the canvases out first, because the rectangle read next must match where the object
        // is now, also for a window that has just opened.
        engine::Canvas::LayoutAll();
        const engine::ScreenRect rect = window.GetTransform()
                                            .Find(path)
                                            ->GetSceneObject()
                                            .GetComponent<engine::UiRect>()
                                            ->GetScreenRect();
        // For example, a rectangle at x = 440 with width 200 is tapped at x = 540.
        TapAt({rect.x + rect.width / 2, rect.y + rect.height / 2});
    }
    // Builds the path from the row's name, so "Sound" gives "Safe/Panel/Sound/Box". The row must
    // exist, as the result is dereferenced directly.
    ui::CheckBox& Box(const ui::Window& menu, const char* row) {
        return *menu.GetTransform()
                    .Find(std::string("Safe/Panel/") + row + "/Box")
                    ->GetSceneObject()
                    .GetComponent<ui::CheckBox>();
    }
    const engine::Button& ButtonAt(const ui::Window& window, const char* path) {
        return *window.GetTransform().Find(path)->GetSceneObject().GetComponent<engine::Button>();
    }
    std::string TextAt(const ui::Window& window, const char* path) {
        return window.GetTransform().Find(path)->GetSceneObject().GetComponent<engine::Text>()->GetText();
    }
    // Goes the player's way: waits for Ready, taps the start window's settings button and returns
    // the menu. It uses EXPECT because the ASSERT macros return without a value and cannot stand
    // in a function that returns a reference.
    ui::MenuWindow& OpenMenu() {
        EXPECT_TRUE(run.RunUntilState(Session::State::Ready)) << game::Startup::FailureLine();
        Tap(*Windows().GetWindow<ui::StartWindow>(), "Safe/Settings");
        ui::MenuWindow* menu = Windows().GetWindow<ui::MenuWindow>();
        EXPECT_NE(menu, nullptr);
        // Gives the menu time to open before a caller taps inside it.
        run.Frames(20);
        return *menu;
    }
    // Counts the log lines that mention the missing vibrator, a line adding at most one. The total
    // covers the whole log, so a case compares running totals rather than resetting it.
    std::size_t VibrationLines() {
        std::size_t count = 0;
        for (const auto& line : run.log.Lines()) count += line.text.find("no vibrator") != std::string::npos;
        return count;
    }

    GameRun run;
};

// GoogleTest makes a new fixture object for each case, so each starts its own game from the
// default options.
class MenuWindows : public testing::Test, public MenuRun {};

// Reaches the offline SDK's own getters through the general interface. If another SDK is installed
// the case is marked failed, and the blank static object still gives the caller a valid reference.
const engine::OfflineAdsSdk& OfflineAds() {
    const auto* ads = dynamic_cast<const engine::OfflineAdsSdk*>(&engine::Sdks::Ads());
    EXPECT_NE(ads, nullptr);
    static const engine::OfflineAdsSdk none;
    return ads ? *ads : none;
}

TEST_F(MenuWindows, TheSettingsButtonOpensTheMenuShowingTheStoredSettings) {
    ui::MenuWindow& menu = OpenMenu();
    EXPECT_EQ(Windows().GetTopmostWindowName(), "MenuWindow");
    EXPECT_FALSE(Box(menu, "Sound").IsEnabled());
    EXPECT_TRUE(Box(menu, "Vibration").IsEnabled());
    // The options store no choice about ads, so this is the default.
    EXPECT_TRUE(Box(menu, "Ads").IsEnabled());
    // The row is still found by its path while hidden, which is why the check asks about the
    // hierarchy and not about a missing object.
    EXPECT_FALSE(Box(menu, "Ccpa").GetSceneObject().ActiveInHierarchy());
}

TEST_F(MenuWindows, TheSoundPreferenceSilencesAtStartAndTheBoxRestoresTheVolumesAtOnce) {
    ui::MenuWindow& menu = OpenMenu();
    services::AudioManager& audio = *services::AudioManager::Instance();
    // The music keeps playing while sound is off: the preference sets the volume to 0 and does not
    // stop the source.
    ASSERT_TRUE(audio.IsPlaying("menuBg"));
    EXPECT_EQ(audio.sounds.front().source->volume, 0) << "off after a restart with the preference off";
    Tap(menu, "Safe/Panel/Sound/Box");
    EXPECT_TRUE(game::GameSettings::SoundIsActive);
    EXPECT_EQ(run.preferences.Store().GetInt("sound"), 1);
    // The expected value is looked up by the sound's name, so the case holds whatever volume is
    // configured.
    EXPECT_FLOAT_EQ(audio.sounds.front().source->volume, audio.GetVolume(audio.sounds.front().name));
    Tap(menu, "Safe/Panel/Sound/Box");
    EXPECT_EQ(audio.sounds.front().source->volume, 0);
    EXPECT_EQ(run.preferences.Store().GetInt("sound"), 0);
}

// Vibration starts switched on, so the first click turns it off silently and the second turns it
// on with one vibration.
TEST_F(MenuWindows, VibrationOffAndOnFlipsTwiceAndVibratesOnlyOnTheSecondClick) {
    ui::MenuWindow& menu = OpenMenu();
    Tap(menu, "Safe/Panel/Vibration/Box");
    EXPECT_FALSE(game::GameSettings::VibrationIsActive);
    // A total of zero also shows that opening the menu did not vibrate.
    EXPECT_EQ(VibrationLines(), 0u);
    Tap(menu, "Safe/Panel/Vibration/Box");
    EXPECT_TRUE(game::GameSettings::VibrationIsActive);
    EXPECT_EQ(VibrationLines(), 1u);
    EXPECT_EQ(run.preferences.Store().GetInt("vibro"), 1);
}

TEST_F(MenuWindows, TheInformationWindowOpensAboveTheMenuAndABackgroundTapClosesOnlyIt) {
    ui::MenuWindow& menu = OpenMenu();
    ::unsetenv(std::string(ui::GDPRWindow::PRIVACY_URL_ENV).c_str());
    ::setenv(std::string(ui::GDPRWindow::TERMS_URL_ENV).c_str(), "https://example.org/terms", 1);
    // The environment is prepared before this tap, so the window opens with a terms address and no
    // privacy address. It belongs to the whole process, so a value left set would reach later
    // cases.
    Tap(menu, "Safe/Panel/Info");
    ui::GDPRWindow* information = Windows().GetWindow<ui::GDPRWindow>();
    ASSERT_NE(information, nullptr);
    EXPECT_EQ(Windows().GetTopmostWindowName(), "GDPRWindow");

    std::vector<std::vector<std::string>> opened;
    // Replaces the launching of a real program: the command is recorded and reported as started.
    // The lambda holds a reference to the local list, so the list must outlive its use.
    information->SetProcessStarter([&](const std::vector<std::string>& argv) {
        opened.push_back(argv);
        return true;
    });
    EXPECT_FALSE(ButtonAt(*information, "Safe/Panel/Privacy").Interactable()) << "no address configured";
    EXPECT_EQ(TextAt(*information, "Safe/Panel/Note"), "This build has no privacy policy to open");
    // Checks the disabled button by behaviour as well: a tap on it must start no command.
    Tap(*information, "Safe/Panel/Privacy");
    EXPECT_TRUE(opened.empty());
    Tap(*information, "Safe/Panel/Terms");
    ::unsetenv(std::string(ui::GDPRWindow::TERMS_URL_ENV).c_str());
    ASSERT_EQ(opened.size(), 1u);
    // The address is the last argument of the command.
    EXPECT_EQ(opened.front().back(), "https://example.org/terms");
    EXPECT_TRUE(information->IsVisible()) << "the window stays open";

    run.Frames(20);
    // A point at mid-width and only 60 pixels along the height, outside the panel.
    TapAt({540, 60});
    EXPECT_EQ(Windows().GetWindow<ui::GDPRWindow>(), nullptr);
    EXPECT_EQ(Windows().GetTopmostWindowName(), "MenuWindow");
}

TEST_F(MenuWindows, WithNoAddressesTheInformationWindowSaysSoAndAFailedOpenIsNamed) {
    ui::MenuWindow& menu = OpenMenu();
    ::unsetenv(std::string(ui::GDPRWindow::PRIVACY_URL_ENV).c_str());
    ::unsetenv(std::string(ui::GDPRWindow::TERMS_URL_ENV).c_str());
    Tap(menu, "Safe/Panel/Info");
    ui::GDPRWindow& none = *Windows().GetWindow<ui::GDPRWindow>();
    EXPECT_FALSE(ButtonAt(none, "Safe/Panel/Privacy").Interactable());
    EXPECT_FALSE(ButtonAt(none, "Safe/Panel/Terms").Interactable());
    EXPECT_EQ(TextAt(none, "Safe/Panel/Note"),
              "This build has no privacy policy or terms of service to open");
    // The reference is not used after this. Closing lets the next tap reach the menu and open the
    // window under the changed environment.
    none.Close();

    ::setenv(std::string(ui::GDPRWindow::PRIVACY_URL_ENV).c_str(), "https://example.org/privacy", 1);
    Tap(menu, "Safe/Panel/Info");
    ui::GDPRWindow& failing = *Windows().GetWindow<ui::GDPRWindow>();
    // Returning false plays a command that could not be started, which the note must then report
    // with its address.
    failing.SetProcessStarter([](const std::vector<std::string>&) { return false; });
    Tap(failing, "Safe/Panel/Privacy");
    ::unsetenv(std::string(ui::GDPRWindow::PRIVACY_URL_ENV).c_str());
    EXPECT_EQ(TextAt(failing, "Safe/Panel/Note"), "Could not open https://example.org/privacy");
}

TEST_F(MenuWindows, RestoreItemsSaysTheStoresAnswer) {
    ui::MenuWindow& menu = OpenMenu();
    EXPECT_EQ(TextAt(menu, "Safe/Panel/Note"), "");
    Tap(menu, "Safe/Panel/Backup");
    EXPECT_EQ(TextAt(menu, "Safe/Panel/Note"), "Nothing to restore");
}

// The personal-ads choice is written at once, and the next start shows it as stored and hands it
// to the advertising and analytics SDKs before they start.
TEST(PersonalAds, TheChoiceIsStoredAtOnceAndSurvivesARestart) {
    // Declared before both runs, so the directory outlives them.
    support::testing::TemporaryDirectory dir;
    GameRun::Options options;
    options.analyticsDelay = 0;
    // No preferences are seeded here: the first run shows the defaults and the second reads what
    // the first wrote.
    options.dataDir = dir.Path();
    {
        // The inner block destroys the first run before the second begins, which makes this a
        // restart.
        MenuRun first(options);
        ui::MenuWindow& menu = first.OpenMenu();
        ASSERT_TRUE(first.Box(menu, "Ads").IsEnabled()) << "on until the player says otherwise";
        EXPECT_EQ(OfflineAds().PersonalAds(), true) << "handed over at start-up";
        first.Tap(menu, "Safe/Panel/Ads/Box");
        EXPECT_FALSE(first.Box(menu, "Ads").IsEnabled());
        EXPECT_EQ(OfflineAds().PersonalAds(), false) << "handed over at once";
        // A separate store opened on the same directory reads the file, not the first run's
        // memory. The fallback of -1 tells a missing key from a stored 0.
        engine::Preferences onDisk(dir.Path());
        EXPECT_EQ(onDisk.GetInt(game::PlayerChoices::PERSONAL_ADS_KEY, -1), 0)
            << "on disk before the frame ends";
    }
    MenuRun second(options);
    ui::MenuWindow& menu = second.OpenMenu();
    EXPECT_FALSE(second.Box(menu, "Ads").IsEnabled());
    EXPECT_EQ(OfflineAds().PersonalAds(), false);
    const auto* analytics = dynamic_cast<const engine::OfflineAnalyticsSdk*>(&engine::Sdks::Analytics());
    ASSERT_NE(analytics, nullptr);
    EXPECT_EQ(analytics->PersonalAds(), false);
}

// Back closes the topmost pop-up first; only on the start window with nothing open does it ask,
// and only the answer quits.
TEST_F(MenuWindows, BackClosesTheTopmostWindowFirstAndQuitsOnlyAfterTheQuestion) {
    ui::MenuWindow& menu = OpenMenu();
    Tap(menu, "Safe/Panel/Info");
    ASSERT_EQ(Windows().GetTopmostWindowName(), "GDPRWindow");
    ui::PressBack(Windows());
    // The names run from bottom to top, so the topmost window comes last.
    EXPECT_EQ(Windows().VisibleNames(), (std::vector<std::string>{"StartWindow", "MenuWindow"}));
    ui::PressBack(Windows());
    EXPECT_EQ(Windows().VisibleNames(), std::vector<std::string>{"StartWindow"});
    EXPECT_FALSE(Windows().QuitRequested());

    ui::PressBack(Windows());
    EXPECT_EQ(Windows().GetTopmostWindowName(), "QuitWindow") << "asks first";
    // Back on the question counts as staying: it closes without a quit request.
    ui::PressBack(Windows());
    EXPECT_EQ(Windows().VisibleNames(), std::vector<std::string>{"StartWindow"}) << "back again: stay";
    ui::PressBack(Windows());
    ui::Window& question = *Windows().GetWindow<ui::QuitWindow>();
    run.Frames(20);
    Tap(question, "Safe/Panel/Stay");
    EXPECT_FALSE(Windows().QuitRequested());
    EXPECT_EQ(Windows().VisibleNames(), std::vector<std::string>{"StartWindow"});
    ui::PressBack(Windows());
    run.Frames(20);
    Tap(*Windows().GetWindow<ui::QuitWindow>(), "Safe/Panel/Quit");
    EXPECT_TRUE(Windows().QuitRequested());
}

TEST_F(MenuWindows, BackInPlayNeitherClosesThePlayWindowsNorAsksToQuit) {
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready));
    Windows().GetWindow<ui::StartWindow>()->PlayClick();
    ASSERT_EQ(game::G::Instance()->Session().GetState(), Session::State::Playing);
    // Taken before the press, so the comparison covers the names and their order.
    const std::vector<std::string> playing = Windows().VisibleNames();
    ui::PressBack(Windows());
    EXPECT_EQ(Windows().VisibleNames(), playing);
    EXPECT_EQ(Windows().GetWindow<ui::QuitWindow>(), nullptr);
}

TEST_F(MenuWindows, AConfirmationPassesItsItemToEverySubscriberOnceAndForgetsThem) {
    ASSERT_TRUE(run.RunUntilState(Session::State::Ready));
    // The case keeps its own share of the item, so the raw pointer compared below stays valid
    // after the window closes.
    auto item = std::make_shared<game::ShopItem>();
    item->price = 250;
    ui::ConfirmationWindow& confirmation = *Windows().GetOrCreateWindow<ui::ConfirmationWindow>();
    confirmation.Show();
    confirmation.SetItemForBuyed(item);
    EXPECT_EQ(confirmation.priceText->GetText(), "250");
    std::vector<const game::ShopItem*> bought;
    confirmation.OnBuyButtonClick.Add([&](const game::ShopItem* shop) { bought.push_back(shop); });
    run.Frames(20);
    Tap(confirmation, "Safe/Panel/Buy");
    // Comparing with a one-element list also proves that the subscriber was called just once.
    EXPECT_EQ(bought, std::vector<const game::ShopItem*>{item.get()});
    EXPECT_EQ(Windows().GetWindow<ui::ConfirmationWindow>(), nullptr);
    ui::ConfirmationWindow& next = *Windows().GetOrCreateWindow<ui::ConfirmationWindow>();
    // A leftover subscriber would be told of a later purchase that it never asked about.
    EXPECT_EQ(next.OnBuyButtonClick.Count(), 0u);
}

}  // namespace
}  // namespace ui_test
