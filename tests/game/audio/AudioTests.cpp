/*
 * Checks which sounds, parameters and bus gains result from calls to the audio manager and the
 * music state manager. The fixture loads the game's audio objects and a recorder: TakeNames hands
 * over the names of the sounds started since it was last asked, while SentTo reads the parameters
 * that a voice holds now. Loading objects replaces the scene, which the tests use to start afresh
 * with other settings. Game time passes through the test world, so decay can be stepped in exact
 * frame lengths.
 */
#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Slider.h"
#include "game/audio/AudioManager.h"
#include "game/audio/GameMusicStateManager.h"
#include "support/SoundRecorder.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

struct AudioTest : testing::Test {
    // Drops what the recorder already holds from loading the scene, so that a test sees just the
    // sounds that it starts itself.
    AudioTest() { sounds.TakeNames(); }

    static AudioManager& Audio() { return *AudioManager::Instance(); }
    static GameMusicStateManager& Music() { return *GameMusicStateManager::Instance(); }
    static const engine::SoundParameters& SentTo(std::string_view event) {
        return SoundRecorder::VoiceOf(event).parameters;
    }

    TestWorld world{R"("GameAudio")"};
    SoundRecorder sounds;
};

TEST_F(AudioTest, EachSceneHearsItsOwnMusicAndLeavesNoVoiceBehind) {
    for (int round = 0; round < 3; ++round) {
        // Checked at the start of each round, so voices left over from the round before would show
        // up as extra names.
        EXPECT_THAT(sounds.Playing(),
                    UnorderedElementsAre("ostrumGamePlay", "ambienceWarehouse", "ambienceCorridor", "ventAmbience"));
        Audio().StartGasLeak({});
        PlaySound(SoundEvents::roar, {});
        world.LoadObjects(R"("MenuAudio")");
        world.Wait(5);
        EXPECT_THAT(sounds.Playing(), ElementsAre("mainMenuMusic"));
        world.LoadObjects(R"("GameAudio")");
    }
    world.LoadObjects("");
    world.Frames();
    EXPECT_TRUE(engine::Mixer::Get().Voices().empty());
}

TEST_F(AudioTest, NamedPlaysSoundTheirOwnEntry) {
    const std::pair<void (AudioManager::*)(), std::string> cases[] = {
        {&AudioManager::PlayWaitSound, "waitClock"},
        {&AudioManager::PlayButtonClick, "buttonClick"},
        {&AudioManager::PlayButtonClickBack, "buttonClickBack"},
        {&AudioManager::PlayButtonBlocked, "buttonBlocked"},
        {&AudioManager::PlayButtonPause, "buttonPause"},
        {&AudioManager::PlayGameOverScreen, "gameOverScreen"},
        {&AudioManager::PlayMainMenuUiLoading, "mainMenuUiLoading"},
        {&AudioManager::PlayAfterUiEvolution, "afterUiEvolution"},
        {&AudioManager::PlayButtonChooseEvolution, "buttonChooseEvolution"},
        {&AudioManager::PlayButtonStartGame, "buttonStartGame"},
        {&AudioManager::PlayEvolutionAnimation, "evolutionAnimation"}};
    for (const auto& [play, event] : cases) {
        (Audio().*play)();
        EXPECT_THAT(sounds.TakeNames(), ElementsAre(event));
    }
    // Type 7 gets the same sound as type 0, so a value without an entry of its own is still heard.
    for (const int type : {0, 1, 2, 7}) {
        Audio().PlayButtonSound({}, static_cast<ButtonSoundType>(type));
    }
    EXPECT_THAT(sounds.TakeNames(), ElementsAre("electricSwitch", "doorSwitch", "valveSwitch", "electricSwitch"));

    std::vector<std::string> grabSounds;
    for (int type = 0; type <= 7; ++type) {
        grabSounds.push_back(SoundEvents::Instance()->GetInteractableSound(InteractableSoundType{type}).name);
    }
    EXPECT_THAT(grabSounds, ElementsAre("", "pickupBucket", "pushCrate", "dragCrate", "dropBucket", "pushGentlyCrate",
                                        "monsterDraggNpc", ""));
}

