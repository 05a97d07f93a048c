/*
 * Runs the audio components inside a playable level and checks what is heard as the player, the
 * crew and objects move. The tests walk the player from cell to cell and then read gains,
 * parameters and positions from the recorded voices. The pursuit tests share a SetUp that starts a
 * chase; they end or pause it in different ways and follow the STAGE parameter, where 0 goes with
 * FindPrey, 1 with the chase and 3 with the pause.
 */
#include "game/TestLevel.h"
#include "game/audio/AudioManager.h"
#include "game/audio/GameMusicStateManager.h"
#include "game/audio/ProximityAudioTrigger.h"
#include "game/crew/GridEnemy.h"
#include "game/turns/EntityStatus.h"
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
    // NotThePlayer stands inside the vent volume from the start; the first check below shows that
    // its collider sets nothing off.
    TestLevel level{{"#@1.23#"},
                    {.legend = R"("1": "WarehouseAmbience", "2": "VentAmbience", "3": "CorridorAmbience")",
                     .objects = R"("GameAudio", {"name": "NotThePlayer", "cell": [4, 0], "BoxCollider": {}})"}};
    const auto heardAfter = [&](std::string_view steps) {
        level.Walk(steps);
        // Gives the gains time to reach their new level before they are read.
        level.Wait(2);
        return glm::vec3{SoundRecorder::VoiceOf("ambienceCorridor").layerGains[0],
                         SoundRecorder::VoiceOf("ambienceWarehouse").layerGains[0],
                         SoundRecorder::VoiceOf("ventAmbience").layerGains[0]};
    };
    EXPECT_THAT(heardAfter(""), IsNear({1, 0, 0}));
    EXPECT_THAT(heardAfter("R"), IsNear({0.3f, 1, 0}));
    // The cell at x = 3 belongs to no volume, so the warehouse mix stays until another volume is
    // entered.
    EXPECT_THAT(heardAfter("R"), IsNear({0.3f, 1, 0}));
    EXPECT_THAT(heardAfter("R"), IsNear({0, 0, 1}));
    EXPECT_EQ(Sent("monsterFootsteps", "VentFootsteps"), 1);
    EXPECT_THAT(heardAfter("R"), IsNear({1, 0, 0}));
    EXPECT_THAT(SoundRecorder::VoiceOf("ostrumGamePlay").position, IsNear(level.Player().Object().Position()));
}

TEST(LevelAudio, AnEmitterFollowsItsObjectAndKnowsWhenThePlayerIsNear) {
    TestLevel level{{"#@....#"}, {.objects = R"("GameAudio", {"template": "NestCall", "cell": [5, 0],
                                                 "ProximityAudioTrigger": {"triggerRadius": 2, "autoStart": false}})"}};
    // The emitter is at x = 5 with a radius of 2. At x = 2 the player is 3 away; at x = 3 it is
    // exactly 2 away, which counts as near. The parameter is sent although autoStart is off and
    // nothing sounds yet.
    level.Walk("R");
    EXPECT_EQ(Sent("nestCall", "isNearGuide"), 0);
    level.Walk("R");
    EXPECT_EQ(Sent("nestCall", "isNearGuide"), 1);
    EXPECT_THAT(SoundRecorder::Playing(), Not(Contains("nestCall")));

    level.First<ProximityAudioTrigger>().StartEvent();
    // The voice follows the moved object, and the player, now about 6 away, is no longer near.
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
    // NestCall has an event but no manager to play it, and the other trigger has no event; the one
    // error comes from the latter.
    TestLevel level{{"#@1#"},
                    {.legend = R"("1": "VentAmbience")", .objects = R"("NestCall", {"ProximityAudioTrigger": {}})"}};
    level.Walk("R");
    EXPECT_THAT(level.TakeErrors(), ElementsAre(HasSubstr("not assigned")));
    EXPECT_TRUE(engine::Mixer::Get().Voices().empty());
}

TEST(LevelAudio, ADraggedBarrelSoundsOnEachCellThatItLeaves) {
    TestLevel level{{"#b@...#"}, {.objects = R"("GameAudio", "Hud")"}};
    SoundRecorder sounds;
    level.Press({engine::Control::E});
    level.Walk("RR");
    level.Press({engine::Control::E});
    // The barrel starts on cell 1 and follows the player by two cells. The sounds come from the
    // centres of cells 1 and 2, which it leaves, and not from those it enters.
    EXPECT_THAT(sounds.Starts("dragCrate"), ElementsAre(IsNear({1.5f, 0, 0.5f}), IsNear({2.5f, 0, 0.5f})));
    EXPECT_EQ(sounds.Starts("pushGentlyCrate").size(), 1U);
    EXPECT_EQ(sounds.Starts("dropBucket").size(), 1U);
}

