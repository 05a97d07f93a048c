/*
 * Plays the grid interaction rules on small text maps: an InteractionLevel builds a scene from
 * rows of characters and legend entries, the tests feed it inputs, and the outcome is read back as
 * marks, toasts, listed names and registered actions. The last row of a map is y = 0, and in mark
 * strings "o" is an occupied cell, "m" an occupied cell whose occupant is movable and "." a free
 * one. Much depends on timing: Send and MoveInDirection return before an interaction has reached
 * its action point, Settle lets it finish, and Play is used where the result is read straight
 * away. The last test drives the same rules with random inputs and checks after each pause that
 * marks, hands and poses agree.
 */
#include <map>
#include <random>
#include <set>

#include <fmt/format.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/animation/AnimationController.h"
#include "game/crew/GridEnemy.h"
#include "game/entities/GridDoor.h"
#include "game/interaction/ButtonInteractable.h"
#include "game/interaction/GrabbableInteractable.h"
#include "game/interaction/GridInteractionManager.h"
#include "game/interaction/InteractionLevel.h"
#include "game/interaction/PickupInteractable.h"
#include "game/interaction/PushableInteractable.h"
#include "game/interaction/TargetSelectionManager.h"
#include "game/interaction/VentManager.h"
#include "game/turns/EnemyStatus.h"
#include "game/turns/ReactiveTurnManager.h"
#include "game/vision/FogOfWarManager.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Extras = TestLevel::Extras;

/// Makes "x" stand for a template whose interactable has these further settings.
Extras With(std::string_view name, std::string_view settings, std::string objects = {}) {
    // The component is looked up by template name, so With("Barrel", ...) configures a
    // GrabbableInteractable. A name that is not in this table makes kinds.at throw
    // std::out_of_range.
    const std::map<std::string_view, std::string_view> kinds{{"Crate", "Pushable"},    {"Barrel", "Grabbable"},
                                                             {"Bucket", "Pickup"},     {"DoorSwitch", "Button"},
                                                             {"Terminal", "Terminal"}, {"Vent", "Vent"}};
    // The settings are pasted in unparsed, so they must be comma-separated JSON members without a
    // leading comma. With("Vent", "") yields "x": {"template": "Vent", "VentInteractable": {}}.
    return {.legend =
                fmt::format(R"("x": {{"template": "{}", "{}Interactable": {{{}}}}})", name, kinds.at(name), settings),
            .objects = std::move(objects)};
}

// The result is two comma-separated scene objects, not one JSON value, so it only fits inside a
// list of objects. The offset is the number of cells between a vent and its far end.
std::string Vents(Cell offset) {
    return fmt::format(R"("CameraRig", {{"template": "VentNetwork", "VentManager": {{"offset": [{}, {}]}}}})", offset.x,
                       offset.y);
}

/// "B" is a body: a grabbable around a crew member's status and model.
const std::string BodyLegend = R"("B": {"name": "Corpse", "GrabbableInteractable": {
    "objectName": "Body", "enemyLayer": ["Enemy"], "interact": true, "layersInteractedWith": ["Player"], "actionPointCost": 2},
    "children": [{"name": "Victim", "layer": "Enemy", "EnemyStatus": {}, "children": ["CrewModel"]}]})";

/// "k" can be dragged as well as pushed.
const std::string CartLegend = R"("k": {"template": "Crate", "name": "Cart",
    "GrabbableInteractable": {"interact": true, "layersInteractedWith": ["Player"]}})";

// The names keep the order of the list, which the tests of sorting and cycling rely on.
std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (const auto& entry : TestWorld::First<GridInteractionManager>().AvailableUIInteractions()) {
        names.push_back(entry->Object().Name());
    }
    return names;
}

/// The cell over which the marker shows.
std::optional<Cell> MarkerCell() {
    // A marker that does not exist and one that is inactive both give nullopt. Mapping the
    // position back to a cell drops its height, so the bobbing does not matter here.
    const engine::SceneObject* marker = engine::Scene::Get().Find("InteractionIndicator");
    return marker && marker->IsActive() ? std::optional{TestLevel::Map().WorldToGrid(marker->Position())}
                                        : std::nullopt;
}

// Asks the renderer rather than the object's active flag, because a carried bucket stays in the
// scene with its renderer switched off.
bool IsShown(std::string_view name) {
    return TestWorld::Named<engine::MeshRenderer>(name).IsEnabled();
}

// Costs