TEST_F(AudioTest, AllPipesShareOneHissThatIsReleasedButNotStopped) {
    Audio().StartGasLeak({1, 0, 0});
    // Stopping sends gasRelease 1 and leaves the voice playing. The next start uses that one voice
    // again, sets the parameter back to 0 and moves the hiss to the new pipe.
    Audio().StopGasLeak();
    EXPECT_THAT(SentTo("gasLeak"), ElementsAre(Pair("gasRelease", 1)));
    EXPECT_TRUE(sounds.VoiceOf("gasLeak").IsPlaying());

    Audio().StartGasLeak({5, 0, 0});
    EXPECT_THAT(SentTo("gasLeak"), ElementsAre(Pair("gasRelease", 0)));
    EXPECT_THAT(sounds.VoiceOf("gasLeak").position, IsNear({5, 0, 0}));
    EXPECT_THAT(sounds.Playing(), testing::Contains("gasLeak").Times(1));
}

TEST_F(AudioTest, VolumesAreClampedAndEachScalesItsOwnBus) {
    Audio().SetMasterVolume(0.5f);
    // 1.5 is clamped to 1 and -0.2 to 0. A bus gain is the product with the master volume: 0.5 * 1
    // for the music and 0.5 * 0 for the ambience.
    Audio().SetMusicVolume(1.5f);
    Audio().SetSFXVolume(-0.2f);
    world.Frames();
    EXPECT_EQ(sounds.VoiceOf("ostrumGamePlay").bus.Gain(), 0.5f);
    EXPECT_EQ(sounds.VoiceOf("ambienceCorridor").bus.Gain(), 0.0f);
}

TEST_F(AudioTest, ValidStoredVolumesHoldInEverySceneFromItsFirstSound) {
    engine::Preferences::Get().SetFloat("MasterVolume", 0.0f);
    // 7 is out of range, so the default of 0.8 is used and not a clamped 1, whereas the stored
    // master volume of 0 is valid and mutes. No frame runs before the checks, so the gain has to
    // be right from the start.
    engine::Preferences::Get().SetFloat("MusicVolume", 7.0f);
    engine::Preferences::Get().SetFloat("SFXVolume", 0.25f);
    world.LoadObjects(R"("GameAudio")");
    EXPECT_EQ(sounds.VoiceOf("ostrumGamePlay").bus.Gain(), 0.0f);
    EXPECT_EQ(Audio().MusicVolume(), 0.8f);
    EXPECT_EQ(Audio().SFXVolume(), 0.25f);
}

TEST_F(AudioTest, ASliderShowsItsVolumeAndSetsIt) {
    world.LoadObjects(R"("GameAudio", {"name": "Music", "VolumeSlider": {"volumeType": "MUSIC"}, "children": [
        {"Slider": {"maximum": 2, "onValueChanged": [{"target": "..", "action": "OnSliderValueChanged"}]}}]})");
    auto& slider = world.First<engine::Slider>();
    world.Frames();
    EXPECT_EQ(slider.Value(), 0.8f);
    // The slider itself allows up to 2, but the volume stops at 1, and the next frame moves the
    // slider back to it.
    slider.SetValue(1.2f);
    world.Frames();
    EXPECT_EQ(slider.Value(), 1.0f);
    slider.SetValue(0.3f);
    EXPECT_THAT((std::array{Audio().MasterVolume(), Audio().MusicVolume(), Audio().SFXVolume()}),
                ElementsAre(1, 0.3f, 1));
}