/// The player has put out a lamp, and a crew member has noticed that and then the culprit.
struct PursuitTest : testing::Test {
    void SetUp() override {
        level.Press({engine::Control::E});
        // Takes ten turns at most; if no pursuer came in that time, the STAGE check after the loop
        // would fail.
        for (int turn = 0; turn < 10 && Music().ActivePursuers() == 0; ++turn) {
            ASSERT_EQ(Music().CurrentState(), GameMusicState::FindPrey);
            level.Walk(".");
        }
        level.Frames();
        ASSERT_EQ(Sent("ostrumGamePlay", "STAGE"), 1);
    }

    static GameMusicStateManager& Music() { return *GameMusicStateManager::Instance(); }
    static GridEnemy& Crew() { return TestLevel::Named<GridEnemy>("Crew"); }

    void ExpectCalmAfterTheDelay() {
        // The count drops first, while the stage holds for about two more seconds.
        EXPECT_EQ(Music().ActivePursuers(), 0);
        EXPECT_EQ(Sent("ostrumGamePlay", "STAGE"), 1);
        level.Wait(2.1f);
        EXPECT_EQ(Sent("ostrumGamePlay", "STAGE"), 0);
    }

    // The Survivor sits walled in on the right. As long as it lives, the death of the other crew
    // member does not win the level, so the music can be followed beyond that kill. A
    // darkVisionDistance of 3 just spans the cells from the crew member at x = 1 to the player at
    // x = 4 once the lamp is out.
    TestLevel level{
        {"###############", "#A.d@2......#3#", "#..1........###", "###############"},
        {.legend = R"("A": {"template": "Crew", "GridEnemy": {"currentDirection": "RIGHT", "darkVisionDistance": 3}},
                                  "1": {"template": "Lamp", "GridLightSource": {"toggleSwitch": "ElectricSwitch"}},
                                  "2": {"template": "ElectricSwitch",
                                        "InteractableEvents": {"onInteract": [{"target": "Lamp", "action": "Toggle"}]}},
                                  "3": {"template": "Crew", "name": "Survivor"})",
         .objects = R"("GameAudio", "Hud")"}};
};

TEST_F(PursuitTest, TheChaseEndsTwoSecondsAfterThePursuerGivesUp) {
    // Time alone does not end the chase; it takes turns in which the pursuer looks in vain.
    level.Wait(5);
    EXPECT_EQ(Music().ActivePursuers(), 1);
    level.Player().MoveTo({11, 2});
    for (int turn = 0; turn < 5 && Music().ActivePursuers() > 0; ++turn) {
        level.Walk(".");
    }
    ExpectCalmAfterTheDelay();
}

TEST_F(PursuitTest, ADestroyedPursuerNoLongerCounts) {
    Crew().Object().Destroy();
    level.Frames(2);
    ExpectCalmAfterTheDelay();
}

TEST_F(PursuitTest, APauseHoldsTheMusicAndGoesBackToTheChase) {
    level.hands.Tap(engine::Control::P);
    level.Wait(5);
    EXPECT_EQ(Sent("ostrumGamePlay", "STAGE"), 3);
    // The stage is back at 1 without any wait, as the chase was held and not ended.
    level.hands.Tap(engine::Control::Escape);
    EXPECT_EQ(Sent("ostrumGamePlay", "STAGE"), 1);
}

TEST_F(PursuitTest, KillingThePursuerSwellsTheMusicWhichThenEbbs) {
    // As a trap does it: a stun in the middle of its turn, and a push.
    level.hands.Tap(engine::Control::A);
    Crew().GetEntityStatus()->Stun(9);
    level.Settle();
    Crew().TryMove({-1, 0});
    level.Settle();
    level.Walk("L");
    level.Press({engine::Control::E});
    ASSERT_TRUE(Crew().IsDead());
    EXPECT_EQ(Sent("ostrumGamePlay", "KILL INTENSITY"), 1);
    ExpectCalmAfterTheDelay();
    // An intensity of 1 has ten tenths to lose, one a second after a first hold of about 2.5 s, so
    // 2.1 s and 11 s together are enough.
    level.Wait(11);
    EXPECT_EQ(Sent("ostrumGamePlay", "KILL INTENSITY"), 0);
}

} // namespace
} // namespace game