TEST(InteractionCost, EveryPathRegistersItsActionsAtItsMoment) {
    struct Case {
        const char* row;
        const char* object;
        const char* settings;
        /// Played first; then comes the one input that is counted.
        const char* before;
        // 'e' is sent as Confirm, 'L' is a step to the left, and any other character is a step to
        // the right.
        char input;
        // Actions registered by the time the input call returns, before a frame has passed.
        int atOnce;
        // Actions registered once the level has settled. It exceeds atOnce where payment waits for
        // the action point: the door switch shows 0 and then 3.
        int inAll;
    };
    // With a cost of 2, an interaction that is paid for registers 3 actions, and a step registers
    // 1 more. Walking into a crate that can move therefore gives 1 + 3 = 4, while walking into one
    // with a wall behind it leaves only the 1. Pushed from the list, the crate costs 3 even
    // against the wall.
    const Case cases[] = {
        {"..@x.", "Barrel", "", "", 'e', 3, 3},
        {"..@x.", "Barrel", "", "e", 'e', 3, 3},
        {"..@x.", "Barrel", "", "e", 'L', 1, 1},
        {"..@x.", "Barrel", R"(, "interactionType": "Action", "canBeGrabbed": false)", "", 'R', 1, 1},
        {"..@x.", "Bucket", "", "", 'e', 3, 3},
        {"..@x.", "Bucket", "", "e", 'L', 3, 3},
        {"..@x.", "Bucket", "", "e", 'e', 0, 0},
        {"..@x.", "Bucket", "", "ee", 'e', 0, 0},
        {"..@x.", "Bucket", R"(, "interactionType": "Action", "canBePickedUp": false)", "", 'R', 1, 1},
        {"..@x.", "DoorSwitch", "", "", 'e', 0, 3},
        {"..@x.", "DoorSwitch", "", "e", 'e', 0, 3},
        {"..@x.", "DoorSwitch", R"(, "interactionType": "Action")", "", 'R', 1, 4},
        {"..@x.", "Crate", R"(, "interactionType": "UI")", "", 'e', 3, 3},
        {"..@x#", "Crate", R"(, "interactionType": "UI")", "", 'e', 3, 3},
        {"..@x.", "Crate", "", "", 'R', 4, 4},
        {"..@x#", "Crate", "", "", 'R', 1, 1},
        {"..@x.", "Crate", R"(, "canBePushed": false)", "", 'R', 0, 0},
        {"..@x.", "Terminal", "", "", 'e', 3, 3},
        {"..@x.", "Terminal", R"(, "requiresKeycard": true)", "", 'e', 0, 0},
        {"@x...", "Vent", "", "", 'e', 3, 3},
        {"@x...", "Vent", R"(, "interactionType": "Action")", "", 'R', 4, 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {} {} {} {}", test.row, test.object, test.settings, test.before, test.input));
        // The settings in the table begin with a comma because they are appended to this common
        // part.
        const std::string settings =
            std::string{R"("consumePlayerAction": true, "actionPointCost": 2)"} + test.settings;
        // The offset suits the vent rows, where it leads the player from column 0 to the free
        // column 3.
        InteractionLevel level{{test.row}, With(test.object, settings, Vents({3, 0}))};
        level.Play(test.before);
        // Taken after the preparatory inputs, so that only the last input is counted.
        const int before = level.ActionCount();
        if (test.input == 'e') {
            level.Send(UIInputType::Confirm);
        } else {
            level.Player().MoveInDirection(test.input == 'L' ? Direction::LEFT : Direction::RIGHT);
        }
        EXPECT_EQ(level.ActionCount() - before, test.atOnce);
        level.Settle();
        EXPECT_EQ(level.ActionCount() - before, test.inAll);
    }
}

TEST(InteractionCost, CarryingIsPaidBeforeTheStepAndForcedReleasesAreFree) {
    InteractionLevel level{{"..@x"}, With("Bucket", R"("actionPointCost": 2)")};
    level.Play("e");
    // Holds the player's column at each registered action. For a step from column 2 to column 1 it
    // reads 2, 2, 1: the two actions of the carrying cost arrive while the player is still on the
    // old cell, the step's own action after the move.
    std::vector<int> columns;
    level.First<ReactiveTurnSystem::ReactiveTurnManager>().OnPlayerAction.Add(
        &level, [&] { columns.push_back(level.Player().LocalCoord().x); });
    level.Play("L");
    EXPECT_THAT(columns, ElementsAre(2, 2, 1));

    auto& bucket = level.First<PickupInteractable>();
    // Called directly on the carried bucket, this registers three more actions, 3 + 3 = 6, and
    // opens the choice of a cell. The forced release that follows empties the hands without adding
    // to them.
    bucket.ExecuteUIInteraction(level.Player().Object());
    EXPECT_EQ(columns.size(), 6U);
    EXPECT_EQ(level.State(), UIStateType::TargetSelection);
    bucket.ForceRelease();
    EXPECT_EQ(columns.size(), 6U);
    EXPECT_FALSE(level.Player().GetAnimationController()->IsCarrying());
}

TEST(InteractionCost, AKillIsPaidAtTheBlowAndBeforeItIsAnnounced) {
    // The child with an EnemyStatus on the enemy layer is what turns pressing this switch into a
    // kill.
    InteractionLevel level{{"@x"}, {.legend = R"("x": {"template": "DoorSwitch",
        "ButtonInteractable": {"enemyLayer": ["Enemy"], "actionPointCost": 2},
        "children": [{"name": "Victim", "layer": "Enemy", "EnemyStatus": {}}]})"}};
    // The count is read inside the callback, so a 3 here proves that the payment came before the
    // announcement and not merely before the level settled.
    std::vector<int> paidAtTheKill;
    ButtonInteractable::OnEnemyKilled.Add(&level, [&] { paidAtTheKill.push_back(level.ActionCount()); });
    level.Send(UIInputType::Confirm);
    EXPECT_EQ(level.ActionCount(), 0);
    level.Settle();
    EXPECT_THAT(paidAtTheKill, ElementsAre(3));
    EXPECT_THAT(level.toasts, Contains("Killed enemy at Door switch"));
}

TEST(InteractionCost, APushThatIsRefusedBeforeItsTargetIsTestedIsFree) {
    // The crate stands on {1, 1}. The player is placed beside it, on the same cell and diagonally
    // to it, so each case meets a different refusal.
    const struct {
        Cell player;
        const char* settings;
        const char* refusal;
    } cases[] = {
        {{0, 1}, R"(, "canBePushed": false)", "Crate cannot be pushed right now"},
        {{1, 1}, "", "same position"},
        {{0, 0}, "", "not diagonal"},
    };
    for (const auto& [player, settings, refusal] : cases) {
        InteractionLevel level{
            {"...", ".x.", "@.."},
            With("Crate", std::string{R"("interactionType": "UI", "actionPointCost": 2)"} + settings)};
        level.Player().MoveTo(player);
        level.First<PushableInteractable>().ExecuteUIInteraction(level.Player().Object());
        level.Settle();
        EXPECT_EQ(level.Logged(refusal), 1) << refusal;
        EXPECT_EQ(level.ActionCount(), 0) << refusal;
        EXPECT_EQ(level.CellOf("Crate"), (Cell{1, 1})) << refusal;
    }
}

TEST(InteractionCost, CrewPayForTheirGrabsAndReleasesUnlessRefused) {
    InteractionLevel level{{"@#B.."}, {.legend = BodyLegend, .objects = R"({"template": "Crew", "cell": [3, 0]})"}};
    auto& body = level.Named<GrabbableInteractable>("Corpse");
    auto& crew = level.First<GridEnemy>();
    // Detaches the crew member from the action event, so that the actions counted below do not set
    // it moving by itself.
    level.First<ReactiveTurnSystem::ReactiveTurnManager>().OnPlayerAction.RemoveAll(&crew);
    // Nobody holds the body yet, so the release does nothing and is free.
    body.PerformRelease(true);
    EXPECT_EQ(level.ActionCount(), 0);

    // The cost of 2 plus one action makes 3, and crew are charged like the player.
    body.PerformGrab(crew.Object(), true);
    EXPECT_EQ(level.ActionCount(), 3);
    level.Settle();
    EXPECT_TRUE(body.IsHeldBy(crew.Object()));

    // Puts the body on the wall's cell without touching any marks, which is enough for the release
    // to be refused.
    body.UpdateGridPositionWithoutOccupancy({1, 0});
    body.PerformRelease(true);
    EXPECT_EQ(level.toasts.back(), "Can't release - tile occupied!");
    EXPECT_EQ(level.ActionCount(), 3);
    body.ExecuteUIInteraction(level.Player().Object());
    EXPECT_EQ(level.ActionCount(), 6) << "through the list even a refused release costs";

    // Column 2 is free floor, so this time the release goes through and is charged: 6 + 3 = 9.
    body.UpdateGridPositionWithoutOccupancy({2, 0});
    body.PerformRelease(true);
    level.Settle();
    EXPECT_EQ(level.ActionCount(), 9);
    EXPECT_FALSE(body.IsGrabbed());
}

// The list and the marker

TEST(InteractionList, PutsHeldThenFacedThenOtherThingsAndCyclesThroughThem) {
    // After the step to the right the player stands on {2, 1} and faces the switch, with the
    // terminal above and the barrel below.
    InteractionLevel level{"..t..", //
                           ".@.s.", //
                           "..b.."};
    EXPECT_EQ(level.State(), UIStateType::Normal);
    level.Play("R");
    EXPECT_THAT(Listed(), ElementsAre("DoorSwitch", "Terminal", "Barrel"));
    EXPECT_THAT(level.toasts, ElementsAre("Press the door switch"));
    EXPECT_EQ(MarkerCell(), (Cell{3, 1}));

    // Going back from the first of three entries wraps round to index 2.
    level.Play("p");
    EXPECT_EQ(level.context.currentIndex, 2);
    EXPECT_EQ(level.toasts.back(), "Grab Barrel");
    EXPECT_EQ(MarkerCell(), (Cell{2, 0}));
    // Grabbing the barrel moves it from the last place to the first, because held things come
    // before faced ones.
    level.Play("e");
    EXPECT_THAT(Listed(), ElementsAre("Barrel", "DoorSwitch", "Terminal"));
    EXPECT_EQ(level.context.primaryText, "Release Barrel");
    // Three steps through three entries lead back to the start: 0, 1, 2, 0.
    level.Play("nnn");
    EXPECT_EQ(level.context.currentIndex, 0);

    // Once the barrel is released, the step to the left leaves no interactable on a neighbouring
    // cell, so both the list and the marker go away.
    level.Play("eL");
    EXPECT_EQ(level.State(), UIStateType::Normal);
    EXPECT_EQ(MarkerCell(), std::nullopt);
}

TEST(InteractionList, LeavesOutWhatThePlayerMayNotUse) {
    // Each of these settings alone keeps the terminal out of the list. The direction counts from
    // the player towards the object: with the terminal on the right, [-1, 0] excludes it and [1,
    // 0] admits it.
    for (const char* settings : {R"("interact": false)", R"("layersInteractedWith": ["Enemy"])",
                                 R"("interactDirection": [-1, 0])", R"("interactionType": "Action")"}) {
        InteractionLevel level{{"@x"}, With("Terminal", settings)};
        EXPECT_THAT(Listed(), IsEmpty()) << settings;
    }
    InteractionLevel level{{"@x"}, With("Terminal", R"("interact": false, "interactDirection": [1, 0])")};
    level.Named<GridInteractable>("Terminal").EnableInteraction();
    EXPECT_THAT(Listed(), ElementsAre("Terminal"));
}

TEST(InteractionList, NeitherListsNorRunsWhatIsGoneAndFreesItsCell) {
    for (const bool destroyed : {false, true}) {
        InteractionLevel level{"@t"};
        engine::SceneObject& terminal = level.Named("Terminal");
        destroyed ? terminal.Destroy() : terminal.SetActive(false);
        // Confirm follows the removal immediately, so an entry that was listed a moment ago must
        // not run any more.
        level.Play("e");
        level.Frames();
        EXPECT_EQ(level.ActionCount(), 0);
        EXPECT_EQ(level.State(), UIStateType::Normal);
        EXPECT_EQ(MarkerCell(), std::nullopt);
        EXPECT_EQ(level.Marks(), "o.");
        // Only a deactivated terminal can return. It then has to be listed again and to mark its
        // cell again.
        if (!destroyed) {
            terminal.SetActive(true);
            level.Frames();
            EXPECT_THAT(Listed(), ElementsAre("Terminal"));
            EXPECT_EQ(level.Marks(), "oo");
        }
    }
}

TEST(InteractionList, RunsAnAutomaticInteractionOnceAFrame) {
    InteractionLevel level{{"@.x"}, With("Terminal", R"("autoInteract": true, "interact": false)")};
    auto& manager = level.First<GridInteractionManager>();
    // The step counts one action and the automatic interaction another. The refresh that follows
    // falls in the same frame and must not run it a second time.
    level.Player().MoveInDirection(Direction::RIGHT);
    manager.RefreshInteractables();
    EXPECT_EQ(level.ActionCount(), 2);
    level.Settle();
    EXPECT_EQ(level.ActionCount(), 2);
    // Time has passed since the last run, so a refresh triggers the interaction again: 2 + 1 = 3.
    manager.RefreshInteractables();
    EXPECT_EQ(level.ActionCount(), 3);
}

TEST(InteractionIndicator, MakesItsOwnMarkerWhichBobsAndSpins) {
    // A plain TestWorld is used so that the scene contains nothing but the indicator component,
    // which has to create the marker itself.
    TestWorld world;
    world.LoadScene(
        R"({"plan": ["@t"], "objects": ["Grid", {"LevelManager": {}, "InteractionIndicator": {}}, "TestLegend"]})");
    world.Wait(1.0f);
    const engine::SceneObject& marker = world.Named("InteractionIndicator");
    // The marker hovers over the centre of cell {1, 0}. After one second its height is 2 + 0.3 *
    // sin(2), about 2.27.
    EXPECT_THAT(marker.Position(), IsNear({1.5f, 2.0f + 0.3f * std::sin(2.0f), 0.5f}, 0.02f));
    EXPECT_THAT(marker.Forward(), IsNear(engine::WorldRight, 0.05f));
    EXPECT_EQ(world.Named<engine::MeshRenderer>("Cone").GetMesh()->Triangles().size(), 24U);
}

// Dragging

TEST(Grabbable, AnObjectTrailsBehindAndKeepsItsCellFromAllButItsHolder) {
    InteractionLevel level{"..@b"};
    // A held barrel still occupies its cell, but it no longer counts as movable there: "o" instead
    // of "m".
    level.Play("e");
    EXPECT_EQ(level.Marks(), "..oo");
    EXPECT_EQ(level.CellOf("Barrel"), (Cell{3, 0}));
    // The player goes from column 2 to 0 and the barrel follows one cell behind, from 3 to 1.
    level.Play("LL");
    EXPECT_EQ(level.CellOf("Barrel"), (Cell{1, 0}));
    EXPECT_EQ(level.Marks(), "oo..");
    // The barrel blocks its cell for others but not for its holder, who steps from 0 to 1 while
    // the barrel takes column 0.
    level.Play("R");
    EXPECT_EQ(level.Marks(), "oo..");
    EXPECT_EQ(level.CellOf("Barrel"), (Cell{0, 0})) << "stepping onto it swaps the two";
    level.Play("e");
    EXPECT_EQ(level.Marks(), "mo..");
    EXPECT_THAT(level.Named("Barrel").Position(), IsNear({0.5f, 0.0f, 0.5f}));
    EXPECT_THAT(level.toasts, ElementsAre("Grabbed Barrel", "Released Barrel"));
}

TEST(Grabbable, ABodyGoesInFrontAndItsReleaseIsAnnounced) {
    // The player starts below and to the left of the body. The first step brings it directly
    // underneath and leaves it facing right, so the grabbed body lands on {2, 0}.
    InteractionLevel level{{".B....", //
                            "@....#"},
                           {.legend = BodyLegend}};
    std::vector<std::string> events;
    level.Named<GrabbableInteractable>("Corpse").OnReleased.Add(&level, [&] { events.emplace_back("released"); });
    GrabbableInteractable::OnEnemyReleased.Add(
        &level, [&](auto& body, auto& /*releaser*/) { events.push_back(body.Object().Name()); });
    level.Play("Re");
    EXPECT_EQ(level.CellOf("Corpse"), (Cell{2, 0}));
    // Only two of the four steps have room: the player stops on column 3 with the body on 4, in
    // front of the wall on 5.
    level.Play("RRRRe");
    EXPECT_EQ(level.Marks(), "...omo");
    EXPECT_THAT(events, ElementsAre("released", "Corpse"));
}

TEST(Grabbable, ABodyOnASharedCellLeavesTheOtherOccupantsMarksAlone) {
    {
        // With no free cell ahead, the body shares the player's cell, and after the release that
        // cell counts as movable.
        InteractionLevel level{{".B.", "@.t"}, {.legend = BodyLegend}};
        level.Play("Rnee");
        EXPECT_EQ(level.CellOf("Corpse"), level.Player().LocalCoord()) << "there is a terminal in front";
        EXPECT_EQ(level.Marks(), ".mo");
        // Taking the body away may clear only its own mark. The player still stands there, so the
        // cell goes from "m" to "o" and not to ".".
        level.Named("Corpse").SetActive(false);
        EXPECT_EQ(level.Marks(), ".oo");
    }
    InteractionLevel level{{".B#", "@.#"}, {.legend = BodyLegend}};
    level.Play("Ree");
    EXPECT_EQ(level.CellOf("Corpse"), level.Player().LocalCoord()) << "there is a wall in front";
    // The reverse case: when the player leaves the shared cell, the body's mark has to stay behind
    // on column 1.
    level.Play("L");
    EXPECT_EQ(level.Marks(), "omo");
}

TEST(Grabbable, WalkingIntoAHeldCrateLetsGoAndMarksItsCellPushedOrNot) {
    // In the first row the cart has room and slides from column 2 to 3. In the second a wall stops
    // it, and it must still be marked as movable again after being let go.
    for (const auto& [row, marks] : {std::pair{"@.k.", ".o.m"}, {"@.k#", ".omo"}}) {
        InteractionLevel level{{row}, {.legend = CartLegend}};
        level.Play("ReR");
        EXPECT_EQ(level.Marks(), marks);
        EXPECT_EQ(level.Player().GetGrabbedObject(), nullptr);
        EXPECT_FALSE(level.Player().GetAnimationController()->IsGrabbing());
    }
}

TEST(Grabbable, RemovingAHeldObjectFreesTheHands) {
    InteractionLevel level{"u@b"};
    level.Play("e");
    // The bucket vanishes while it is being carried. If the player's hands kept pointing to it,
    // the barrel could not be grabbed further down.
    level.Named("Bucket").SetActive(false);
    level.Play("Le");
    EXPECT_EQ(level.Player().GetGrabbedObject(), nullptr);
    level.Play("Re");
    EXPECT_TRUE(level.Named<GrabbableInteractable>("Barrel").IsGrabbed());
}

TEST(Grabbable, ItIsFreeByTheTimeItsReleaseIsAnnounced) {
    // The release event itself deactivates the barrel. If the event fired before the hands and
    // marks were updated, the empty cell could keep a mark.
    InteractionLevel level{{"@x"}, With("Barrel", R"("OnReleased": [{"action": "SetActive", "argument": false}])")};
    level.Play("ee");
    EXPECT_FALSE(level.Named("Barrel").IsActive());
    EXPECT_EQ(level.Marks(), "o.");
}

TEST(VisualParent, MovesAlongAndKeepsItsHeight) {
    struct Case {
        const char* kind;
        const char* inputs;
        const char* marks;
    };
    for (const auto& [kind, inputs, marks] :
         {Case{"Grabbable", "eLe", ".om.."}, {"Pickup", "eLee", "mo..."}, {"Pushable", "e", "..o.m"}}) {
        SCOPED_TRACE(kind);
        // The shell stands at height 0.75 and its core half a unit lower, at 0.25. The core
        // carries the interactable but names its parent as the thing to move, so both heights must
        // survive the trip.
        InteractionLevel level{{"..@x."},
                               {.legend = fmt::format(R"("x": {{"name": "Shell", "position": [0, 0.75, 0],
            "GridInteractable": {{}}, "children": [{{"name": "Core", "position": [0, -0.5, 0], "{}Interactable": {{
            "interact": true, "layersInteractedWith": ["Player"], "interactWithParent": true, "parentTransform": ".."}}}}]}})",
                                                      kind)}};
        level.Play(inputs);
        EXPECT_EQ(level.Marks(), marks);
        // Only the moved object is marked "m", so its place in the string is its column.
        const Cell cell{static_cast<int>(level.Marks().find('m')), 0};
        EXPECT_EQ(level.CellOf("Shell"), cell);
        EXPECT_THAT(level.Named("Shell").Position(), IsNear(level.Map().CentreAtHeight(cell, 0.75f)));
        EXPECT_THAT(level.Named("Core").Position(), IsNear(level.Map().CentreAtHeight(cell, 0.25f)));
    }
}

