/*
 * Judges the game's sound by the samples it produces, not by the calls that were made. The fixture
 * advances a world and a capture in step, one frame of each at a time, and reduces the recording
 * to loudness, peak and largest jump, which the tests hold against limits or against a second
 * recording. Two tests stand apart: one synthesises each layer in the bank and inspects the clip,
 * the other runs a real OpenAL device in a process of its own.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <glm/common.hpp>

#include "backend/SoundCapture.h"
#include "backend/SoundOutput.h"
#include "engine/sound/Synthesiser.h"
#include "game/audio/AudioManager.h"
#include "support/SoundRecorder.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using engine::SoundEvent;
using engine::SoundInstance;

// The camera's yaw of -45 degrees puts the direction (1, 0, 1) on the right of the screen and (-1,
// 0, 1) straight up it. The offsets used for left, right and above depend on this.
constexpr std::string_view Ears = R"({"position": [20, 0, 20], "SoundListener": {}},
                                     {"position": [50, 40, -10], "rotation": [45, -45, 0], "Camera": {}})";
constexpr glm::vec3 Here{20, 0, 20};

struct Levels {
    /// The mean amplitude on each side.
    glm::vec2 sides{};
    float peak = 0.0f;
    /// The greatest difference between neighbouring samples.
    float jump = 0.0f;

    float Mean() const { return (sides.x + sides.y) / 2; }
};

struct MixTest : testing::Test {
    MixTest() { world.LoadObjects(Ears); }

    // The ears are listed again so that the listener and camera stand in the same scene as the
    // audio object.
    void LoadWithAudio() {
        world.LoadObjects(std::string{Ears} + R"(, "GameAudio")");
        world.Wait(5);
    }

    // The callback runs just before frame number frames / 2, so its effect is heard in the second
    // half of the recording. The time must round to at least one frame, or there is neither a
    // callback nor a sample to average.
    Levels Listen(
        float seconds, const std::function<void()>& halfway = [] {}) {
        const long frames = std::lround(seconds / TestWorld::FrameTime);
        for (long frame = 0; frame < frames; ++frame) {
            if (frame == frames / 2) {
                halfway();
            }
            world.Frames();
            capture.Record(TestWorld::FrameTime);
        }
        const auto recording = capture.Take();
        Levels levels;
        for (std::size_t index = 0; index < recording.size(); ++index) {
            const glm::vec2 sample = recording[index];
            // Squares are summed here and the root of their mean is taken after the loop, so
            // positive and negative samples do not cancel out: a steady swing between 0.5 and -0.5
            // gives 0.5.
            levels.sides += sample * sample;
            levels.peak = std::max({levels.peak, std::abs(sample.x), std::abs(sample.y)});
            // The first 101 samples are passed over, so the start of a recording does not count as
            // a jump. Only the left side is compared.
            if (index > 100) {
                levels.jump = std::max(levels.jump, std::abs(sample.x - recording[index - 1].x));
            }
        }
        levels.sides = glm::sqrt(levels.sides / static_cast<float>(recording.size()));
        return levels;
    }

    /// The event alone, once it has faded in.
    Levels ListenTo(const std::string& name, glm::vec3 position = Here,
                    const engine::SoundParameters& parameters = {}) {
        const SoundEvent event = SoundEvent::Named(name);
        const SoundInstance instance = SoundInstance::Create(event);
        // Parameters and position are in place before the start, so the sound does not begin under
        // other values.
        for (const auto& [parameter, value] : parameters) {
            instance.SetParameter(parameter, value);
        }
        instance.SetPosition(position);
        instance.Start();
        world.Wait(event.sound->fadeIn);
        // The cap at the event's own length limits how much silence after a short sound is
        // averaged in.
        const Levels levels = Listen(std::min(event.sound->length, 2.0f));
        instance.Release();
        // Whatever still sounded after the release would be mixed into the next measurement.
        world.RunUntil([] { return SoundRecorder::Playing().empty(); });
        return levels;
    }

    TestWorld world;
    backend::SoundCapture capture;
};

TEST_F(MixTest, EveryEventIsAudibleLeavesHeadroomAndFollowsItsParameters) {
    for (const auto& [name, sound] : engine::SoundBank::Load()->events) {
        // The ceiling of 0.6 applies to one event alone, while full scale is 1, so there is room
        // for others on top.
        const Levels levels = ListenTo(name, Here, {{"presence", 1}});
        EXPECT_GT(levels.Mean(), 0.003f) << name;
        EXPECT_LT(levels.peak, 0.6f) << name;
    }

    const std::pair<std::string, std::string> cases[] = {
        {"ambienceWarehouse", "presence"}, {"ambienceCorridor", "presence"},  {"ventAmbience", "presence"},
        {"gasLeak", "gasRelease"},         {"nestCall", "isNearGuide"},       {"ostrumGamePlay", "KILL INTENSITY"},
        {"ostrumGamePlay", "STAGE"},       {"ostrumGamePlay", "ENDEXITQUIT"}, {"monsterFootsteps", "VentFootsteps"}};
    for (const auto& [event, parameter] : cases) {
        // Either value of the parameter may be the louder one; the two need only differ by more
        // than a tenth. Given a list, minmax returns copies, so the pair does not refer to
        // temporaries.
        const auto [quieter, louder] = std::minmax(
            {ListenTo(event, Here, {{parameter, 0}}).Mean(), ListenTo(event, Here, {{parameter, 1}}).Mean()});
        EXPECT_GT(louder, quieter * 1.1f) << event << ", " << parameter;
    }
}

TEST_F(MixTest, AStepComesFromItsSideOfTheScreenAndFadesWithItsDistanceFromThePlayer) {
    // Along the screen's right, (1, 0, 1) / 1.41, the offset (2, 0, 2) lies 2.8 to the right, (0,
    // 0, -3) lies 2.1 to the left, and the two after it lie at 0, which is why they must be
    // balanced.
    const Levels right = ListenTo("npcWalking", Here + glm::vec3{2, 0, 2});
    const Levels left = ListenTo("npcWalking", Here + glm::vec3{0, 0, -3});
    const Levels above = ListenTo("npcWalking", Here + glm::vec3{-2, 0, 2});
    const Levels farAbove = ListenTo("npcWalking", Here + glm::vec3{-7, 0, 7});
    EXPECT_GT(right.sides.y, right.sides.x * 2);
    EXPECT_GT(left.sides.x, left.sides.y * 1.5f);
    EXPECT_NEAR(above.sides.x / above.sides.y, 1, 0.01f);
    // The distances are 2.8 and 9.9 units from the listener; the farther step must be much quieter
    // but still audible.
    EXPECT_GT(above.Mean(), farAbove.Mean() * 3);
    EXPECT_GT(farAbove.Mean(), 0);
}

TEST_F(MixTest, EachVolumeScalesItsOwnBusAndMasterZeroIsSilence) {
    const auto levelAt = [&](float master, float music, float effects) {
        // Loading afresh for each measurement starts the audio over, so all recordings cover the
        // same stretch and their levels can be divided by one another.
        LoadWithAudio();
        AudioManager::Instance()->SetMasterVolume(master);
        AudioManager::Instance()->SetMusicVolume(music);
        AudioManager::Instance()->SetSFXVolume(effects);
        return Listen(0.5f).Mean();
    };
    const float music = levelAt(1, 1, 0);
    const float effects = levelAt(1, 0, 1);
    EXPECT_GT(music, effects * 2);
    EXPECT_NEAR(levelAt(1, 0.5f, 0) / music, 0.5f, 0.01f);
    EXPECT_NEAR(levelAt(1, 0, 0.25f) / effects, 0.25f, 0.01f);
    EXPECT_NEAR(levelAt(0.5f, 1, 0) / music, 0.5f, 0.01f);
    EXPECT_EQ(levelAt(0, 1, 1), 0);
}

TEST_F(MixTest, TheBusiestTurnDoesNotClipOnAnyBeat) {
    LoadWithAudio();
    AudioManager& audio = *AudioManager::Instance();
    audio.SetMusicVolume(1);
    audio.StartGasLeak(Here);
    // A turn lasts 0.75 + 2.25 = 3 seconds and only its loud opening is measured, so the eight
    // openings fall at points 3 seconds apart in the music.
    for (int turn = 0; turn < 8; ++turn) {
        audio.NotifyKillPerformed(3);
        audio.PlayFootstepSound(Here);
        for (const auto entry : {SoundEvents::roar, SoundEvents::monsterKillNpc, SoundEvents::pushCrate}) {
            PlaySound(entry, Here);
        }
        for (int crew = 0; crew < 6; ++crew) {
            PlaySound(SoundEvents::npcWalking, Here + glm::vec3{crew - 2, 0, 1});
            PlaySound(SoundEvents::npcStunned, Here + glm::vec3{crew - 2, 0, 1});
        }
        EXPECT_LT(Listen(0.75f).peak, 1.0f) << "turn " << turn;
        world.Wait(2.25f);
    }
}

TEST_F(MixTest, ASoundThatIsCutOffEndsWithoutAClick) {
    // Replaces the bank with a single plain sine, whose neighbouring samples lie close together,
    // so a sudden cut stands out.
    world.AddAsset("sounds/Bank.json",
                   R"({"buses": ["bus:/SFX"], "instruments": {"sine": [{"attack": 0.1}]}, "events": {
        "hum": {"bus": "bus:/SFX", "length": 2, "layers": [{"play": [{"instrument": "sine", "level": -9, "step": 2, "notes": "A3"}]}]}}})");
    const SoundInstance hum = SoundInstance::Create(SoundEvent::Named("hum"));
    // The hum is stopped halfway, after about 0.2, 0.25 and 0.3 seconds, well before its length of
    // 2 seconds is up, so that the cut meets different points of the wave.
    for (const float seconds : {0.4f, 0.5f, 0.6f}) {
        hum.Start();
        const Levels levels = Listen(seconds, [&] { hum.Stop(engine::Fade::No); });
        // A3 is 220 Hz. At 44100 samples a second, for instance, such a sine moves by at most 2 *
        // pi * 220 / 44100, about 0.03 of its peak, per sample, whereas dropping to zero at a
        // crest would be a jump of the whole peak.
        EXPECT_LT(levels.jump, levels.peak * 0.1f);
    }
    EXPECT_EQ(Listen(0.1f).peak, 0);
}

TEST(ShippedSounds, NoClipIsClippedAndNoLoopHasASeam) {
    const TestWorld world;
    for (const auto& [name, sound] : engine::SoundBank::Load()->events) {
        for (const engine::SoundLayer& layer : sound.layers) {
            const engine::SoundClip clip = engine::Synthesise(sound, layer);
            const auto [lowest, highest] = std::ranges::minmax(clip.samples);
            // The unary plus promotes to int as the minus does, so that both arguments of max have
            // the same type.
            EXPECT_LT(std::max(-lowest, +highest), 30000) << name;

            // The step from the end back to the beginning is no greater than the steps on either side of it.
            const auto stepAt = [&](std::ptrdiff_t frame) {
                const auto size = std::ssize(clip.samples);
                // Adding the size keeps the index positive for frames before the start. With 8
                // samples in 2 channels, frame 0 compares sample 0 with sample 6, across the seam,
                // and frame -1 compares sample 6 with sample 4. The clip needs at least 200 frames
                // for the range used below.
                const auto index = size + frame * clip.channels;
                return std::abs(clip.samples[index % size] - clip.samples[(index - clip.channels) % size]);
            };
            // Starting from 1 lets a clip that is silent around its seam still step by the
            // smallest amount.
            int usual = 1;
            for (int frame = 1; frame < 200; ++frame) {
                usual = std::max({usual, stepAt(frame), stepAt(-frame)});
            }
            EXPECT_LE(stepAt(0), usual) << name;
        }
    }
}

/// Plays the menu on OpenAL's file writer, a real device that runs in real time, until the music reaches it.
/// Then it leaves in the middle of synthesising a level's sounds.
bool MusicReachesTheDevice() {
    // Declared first and so destroyed last, after the output that writes into it.
    const TemporaryFolder folder;
    const std::string recording = folder.Path() + "/device.wav";
    const std::string settings = "drivers = wave\nsample-type = float32\n[wave]\nfile = " + recording + "\n";
    // This must come before the output is created, because OpenAL Soft takes its driver from here.
    // The variable cleared next would override the drivers named in the settings.
    setenv("ALSOFT_CONF", folder.Write("alsoft.conf", settings).c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");

    TestWorld world{R"("MenuAudio")"};
    backend::SoundOutput output;
    const auto isHeard = [&] {
        output.Follow();
        // The device keeps real time while the world can run its frames faster, so each check
        // gives it a moment to write.
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
        std::ifstream file{recording, std::ios::binary};
        constexpr std::streamoff PastTheHeader = 1024;
        float latest = 0.0f;
        // The last four bytes are the newest sample, as the settings ask for 32-bit floats. If the
        // file is missing or still too short, the seek fails and tellg gives -1, which counts as
        // not heard.
        file.seekg(-4, std::ios::end);
        return file.tellg() > PastTheHeader && file.read(reinterpret_cast<char*>(&latest), 4) &&
               std::abs(latest) > 1e-3f;
    };
    const bool wasHeard = world.RunUntil(isHeard, 120);
    world.LoadObjects(R"("GameAudio")");
    output.Follow();
    return wasHeard;
}

TEST(SoundOutputDeathTest, SynthesisesInTheBackgroundAndPlaysOnARealDevice) {
    // OpenAL reads its settings once, so this needs a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The result travels in the exit code, since the child process shares no memory with the test.
    // The changes to the environment stay in the child too.
    EXPECT_EXIT(std::exit(MusicReachesTheDevice() ? 0 : 1), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace game
