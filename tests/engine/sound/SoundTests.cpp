/*
 * Plays events from a small sound bank and reads back the state of instances and voices, then
 * measures synthesised samples and checks how faulty banks are refused. The fixture's events have
 * empty phrases, so those tests are about timing, gain and voices and not about what is heard. The
 * tuning test turns a real phrase into a clip and measures the strength of single frequencies in
 * it. Time moves only as a test steps the world.
 */
#include <cmath>
#include <numbers>

#include "engine/core/Data.h"
#include "engine/sound/Signal.h"
#include "engine/sound/Synthesiser.h"
#include "support/SoundRecorder.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes the whole bank around the given events, which are inserted as they stand and so must be
// members of a JSON object without the outer braces.
void AddBank(const TestWorld& world, const std::string& events) {
    world.AddAsset("sounds/Bank.json", R"({"buses": ["bus:/SFX", "bus:/SFX/Steps"],
                                           "instruments": {"sine": [{"release": 0.01}]}, "events": {)" +
                                           events + "}}");
}

SoundInstance Started(const std::string& event) {
    const SoundInstance instance = SoundInstance::Create(SoundEvent::Named(event));
    instance.Start();
    return instance;
}

struct SoundTest : testing::Test {
    SoundTest() {
        // The drone's single layer follows heat on a line from 0 at 1 to 1 at 3, so its initial
        // heat of 2 means a gain of 0.5.
        AddBank(world, R"(
            "step": {"bus": "bus:/SFX/Steps", "length": 1, "range": [1, 101], "layers": [{"play": []}]},
            "cue": {"bus": "bus:/SFX", "length": 1, "ringsOut": true, "layers": [{"play": []}]},
            "drone": {"bus": "bus:/SFX", "length": 1, "loops": true, "fadeOut": 0.5, "parameters": {"heat": 2},
                      "layers": [{"play": [], "follows": {"heat": [[1, 0], [3, 1]]}, "glide": 1}]})");
    }

    TestWorld world;
};

TEST_F(SoundTest, AnInstanceRestartsFadesAndIsNoLongerValidOnceReleased) {
    EXPECT_FALSE(SoundInstance{}.IsValid());
    const SoundInstance step = Started("step");
    world.Wait(0.8f);
    step.Start();
    world.Wait(0.8f);
    // 1.6 s have passed for an event 1 s long, so it can be playing only because Start began it
    // anew. After 0.3 s more the second run is over as well.
    EXPECT_TRUE(step.State()->IsPlaying());
    world.Wait(0.3f);
    EXPECT_FALSE(step.State()->IsPlaying());

    const SoundInstance drone = Started("drone");
    world.Wait(3);
    drone.Stop(Fade::Yes);
    world.Wait(0.25f);
    // Halfway through the fade of 0.5 s the gain is 0.25, the square of the half that is left; a
    // straight line would give 0.5.
    EXPECT_NEAR(drone.State()->gain, 0.25f, 0.02f);
    world.Wait(0.3f);
    EXPECT_FALSE(drone.State()->IsPlaying());

    const SoundInstance cue = Started("cue");
    step.Start();
    for (const SoundInstance instance : {step, drone, cue}) {
        instance.Stop(Fade::No);
        instance.Release();
        // Starting after the release must have no effect.
        instance.Start();
        EXPECT_FALSE(instance.IsValid());
    }
    // The cue rings out, so it plays on to its end even though it was stopped without a fade and
    // released.
    EXPECT_THAT(SoundRecorder::Playing(), ElementsAre("cue"));
    SoundInstance::PlayOneShot(SoundEvent::Named("drone"), {});
    // The drone loops, but as a one-shot it ends after its single second. The cue has run out by
    // then too, so no voice is left.
    world.Wait(1.1f);
    EXPECT_TRUE(Mixer::Get().Voices().empty());
}

TEST_F(SoundTest, ALayerGlidesAlongItsCurveButStartsWhereItBelongs) {
    const SoundInstance drone = Started("drone");
    world.Frames();
    // The layer is at its place on the curve from the first frame, without gliding up from 0.
    EXPECT_EQ(drone.State()->layerGains[0], 0.5f);
    drone.SetParameter("heat", 9);
    world.Wait(0.25f);
    // A heat of 9 lies past the end of the curve and aims for its last value, 1. With a glide of 1
    // the gain moves by 1 a second, so 0.25 s takes it from 0.5 to 0.75.
    EXPECT_NEAR(drone.State()->layerGains[0], 0.75f, 0.02f);
    world.Wait(1);
    EXPECT_EQ(drone.State()->layerGains[0], 1.0f);
    drone.SetParameter("heat", -9);
    drone.Start();
    // Starting again skips the glide: the gain is at the curve's lower end at once.
    EXPECT_EQ(drone.State()->layerGains[0], 0.0f);
}

TEST_F(SoundTest, ABusScalesWhatFeedsIt) {
    const SoundInstance step = Started("step");
    const SoundInstance cue = Started("cue");
    for (const char* path : {"bus:/", "bus:/SFX", "bus:/SFX/Steps", "bus:/Music"}) {
        SoundBus{path}.SetVolume(0.5f);
    }
    world.Frames();
    // Volumes multiply along the path: the cue passes two halved buses and the step three. The
    // Music bus is on neither path and changes nothing.
    EXPECT_EQ(cue.State()->gain, 0.25f);
    EXPECT_EQ(step.State()->gain, 0.125f);
}