// Carrying

TEST(Pickup, IsCarriedOutOfSightAndDroppedOnTheChosenCell) {
    InteractionLevel level{"....", //
                           "u@..", //
                           "..#."};
    // From {2, 1} there is a wall below, which leaves three of the four neighbours for the drop.
    level.Play("eR");
    EXPECT_FALSE(IsShown("Bucket"));
    EXPECT_EQ(level.context.primaryText, "Holding: Bucket");
    EXPECT_EQ(MarkerCell(), std::nullopt);

    level.toasts.clear();
    // Starting announces the cell ahead, "n" goes to the second, the first "p" back to the first
    // and the second "p" wraps round to the third. Left of column 2 is column 1, where the bucket
    // ends up.
    level.Play("enpp");
    EXPECT_THAT(level.toasts,
                ElementsAre("Drop: Right (1/3)", "Drop: Up (2/3)", "Drop: Right (1/3)", "Drop: Left (3/3)"));
    EXPECT_EQ(MarkerCell(), (Cell{1, 1}));
    level.Play("e");
    EXPECT_EQ(level.Marks(1), ".mo.");
    EXPECT_TRUE(IsShown("Bucket"));
    EXPECT_EQ(level.context.primaryText, "Pick up Bucket");
}

TEST(Pickup, StaysCarriedWhenTheSelectionEndsWithoutADrop) {
    // The selection is ended once with "x" and once by walking away.
    for (const char* inputs : {"eex", "eeR"}) {
        InteractionLevel level{"@u"};
        level.Play(inputs);
        EXPECT_FALSE(level.First<TargetSelectionManager>().IsSelectionActive());
        EXPECT_EQ(level.context.primaryText, "Holding: Bucket");
        EXPECT_EQ(level.State(), UIStateType::Interaction);
    }
    InteractionLevel level{"@u"};
    level.Play("e");
    // The bucket's old cell is the only neighbour on this map. With it filled there is nothing to
    // choose from, so the selection does not open.
    level.Map().SetOccupied({1, 0}, true);
    level.Play("e");
    EXPECT_EQ(level.State(), UIStateType::Interaction) << "no neighbour is free";
}

