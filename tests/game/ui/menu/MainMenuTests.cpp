/*
 * Drives the main menu with simulated clicks, drags and keys, then compares labels, screen
 * settings, audio volumes and stored preferences. The fixture's Open() loads the scene anew while
 * the preferences stay, so a test that needs a stored value writes it first and opens afterwards.
 * Widgets are found by name, and one on another page has to be reached by clicking the way there.
 * The last test starts outside the menu and walks a player through a door that loads it.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneDirector.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/FadingGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "game/TestLevel.h"
#include "game/audio/AudioManager.h"
#include "game/turns/GameStateManager.h"
#include "game/turns/PlayerStatus.h"
#include "game/ui/Pointing.h"
#include "game/ui/UIManager.h"
#include "game/ui/menu/MainMenuManager.h"
#include "support/SoundRecorder.h"

namespace game {
namespace {

using engine::Preferences;
using engine::SceneDirector;
using engine::Screen;
using testing::ElementsAre;

struct MainMenu : testing::Test {
    /// As at the start of the program, but for the stored preferences.
    void Open() {
        // Screen outlives a scene load, so its settings are put back here; otherwise a value found
        // after a reopening could be a leftover instead of one read from the preferences.
        Screen::Get().settings = {};
        Screen::Get().SetQualityLevel(2);
        SceneDirector::Get().Load("MainMenu");
        world.Frames();
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const char* name : {"MasterText", "MusicText", "FrameRateText", "SensitivityText", "QualityDropdown"}) {
            texts.push_back(TestWorld::Named<engine::Label>(name).Text());
        }
        return texts;
    }
    // The drag starts at the widget's middle, so a slider starts from half its range; 300 pixels
    // to the left then end at 0% and to the right at the top choice.
    void DragBy(std::string_view name, float pixels) {
        world.hands.Drag(MiddleOf(name), MiddleOf(name) + glm::vec2{pixels, 0});
    }

    TestWorld world;
};

TEST_F(MainMenu, EveryOptionTakesEffectAndIsThereAtTheNextStart) {
    Open();
    ClickOn(world, {"OptionsButton", "MasterSlider"});
    DragBy("MusicSlider", -300);
    // The clicks depend on their order: the tab shows the page, and the dropdown must be open
    // before "Low" can be hit. Both toggles begin on, so one click turns each off.
    ClickOn(world, {"GraphicsTab", "QualityDropdown", "Low", "FullscreenToggle", "VSyncToggle"});
    DragBy("FrameRateSlider", 300);

    // The first pass checks the immediate effect, since Open() runs only after a pass. The second
    // and third check a fresh start, the third also that a start does not alter what is stored.
    for (int start = 0; start < 3; ++start, Open()) {
        EXPECT_THAT(Texts(), ElementsAre("50%", "0%", "Unlimited", "1.0x", "Low")) << start;
        EXPECT_EQ(AudioManager::Instance()->MasterVolume(), 0.5f);
        EXPECT_EQ(AudioManager::Instance()->MusicVolume(), 0.0f);
        EXPECT_EQ(Screen::Get().QualityLevel(), 0);
        EXPECT_EQ(Screen::Get().settings.frameCap, -1);
        EXPECT_FALSE(Screen::Get().settings.fullScreen || Screen::Get().settings.verticalSync);
    }
}

// Only the pause menu's switch chooses between keys and swipes, and nothing reads the sensitivity.
TEST_F(MainMenu, TheSwipeOptionsShowWhatIsStoredAndCannotBeChanged) {
    Preferences::Get().SetInt("SwipeControls", 0);
    Preferences::Get().SetFloat("SwipeSensitivity", 1.5f);
    Open();
    ClickOn(world, {"OptionsButton", "ControlsTab"});
    const auto& toggle = world.Named<engine::Toggle>("SwipeToggle");
    const auto& slider = world.Named<engine::Slider>("SensitivitySlider");
    for (const engine::ControlWidget* control : std::initializer_list<const engine::ControlWidget*>{&toggle, &slider}) {
        EXPECT_TRUE(control->Object().IsActiveInHierarchy());
        EXPECT_FALSE(engine::Widgets::Get().CanReach(*control)) << control->Object().Name();
    }
    const auto middle = [](const engine::ControlWidget& control) { return control.GetRectangle().ToScreen({}); };
    world.hands.Click(middle(toggle));
    world.hands.Drag(middle(slider), middle(slider) + glm::vec2{300, 0});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(world.Named<engine::Label>("SensitivityText").Text(), "1.5x");
    EXPECT_EQ(Preferences::Get().GetInt("SwipeControls"), 0);
    EXPECT_EQ(Preferences::Get().GetFloat("SwipeSensitivity"), 1.5f);
}

// Each key is stored as a float, once below and once above its range. The expected texts are thus
// what the menu falls back to, 80% for music among them.
TEST_F(MainMenu, StoredValuesOutOfRangeCountAsAbsent) {
    for (const float bad : {-2.0f, 5000.5f}) {
        for (const char* key : {"MasterVolume", "MusicVolume", "QualityIndex", "ResolutionIndex", "VSync", "Fullscreen",
                                "TargetFps", "SwipeSensitivity"}) {
            Preferences::Get().SetFloat(key, bad);
        }
        Open();
        EXPECT_THAT(Texts(), ElementsAre("100%", "80%", "60 FPS", "1.0x", "High"));
        EXPECT_EQ(Screen::Get().settings.frameCap, 60);
        EXPECT_TRUE(Screen::Get().settings.fullScreen && Screen::Get().settings.verticalSync);
    }
}

// 12.5 becomes 12, 37.5 becomes 38 and 60.5 becomes 60, so neither rounding halves up nor rounding
// them down would pass. Eighths are exact in binary, which makes these true halves.
TEST_F(MainMenu, HalvesRoundToTheEvenNeighbour) {
    Open();
    auto& menu = world.First<MainMenuManager>();
    menu.SetMasterVolume(0.125f);
    menu.SetMusicVolume(0.375f);
    menu.SetTargetFps(60.5f);
    EXPECT_THAT(Texts(), ElementsAre("12%", "38%", "60 FPS", "1.0x", "High"));
}

TEST_F(MainMenu, ListsEachResolutionOnceAndKeepsTheStoredOne) {
    Screen::Get().ReportSupportedResolutions({{800, 600}, {1280, 720}, {1280, 720}, {1920, 1080}});
    // Index 2 counts in the list without repeats, where it is 1920x1080; in the reported list it
    // would be the second 1280x720.
    Preferences::Get().SetInt("ResolutionIndex", 2);
    Open();
    EXPECT_THAT(world.Named<engine::Dropdown>("ResolutionDropdown").Options(),
                ElementsAre("800x600", "1280x720", "1920x1080"));
    EXPECT_EQ(Screen::Get().settings.resolution.width, 1920);
    EXPECT_EQ(Preferences::Get().GetInt("ResolutionIndex"), 2);
}

// The waves stand for the master volume, a quarter to each bar.
TEST_F(MainMenu, EachWholeQuarterLightsABarAndAClickOnABarSetsTheVolumeThatLightsItAndThoseBeforeIt) {
    // Gives the picture as text, a stroke for each lit bar and then the speaker's sprite: at
    // volume 0.5 it is "||.. IconSpeaker".
    const auto shown = [&] {
        const engine::Color lit = *engine::Project::Get().FindColor("controlLight");
        std::string bars;
        for (const char* wave : {"Wave1", "Wave2", "Wave3", "Wave4"}) {
            bars += world.Named<engine::Image>(wave).GetColor() == lit ? "|" : ".";
        }
        return bars + " " + world.Named<engine::Image>("Speaker").GetSprite()->name;
    };
    // Just above zero, 0.001 still shows the speaker as off, while 0.1 shows it on with no bar
    // lit. From there the volume is cut to whole quarters: 0.8 / 0.25 = 3.2 lights three.
    const std::pair<float, const char*> volumes[] = {{0.001f, ".... IconSpeakerOff"}, {0.1f, ".... IconSpeaker"},
                                                     {0.3f, "|... IconSpeaker"},      {0.5f, "||.. IconSpeaker"},
                                                     {0.8f, "|||. IconSpeaker"},      {1.0f, "|||| IconSpeaker"}};
    for (const auto& [volume, bars] : volumes) {
        Preferences::Get().SetFloat("MasterVolume", volume);
        Open();
        EXPECT_EQ(shown(), bars) << "at " << volume << ", a bar lights for each whole quarter";
    }

    const std::string lit[] = {"|... IconSpeaker", "||.. IconSpeaker", "|||. IconSpeaker", "|||| IconSpeaker"};
    for (int bar = 3; bar >= 0; --bar) {
        const auto& wave = world.Named<engine::Rectangle>(fmt::format("Wave{}", bar + 1));
        // Near either edge of a bar the result is the same as in its middle, so the position
        // within a bar does not count.
        for (const float across : {-0.45f, 0.0f, 0.45f}) {
            world.hands.Touch(wave.ToScreen({across * wave.Size().x, 0.0f}));
            EXPECT_EQ(AudioManager::Instance()->MasterVolume(), 0.25f * static_cast<float>(bar + 1)) << bar << across;
            EXPECT_EQ(world.Named<engine::Label>("MasterText").Text(), fmt::format("{}%", 25 * (bar + 1)));
            EXPECT_EQ(shown(), lit[bar]) << across;
        }
    }

    const glm::vec2 speaker = world.Named<engine::Rectangle>("Speaker").ToScreen({});
    world.hands.Touch(speaker);
    EXPECT_EQ(AudioManager::Instance()->MasterVolume(), 0.0f);
    EXPECT_EQ(shown(), ".... IconSpeakerOff");
    world.hands.Swipe(speaker, speaker + glm::vec2{50, 0});
    EXPECT_EQ(Preferences::Get().GetFloat("MasterVolume"), 0.5f) << "a drag goes a bar at a time";
    const glm::vec2 third = world.Named<engine::Rectangle>("Wave3").ToScreen({});
    world.hands.Swipe(third, third + glm::vec2{6, 0});
    EXPECT_EQ(shown(), "|||. IconSpeaker") << "a finger that trembles in a tap stays on its bar";
}

// The Controls tab names E for confirming and Q and R for the previous and the next choice.
TEST_F(MainMenu, InEveryMenuEConfirmsAndQAndRChooseAsTheControlsTabSays) {
    using enum engine::Control;
    const auto shown = [](std::string_view name) { return TestWorld::Named(name).IsActiveInHierarchy(); };
    Open();
    // R moves on from the first button, so E opens the options. The assertion is fatal because the
    // keys that follow assume this screen.
    world.hands.TapEach({R, E});
    ASSERT_TRUE(shown("OptionsScreen"));
    world.hands.TapEach({R, R, Q, E});
    EXPECT_TRUE(shown("GraphicsPage"));
    world.hands.TapEach({Escape, R, Q, E});
    EXPECT_EQ(SceneDirector::Get().ActiveName(), "GameScene");

    world.hands.TapEach({P, Up, E});
    EXPECT_EQ(UIManager::Instance()->CurrentStateType(), UIStateType::Normal) << "the pause menu resumed";
    StatusSystem::PlayerStatus::Instance()->Die();
    world.hands.TapEach({E});
    EXPECT_FALSE(StatusSystem::PlayerStatus::Instance()->IsDead()) << "the lose screen restarted";
    GameState::GameStateManager::OnPlayerWin.Raise();
    world.hands.TapEach({R, R, Q, E});
    EXPECT_EQ(SceneDirector::Get().ActiveName(), "MainMenu");
}

TEST_F(MainMenu, AGameThatFailsToLoadLeavesTheMenuPlayingOn) {
    Open();
    world.AddAsset("scenes/GameScene.json", "{");
    ClickOn(world, {"StartButton"});
    world.Wait(3.0f);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(testing::HasSubstr("GameScene.json:1")));
    EXPECT_EQ(SceneDirector::Get().ActiveName(), "MainMenu");
    EXPECT_THAT(SoundRecorder::Playing(), testing::Contains("mainMenuMusic"));
    EXPECT_NO_THROW(MiddleOf("StartButton"));
}

TEST(MenuDoor, OpensForAnApproachAndLoadsOnceTheScreenIsCovered) {
    // The approach corners are given the wrong way round and still span columns 2 to 4. Column 1
    // is a threshold outside of them, so the first step must neither open the door nor load;
    // column 3 is the one that loads.
    TestLevel level{{"......", "@....."}, {.objects = R"("Hud", {"template": "ExitDoor", "MenuDoorSceneLoader": {
        "doorAnimator": ".", "fadeCanvas": "ScreenFade", "sceneName": "MainMenu",
        "approachMin": [4, 1], "approachMax": [2, 0], "thresholdTiles": [[1, 0], [3, 0]]}})"}};
    // Each call walks before it reads, so the calls build on one another: the player stands in
    // column 1, then 2, then 1 again.
    const auto isOpenAfter = [&](std::string_view steps) {
        level.Walk(steps);
        return level.Named<engine::Animator>("ExitDoor").GetBool("IsOpen");
    };
    EXPECT_FALSE(isOpenAfter("R"));
    EXPECT_TRUE(isOpenAfter("R"));
    EXPECT_FALSE(isOpenAfter("L"));
    level.Walk("R");

    level.Player().MoveInDirection(Direction::RIGHT);
    EXPECT_TRUE(level.RunUntil([&] { return level.Named<engine::FadingGroup>("ScreenFade").Alpha() == 1.0f; }, 0.4f));
    level.Frames();
    EXPECT_EQ(SceneDirector::Get().ActiveName(), "MainMenu");
}

} // namespace
} // namespace game