TEST_F(SoundTest, RunningOutOfVoicesDropsTheQuietestOneShotsAndNoInstance) {
    world.LoadObjects(R"({"SoundListener": {}})");
    // Far beyond the event's range of 101 and so quieter than any one-shot below, but an instance
    // may not be dropped.
    const SoundInstance silent = Started("step");
    silent.SetPosition({500, 0, 0});
    for (int index = 0; index < 50; ++index) {
        // As 7 and 50 share no factor, the distances are 2 to 51, each once and in mixed order, so
        // the outcome cannot rest on who came first.
        SoundInstance::PlayOneShot(SoundEvent::Named("step"), {2 + index * 7 % 50, 0, 0});
    }
    world.Frames();
    EXPECT_TRUE(silent.State()->IsPlaying());
    EXPECT_EQ(SoundRecorder::Playing().size(), Mixer::MaxPlaying);
    // The first voice is the instance and is skipped. That leaves room for MaxPlaying - 1
    // one-shots, and the nearest of them stand at 2 up to MaxPlaying.
    for (const Voice& voice : Mixer::Get().Voices().subspan(1)) {
        EXPECT_LE(voice.position.x, Mixer::MaxPlaying);
    }
}

/// The amplitude of one frequency in the left channel, over a tenth of a second.
double AmplitudeOf(const SoundClip& clip, double hertz, float from) {
    const std::size_t count = SamplesIn(0.1f);
    // Gathers the cosine and the sine part separately, so the result does not depend on the phase
    // at which the window starts.
    glm::dvec2 sum{};
    for (std::size_t index = 0; index < count; ++index) {
        const double angle = 2 * std::numbers::pi * hertz * static_cast<double>(index) / SynthesisRate;
        // Left and right samples alternate, hence the doubled index, and dividing by 32768 brings
        // 16-bit samples to the range from -1 to 1. A window that runs past the end of the clip
        // throws instead of reading on.
        sum +=
            glm::dvec2{std::cos(angle), std::sin(angle)} * (clip.samples.at((SamplesIn(from) + index) * 2) / 32768.0);
    }
    // A sine of amplitude A adds up to A / 2 for each sample, so the factor 2 gives back its peak.
    return 2 * std::hypot(sum.x, sum.y) / static_cast<double>(count);
}

TEST(Synthesiser, PlaysAPatternInTimeAndTuneAndWrapsALoopAround) {
    TestWorld world;
    AddBank(world, R"("tune": {"bus": "bus:/SFX", "length": 2.5, "loops": true, "layers": [{"play": [
        {"instrument": "sine", "level": -20, "at": 0.5, "step": 0.5, "notes": "A5 . | C#6+Eb7:0.5 A6 ~"}]}]})");
    const auto sound = SoundEvent::Named("tune").sound;
    const SoundClip clip = Synthesise(*sound, sound->layers[0]);
    // -20 dB is a factor of 0.1, and a sine with a root mean square of 0.1 has a peak of 0.1 times
    // the square root of 2.
    const double full = 0.1 * std::numbers::sqrt2;
    // The phrase starts at 0.5 s and moves on by 0.5 s: A5, a rest at 1.0, the chord at half
    // strength at 1.5, and A6 at 2.0. The last sign holds A6 until 3.0, past the loop's 2.5 s, so
    // it must also sound at 0.2 s.
    const std::tuple<float, double, double> cases[] = {{0.7f, 880, full},        {1.2f, 880, 0},
                                                       {1.7f, 1108.7, full / 2}, {1.7f, 2489.0, full / 2},
                                                       {2.2f, 1760, full},       {0.2f, 1760, full}};
    for (const auto& [time, hertz, amplitude] : cases) {
        EXPECT_NEAR(AmplitudeOf(clip, hertz, time), amplitude, 0.005) << hertz << " Hz at " << time << " s";
    }
}

TEST(SoundBank, AMistakeSaysWhereAndWhat) {
    const auto phrase = [](std::string_view instrument, std::string_view notes) {
        return fmt::format(
            R"("bus": "bus:/SFX", "layers": [{{"play": [{{"level": -9, "instrument": "{}", "notes": "{}"}}]}}])",
            instrument, notes);
    };
    // Each text completes an otherwise sound event named a. A near distance equal to the far one
    // is refused as well. The last event lacks the heat parameter too, yet it is the order of its
    // points that must be reported.
    const std::pair<std::string, std::string> cases[] = {
        {phrase("tuba", "A4"), "/events/a/layers/0/play/0/instrument: expected one of the bank's instruments"},
        {phrase("sine", "A4 H4"), R"(found "H4")"},
        {phrase("sine", "A4+"), R"(found "A4+")"},
        {phrase("sine", "A4:loud"), R"(found "A4:loud")"},
        {phrase("sine", ":1"), R"(found ":1")"},
        {R"("bus": "bus:/Talk", "layers": [{"play": []}])", "expected one of the bank's buses"},
        {R"("bus": "bus:/SFX", "layers": [])", "expected from 1 to 8 layers"},
        {R"("bus": "bus:/SFX", "range": [3, 3], "layers": [{"play": []}])", "a near distance"},
        {R"("bus": "bus:/SFX", "layers": [{"play": [], "follows": {"heat": [[0, 1]]}}])", "the event's parameters"},
        {R"("bus": "bus:/SFX", "layers": [{"play": [], "follows": {"heat": [[1, 1], [0, 0]]}}])", "by rising x"}};
    for (const auto& [event, problem] : cases) {
        // A new world for each case, so that no bank is left over from the one before.
        TestWorld world;
        AddBank(world, R"("a": {"length": 1, )" + event + "}");
        EXPECT_THAT([] { SoundBank::Load(); }, testing::ThrowsMessage<DataError>(HasSubstr(problem)));
    }
}

} // namespace
} // namespace engine