TEST(Pickup, TheChoiceOfACellOutlastsAStunAmongTheCrew) {
    InteractionLevel level{"@u#E"};
    level.Play("ee");
    // The stun changes the status of somebody else while the selection is open, and that must not
    // reset the interface state.
    level.First<StatusSystem::EnemyStatus>().Stun(1);
    level.Settle();
    EXPECT_EQ(level.State(), UIStateType::TargetSelection);
}

TEST(Pickup, IsNotDroppedOnACellThatFilledMeanwhile) {
    InteractionLevel level{"@u"};
    level.Play("ee");
    level.Map().SetOccupied({1, 0}, true);
    // The cell filled up after it was offered. Confirm is refused and the selection stays open for
    // another try.
    level.Play("e");
    EXPECT_EQ(level.State(), UIStateType::TargetSelection);

    level.Map().SetOccupied({1, 0}, false);
    // Here the cell is free when Confirm is accepted and fills before the drop reaches its action
    // point, so the target has to be tested a second time at that moment. The bucket stays in
    // hand, pose included.
    level.Send(UIInputType::Confirm);
    level.Map().SetOccupied({1, 0}, true);
    level.toasts.clear();
    level.Settle();
    EXPECT_THAT(level.toasts, ElementsAre("Can't drop - tile occupied!"));
    EXPECT_TRUE(level.First<PickupInteractable>().IsGrabbed());
    EXPECT_TRUE(level.Player().GetAnimationController()->IsCarrying());
}