TEST_F(AudioTest, WhatIsMissingOrDoubledIsReportedAndTheRestGoesOn) {
    // An unknown event name is reported, while null leaves its entry silent without a word. The
    // second AudioManager goes together with its object, also without an error.
    world.LoadObjects(R"({"template": "GameAudio", "SoundEvents": {"ambienceCorridor": "hum", "ventAmbience": null}},
                         {"name": "Second", "AudioManager": {}})");
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("no event \"hum\"")));
    EXPECT_THAT(sounds.TakeNames(), ElementsAre("ambienceWarehouse", "ostrumGamePlay"));
    EXPECT_EQ(engine::Scene::Get().Find("Second"), nullptr);

    // Three sounds are asked for without a SoundEvents, but the complaint comes once.
    world.LoadObjects(R"({"AudioManager": {}})");
    Audio().PlayWaitSound();
    Audio().PlayButtonClick();
    Audio().PlayFootstepSound({});
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("no SoundEvents")));

    world.LoadObjects(R"({"SoundEvents": {}}, {"name": "Newest", "SoundEvents": {"roar": "roar"}})");
    PlaySound(SoundEvents::roar, {});
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("more than one SoundEvents")));
    EXPECT_EQ(SoundEvents::Instance(), &world.Named<SoundEvents>("Newest"));
    EXPECT_THAT(sounds.TakeNames(), IsEmpty());
}

TEST_F(AudioTest, KillsRaiseTheIntensityWhichDecaysInTenthsOfUnblockedGameTime) {
    EXPECT_THAT(SentTo("ostrumGamePlay"), IsEmpty());
    // From 0, an amount of 0.5 still gives 1; 1.25 is then added in full, and -1 raises the total
    // to 2.3 instead of lowering it.
    for (const auto& [amount, total] : {std::pair{0.5f, 1.0f}, {1.25f, 2.25f}, {-1.0f, 2.3f}}) {
        Audio().NotifyKillPerformed(amount);
        EXPECT_THAT(SentTo("ostrumGamePlay"), ElementsAre(Pair("KILL INTENSITY", total), Pair("STAGE", 1)));
    }
    Music().SetUIBlocking(true);
    world.Wait(5);
    Music().SetUIBlocking(false);
    engine::Clock::Get().SetTimeScale(0);
    world.Wait(5);
    engine::Clock::Get().SetTimeScale(1);

    // These 2.5 s pass without any decay. The 22 s after them take 22 tenths, from 2.3 to 0.1, and
    // one more quarter of a second takes the last tenth, which has to end at exactly 0.
    world.Frames(10, 0.25f);
    EXPECT_EQ(Music().CurrentKillIntensity(), 2.3f);
    world.Frames(22 * 4, 0.25f);
    EXPECT_NEAR(SentTo("ostrumGamePlay").at("KILL INTENSITY"), 0.1f, 1e-4f);
    world.Frames(1, 0.25f);
    EXPECT_EQ(SentTo("ostrumGamePlay").at("KILL INTENSITY"), 0.0f);
}

TEST_F(AudioTest, APauseIgnoresKillsAndReturnsToTheStateBeforeIt) {
    // 2.9 is cut to 2 and not rounded to 3, as the Safe state after the resume shows. The kill
    // during the pause sends no intensity, so STAGE is the sole parameter.
    Audio().SetOstrumGamePlayStage(2.9f);
    Audio().NotifyGamePaused();
    Audio().NotifyKillPerformed();
    EXPECT_THAT(SentTo("ostrumGamePlay"), ElementsAre(Pair("STAGE", 3)));
    Audio().NotifyGameResumed();
    EXPECT_EQ(Music().CurrentState(), GameMusicState::Safe);

    Audio().NotifyGamePaused();
    // A second pause in a row changes where the resume leads: from Safe it goes to FindPrey and
    // not back to Safe.
    Audio().NotifyGamePaused();
    Audio().NotifyGameResumed();
    EXPECT_EQ(Music().CurrentState(), GameMusicState::FindPrey);
}

} // namespace
} // namespace game
