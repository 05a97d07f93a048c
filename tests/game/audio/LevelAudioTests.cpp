#include "game/TestLevel.h"
#include "game/audio/AudioManager.h"
#include "game/audio/GameMusicStateManager.h"
#include "game/audio/ProximityAudioTrigger.h"
#include "support/SoundRecorder.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

float Sent(std::string_view event, const std::string& parameter) {
    return SoundRecorder::VoiceOf(event).parameters.at(parameter);
}

TEST(LevelAudio, VolumesChangeTheAmbienceAsThePlayerWalksInAndNotAsItLeaves) {
    TestLevel level{{"#@1.23#"},
                    {.legend = R"("1": "WarehouseAmbience", "2": "VentAmbience", "3": "CorridorAmbience")",
                     .objects = R"("GameAudio", {"name": "NotThePlayer", "cell": [4, 0], "BoxCollider": {}})"}};
    const auto heardAfter = [&](std::string_view steps) {
        level.Walk(steps);
        level.Wait(2);
        return glm::vec3{SoundRecorder::VoiceOf("ambienceCorridor").layerGains[0],
                         SoundRecorder::VoiceOf("ambienceWarehouse").layerGains[0],
                         SoundRecorder::VoiceOf("ventAmbience").layerGains[0]};
    };
    EXPECT_THAT(heardAfter(""), IsNear({1, 0, 0}));
    EXPECT_THAT(heardAfter("R"), IsNear({0.3f, 1, 0}));
    EXPECT_THAT(heardAfter("R"), IsNear({0.3f, 1, 0}));
    EXPECT_THAT(heardAfter("R"), IsNear({0, 0, 1}));
    EXPECT_EQ(Sent("monsterFootsteps", "VentFootsteps"), 1);
    EXPECT_THAT(heardAfter("R"), IsNear({1, 0, 0}));
    EXPECT_THAT(SoundRecorder::VoiceOf("ostrumGamePlay").position, IsNear(level.Player().Object().Position()));
}

TEST(LevelAudio, AnEmitterFollowsItsObjectAndKnowsWhenThePlayerIsNear) {
    TestLevel level{{"#@....#"}, {.objects = R"("GameAudio", {"template": "NestCall", "cell": [5, 0],
                                                 "ProximityAudioTrigger": {"triggerRadius": 2, "autoStart": false}})"}};
    level.Walk("R");
    EXPECT_EQ(Sent("nestCall", "isNearGuide"), 0);
    level.Walk("R");
    EXPECT_EQ(Sent("nestCall", "isNearGuide"), 1);
    EXPECT_THAT(SoundRecorder::Playing(), Not(Contains("nestCall")));

    level.First<ProximityAudioTrigger>().StartEvent();
    level.Named("NestCall").SetPosition({9, 0, 3});
    level.Frames();
    EXPECT_THAT(SoundRecorder::Playing(), Contains("nestCall"));
    EXPECT_THAT(SoundRecorder::VoiceOf("nestCall").position, IsNear({9, 0, 3}));
    EXPECT_EQ(Sent("nestCall", "isNearGuide"), 0);

    level.Named("NestCall").Destroy();
    level.Frames();
    EXPECT_THAT(SoundRecorder::Playing(), Not(Contains("nestCall")));
}

TEST(LevelAudio, EmittersAndVolumesAreSilentWithoutAnEventOrAManager) {
    TestLevel level{{"#@1#"},
                    {.legend = R"("1": "VentAmbience")", .objects = R"("NestCall", {"ProximityAudioTrigger": {}})"}};
    level.Walk("R");
    EXPECT_THAT(level.TakeErrors(), ElementsAre(HasSubstr("not assigned")));
    EXPECT_TRUE(engine::Mixer::Get().Voices().empty());
}

} // namespace
} // namespace game