// Pushing

TEST(Pushable, MovesItsMarksAtTheActionPointAndThenGlides) {
    InteractionLevel level{"@c."};
    auto& crate = level.First<PushableInteractable>();
    int finished = 0;
    crate.OnPushFinished.Add(&level, [&] { ++finished; });
    level.Player().MoveInDirection(Direction::RIGHT);
    // The push has been asked for but has not reached its action point, so the crate still marks
    // its old cell.
    EXPECT_EQ(level.Marks(), "om.");
    ASSERT_TRUE(level.RunUntil([&] { return crate.IsAnimating(); }));
    // The marks jump to the new cell as soon as the glide begins, while the crate itself is still
    // left of it, short of x = 2.
    EXPECT_EQ(level.Marks(), "o.m");
    EXPECT_LT(crate.Object().Position().x, 2.0f);

    // A crate that is still gliding refuses a second push, which is why the finish event is
    // counted only once at the end.
    crate.TriggerInteraction(level.Player().Object());
    EXPECT_EQ(level.toasts.back(), "Crate cannot be pushed right now");
    level.Settle();
    EXPECT_THAT(crate.Object().Position(), IsNear({2.5f, 0.0f, 0.5f}));
    EXPECT_EQ(finished, 1);
    // The first step takes the player onto the cell that the crate left, the second pushes against
    // the edge of the map.
    level.Play("RR");
    EXPECT_EQ(level.toasts.back(), "Can't push - edge of map!");
}

TEST(Pushable, RefusesATargetThatFilledMeanwhile) {
    InteractionLevel level{"...", ".c.", "@.."};
    level.Play("U");
    level.Player().MoveInDirection(Direction::RIGHT);
    // Column 2 is free when the push starts and taken before its action point. The crate must stay
    // on column 1 and remain movable.
    level.Map().SetOccupied({2, 1}, true);
    level.Settle();
    EXPECT_EQ(level.Marks(1), "omo");
}

// Switches and terminals

TEST(Button, OpensAndClosesAWiredDoorAndUnlocksAWiredTerminal) {
    InteractionLevel level{{"D.@x", "..y."}, {.legend = R"(
        "y": {"template": "Terminal", "TerminalInteractable": {"requiresKeycard": true}},
        "x": {"template": "DoorSwitch", "InteractableEvents": {"onInteract": [
            {"target": "Door", "action": "Toggle"}, {"target": "Terminal", "action": "GrantAccess"}]}})"}};
    const auto& door = level.First<GridDoor>();
    auto& button = level.Named<ButtonInteractable>("DoorSwitch");
    EXPECT_EQ(level.Named<GridInteractable>("Terminal").GetInteractionText(), "Access Terminal (Locked)");
    // The first Confirm meets the locked terminal, "n" selects the switch, and the second Confirm
    // presses it. That opens the door and grants access through the wired events.
    level.Play("ene");
    EXPECT_FALSE(door.IsClosed());
    EXPECT_EQ(button.GetInteractionText(), "Unpress Door switch");
    // The selection is back on the terminal after the press, so this Confirm gets the terminal
    // online instead of releasing the switch.
    level.Play("e");
    EXPECT_THAT(level.toasts,
                ElementsAre("Terminal: Access Denied - Keycard Required", "Press the door switch",
                            "Door switch is now pressed", "Terminal: Access Granted", "Terminal: System Online"));

    std::vector<AnimationInteractionType> played;
    level.Player().GetAnimationController()->OnAnimationEventFired.Add(&level,
                                                                       [&](auto type) { played.push_back(type); });
    level.Play("ne");
    EXPECT_TRUE(door.IsClosed());
    EXPECT_THAT(played, ElementsAre(AnimationInteractionType::UnpressButton, AnimationInteractionType::CloseDoor));

    const int actions = level.ActionCount();
    // Runs the wired events again, so the door toggles open, but the switch stays unpressed and no
    // action is registered.
    button.InteractNoConsume(level.Named("Terminal"));
    level.Settle();
    EXPECT_FALSE(door.IsClosed());
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(level.ActionCount(), actions);
}

TEST(Interactable, ItsParticleEffectIsRemovedEvenIfTheInteractionIsItsEnd) {
    // The interaction deactivates its own terminal, so the removal of the effect after 0.5 seconds
    // cannot depend on the terminal being active.
    InteractionLevel level{{"@x"}, {.legend = R"("x": {"template": "Terminal",
        "TerminalInteractable": {"useParticleEffect": true, "interactionParticals": {"name": "Sparks", "ParticleEffect": {"duration": 0.5}}},
        "InteractableEvents": {"onInteract": [{"action": "SetActive", "argument": false}]}})"}};
    level.Send(UIInputType::Confirm);
    // At 0.4 seconds the effect still plays, and 0.2 seconds later its duration is over.
    level.Wait(0.4f);
    EXPECT_THAT(level.Named("Sparks").Position(), IsNear({1.5f, 0.0f, 0.5f}));
    level.Wait(0.2f);
    EXPECT_EQ(engine::Scene::Get().Find("Sparks"), nullptr);
}

/// Stuns the crew member during a step that leaves it next to the player.
void MakeKillSwitch(InteractionLevel& level) {
    auto& crew = level.First<GridEnemy>();
    // The registered action is what starts the crew member's step. It also counts in ActionCount,
    // which callers have to allow for.
    ReactiveTurnSystem::RegisterPlayerActions(1);
    crew.GetEntityStatus()->Stun(9);
    crew.MoveTo(level.Player().LocalCoord() + GridUtils::RIGHT);
    level.Settle();
    // A failed ASSERT leaves only this helper. The calling test goes on, though it is marked as
    // failed.
    ASSERT_TRUE(crew.IsKillable());
}

TEST(KillSwitch, KillsOnceHoweverOftenItIsConfirmedAndOffersTheBody) {
    InteractionLevel level{{"@..."}, {.objects = R"({"template": "Crew", "cell": [2, 0]})"}};
    MakeKillSwitch(level);
    EXPECT_EQ(level.context.primaryText, "Kill Enemy");
    int kills = 0;
    ButtonInteractable::OnEnemyKilled.Add(&level, [&] { ++kills; });
    // Confirm is sent again in every frame until the kill happens, so many of them arrive while
    // the blow is already under way. The limit of 100 frames keeps a missing kill from looping for
    // ever.
    for (int frame = 0; frame < 100 && kills == 0; ++frame) {
        level.Send(UIInputType::Confirm);
        level.Frames();
    }
    level.Settle();
    EXPECT_EQ(kills, 1);
    // One action comes from MakeKillSwitch and one from the single kill.
    EXPECT_EQ(level.ActionCount(), 2);
    EXPECT_THAT(Listed(), ElementsAre("Crew (Grabbable)"));
}

TEST(KillSwitch, SparesAVictimWhoRecoversDuringTheBlow) {
    InteractionLevel level{{"@..."}, {.objects = R"({"template": "Crew", "cell": [2, 0]})"}};
    MakeKillSwitch(level);
    level.Send(UIInputType::Confirm);
    // The victim recovers between Confirm and the blow, so whether it can be killed has to be
    // tested again when the blow lands.
    level.First<StatusSystem::EnemyStatus>().Unstun();
    level.Settle();
    EXPECT_FALSE(level.First<GridEnemy>().IsDead());
    EXPECT_THAT(Listed(), IsEmpty());
}

// Vents

TEST(Vent, LeadsIntoTheNetworkAndBackWithWhatIsDragged) {
    InteractionLevel level{{"v@b#v.."}, {.objects = Vents({4, 0})}};
    // Selects and grabs the barrel, which thereby becomes the first entry, and then moves on to
    // the vent.
    level.Play("nen");
    level.Send(UIInputType::Confirm);
    level.Frames();
    // The offset is added to the player's cell, 1 + 4 = 5, and the dragged barrel arrives on that
    // same cell.
    EXPECT_THAT(level.Player().Object().Position(), IsNear({5.5f, 0.0f, 0.5f}));
    EXPECT_THAT(level.Named("Barrel").Position(), IsNear({5.5f, 0.0f, 0.5f}));
    // Stepping right and back makes player and barrel change places, and the vent then subtracts
    // the offset: 5 - 4 = 1.
    level.Play("RLne");
    EXPECT_EQ(level.Player().LocalCoord(), (Cell{1, 0}));
    // The step to column 2 draws the barrel out behind the player, so its release marks column 1.
    level.Play("Re");
    EXPECT_EQ(level.Marks(), "omooo..");
}

TEST(Vent, ThatLeadsNowhereIsAnErrorAndCostsNothingFromTheListOrByWalkingIn) {
    for (const auto& [settings, input] : {std::pair{"", "e"}, {R"("interactionType": "Action")", "R"}}) {
        // From column 0 the first offset leads to the wall on column 2 and the second beyond the
        // edge of the map. Both count as having no floor.
        for (const Cell offset : {Cell{2, 0}, Cell{9, 0}}) {
            SCOPED_TRACE(fmt::format("{} {}", input, offset));
            InteractionLevel level{{"@x#"}, With("Vent", settings, Vents(offset))};
            int steps = 0;
            level.Player().OnActionTaken.Add(&level, [&] { ++steps; });
            level.Play(input);
            EXPECT_THAT(level.TakeErrors(), ElementsAre(HasSubstr("there is no floor")));
            EXPECT_EQ(level.Player().LocalCoord(), (Cell{0, 0}));
            EXPECT_EQ(level.ActionCount(), 0);
            EXPECT_EQ(steps, 0);
        }
    }
}

TEST(Vent, WhoseFarEndIsTakenSaysSoLeavesThePlayerAndCostsNothing) {
    // Four cells on from the player stands a crew member, a crate, a barrel or a closed door.
    for (const char* row : {"@x#.E.", "@x#.c.", "@x#.b.", "@x#.D."}) {
        // The vent is tried from the list and by walking into it, since both ways must refuse
        // before anything is paid.
        for (const auto& [settings, input] : {std::pair{"", "e"}, {R"("interactionType": "Action")", "R"}}) {
            SCOPED_TRACE(fmt::format("{} {}", row, input));
            InteractionLevel level{{row}, With("Vent", settings, Vents({4, 0}))};
            level.Play(input);
            EXPECT_EQ(level.Player().LocalCoord(), (Cell{0, 0}));
            EXPECT_EQ(level.ActionCount(), 0);
            EXPECT_THAT(level.toasts, ElementsAre("Can't crawl through - the other end is blocked!"));
        }
    }
}

TEST(Vent, WithoutANetworkIsToldOnceAtLoadWhereTheScenePlacesIt) {
    for (const auto& [settings, input] : {std::pair{"", "e"}, {R"("interactionType": "Action")", "R"}}) {
        SCOPED_TRACE(input);
        InteractionLevel level{{"@x."}, With("Vent", settings)};
        // The one error appears at load and names the place in the scene file. Using the vent
        // afterwards neither repeats it nor moves the player.
        EXPECT_THAT(level.TakeErrors(), ElementsAre(testing::AllOf(testing::StartsWith("Test.json:4: "),
                                                                   HasSubstr("needs a VentManager"))));
        level.Play(input);
        level.Play(input);
        EXPECT_THAT(level.TakeErrors(), IsEmpty());
        EXPECT_EQ(level.Player().LocalCoord(), (Cell{0, 0}));
        EXPECT_EQ(level.ActionCount(), 0);
    }
}

TEST(VentWindow, ShowsTheRoomBelowAlsoFromOneWindowToTheNext) {
    InteractionLevel level{
        {"...#@xy"},
        {.legend =
             R"("x": {"template": "VentWindow", "name": "First"}, "y": {"template": "VentWindow", "name": "Second"})",
         .objects = R"("CameraRig", {"template": "DuctWall", "name": "Hider"},
                      {"template": "VentNetwork", "VentManager": {"offset": [4, 0], "ventHider": "Hider"}})"}};
    const auto& vents = level.First<VentManager>();
    const int fogLayer = *engine::FindLayer("Fog");
    // The column is the player's own minus the offset of 4: the windows on 5 and 6 look down on
    // columns 1 and 2. Column 0 means that the player is back beside the windows and no longer
    // looking through one.
    for (const auto& [step, column] : {std::pair{"R", 1}, {"R", 2}, {"L", 1}, {"L", 0}}) {
        level.Play(step);
        const bool viewing = column != 0;
        SCOPED_TRACE(column);
        EXPECT_EQ(level.First<FogOfWarManager>().IsTileVisible({0, 0}), viewing);
        // The fog layer changes from the normal camera to the vent camera while the player is
        // viewing, so exactly one of the two draws it.
        EXPECT_EQ(vents.VentCamera()->CullingMask().Contains(fogLayer), viewing);
        EXPECT_EQ(vents.NormalCamera()->CullingMask().Contains(fogLayer), !viewing);
        EXPECT_EQ(vents.NormalCamera()->Object().LocalPosition().y, viewing ? -3.0f : 0.0f);
        // On leaving, the view is not moved to column 0 but stays where the last window had put
        // it, on column 1.
        EXPECT_EQ(level.Map().WorldToGrid(vents.VentOffset()->Position()).x, std::max(column, 1));
        EXPECT_EQ(IsShown("Hider"), !viewing);
        // At one window the other one is hidden, and away from both windows they are shown again.
        EXPECT_EQ(IsShown("First"), column != 2);
        EXPECT_EQ(IsShown("Second"), column != 1);
    }
}

// Inputs in quick succession

TEST(Impatience, ConfirmWaitsForTheActionPointAndDoesNothingForTheDead) {
    InteractionLevel level{"u@b"};
    // The three inputs come one frame apart, before the pick-up has reached its action point. Only
    // the first takes effect, so one action is registered and the barrel is left alone.
    for (const UIInputType input : {UIInputType::Confirm, UIInputType::NavigateDown, UIInputType::Confirm}) {
        level.Send(input);
        level.Frames();
    }
    level.Settle();
    EXPECT_EQ(level.ActionCount(), 1);
    EXPECT_THAT(level.toasts, Contains("Picked up Bucket"));
    EXPECT_FALSE(level.Named<GrabbableInteractable>("Barrel").IsGrabbed());

    // A dead player can neither open the choice of a cell nor drop what it carries.
    level.Player().GetEntityStatus()->Die();
    level.Play("ee");
    EXPECT_TRUE(level.First<PickupInteractable>().IsGrabbed());
}

/// At rest, the marks on the floor and the grab slots tell the truth.
void ExpectConsistency() {
    std::set<Cell> objects;
    std::set<Cell> movables;
    std::set<Cell> characters;
    std::set<const IGrabbable*> inHands;
    for (const MoveableGridEntityBase* character : engine::Scene::Get().All<MoveableGridEntityBase>()) {
        if (!character->IsDead()) {
            characters.insert(character->LocalCoord());
            // Empty hands put a null pointer into this set, so a lookup has to rule out null
            // first, as the one below does.
            inHands.insert(character->GetGrabbedObject());
        }
    }
    for (GridInteractable* thing : engine::Scene::Get().All<GridInteractable>()) {
        // Switches with an enemy child belong to a crew member and are not things standing on the
        // floor, so they are left out.
        if (const auto* button = thing->Object().Get<ButtonInteractable>(); button && button->HasEnemyChild()) {
            continue;
        }
        auto* holdable = thing->Object().Get<HoldableInteractable>();
        const bool held = holdable && holdable->IsGrabbed();
        EXPECT_EQ(held, holdable && inHands.contains(holdable)) << thing->Object().Name();
        EXPECT_THAT(thing->Object().Position(), IsNear(TestLevel::Map().GridToWorld(thing->GetGridPosition())));
        // A thing counts as movable if it can be held or pushed and nobody is holding it. In
        // somebody's hands it only occupies its cell.
        const bool isMovable = !held && (holdable || thing->Object().Get<PushableInteractable>());
        (isMovable ? movables : objects).insert(thing->GetGridPosition());
    }
    for (const Node& node : TestLevel::Map().Nodes()) {
        const Cell cell = node.LocalCoord();
        EXPECT_EQ(node.MovableEntity(), movables.contains(cell)) << testing::PrintToString(cell);
        // Walls and cells with a living character on them are left out, because something other
        // than a thing may account for their occupied mark.
        if (!node.IsWall() && !characters.contains(cell)) {
            EXPECT_EQ(node.Occupied(), movables.contains(cell) || objects.contains(cell))
                << testing::PrintToString(cell);
        }
    }
    const AnimationController& pose = *TestLevel::Player().GetAnimationController();
    // One of the three holding poses must be active exactly when the player holds something, so
    // neither a stuck pose nor a missing one gets through.
    EXPECT_EQ(pose.IsGrabbing() || pose.IsGrabbingEnemy() || pose.IsCarrying(),
              TestLevel::Player().GetGrabbedObject() != nullptr);
}

TEST(Impatience, NoFlurryOfInputsLeavesThePlayerStuckOrACellWronglyMarked) {
    const std::string legend = BodyLegend + ", " + CartLegend +
                               R"(, "p": {"template": "Crate", "PushableInteractable": {"interactionType": "UI"}})";
    // Stops at the first failure, so the output describes one seed and flurry instead of the
    // errors that follow from it.
    for (unsigned seed = 0; seed < 30 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        // The offset of 7 matches the two vents in the middle row, on columns 5 and 12, so the
        // inputs can lead through the network.
        InteractionLevel level{{"sS.E.t#......", //
                                ".pbu..#.b.c..", //
                                "..@k.v#.....v", //
                                ".uBc..#..u...", //
                                "dE..Ed#......"},
                               {.legend = legend, .objects = Vents({7, 0}), .seed = seed}};
        // The standard replaces a seed of 0 by 1 for this generator, so without the + 1 the first
        // two runs would draw the same numbers.
        std::minstd_rand random{seed + 1};
        for (int flurry = 0; flurry < 25 && !HasFailure(); ++flurry) {
            for (int frame = 0; frame < 120; ++frame) {
                // The range is 12, 24 or 36 depending on the seed. Draws from 11 upwards do
                // nothing, so the idle share grows from 1 in 12 to 13 in 24 and 25 in 36, giving
                // dense and sparse flurries.
                const auto draw = random() % (12 + 12 * (seed % 3));
                if (draw < 4) {
                    level.Player().MoveInDirection(static_cast<Direction>(draw));
                } else if (draw < 11) {
                    // Draws 4 to 7 become the first four input types, for example 5 becomes type
                    // 1. Draws 8 to 10 are extra Confirms, the input that starts interactions.
                    level.Send(draw < 8 ? static_cast<UIInputType>(draw - 4) : UIInputType::Confirm);
                }
                level.Frames();
            }
            // The map places three crew members, and at() throws should fewer be found. Stunning
            // one now and then gives the player a chance of a kill.
            if (auto* crew = engine::Scene::Get().All<GridEnemy>().at(random() % 3); !crew->IsDead()) {
                crew->GetEntityStatus()->Stun(4);
            }
            // The checks hold only at rest: halfway through a push or a drop, marks and positions
            // may differ for a while.
            level.Settle();
            level.Frames();
            ExpectConsistency();
        }
    }
}

} // namespace
} // namespace game
