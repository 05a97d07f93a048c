/*
 * Plays the crew's patrol, vision, repairs, pursuit and handling of bodies turn by turn on small
 * maps drawn as text. CrewLevel builds such a map, listens to the win, lose, detected and lost
 * events and offers helpers that wait, record trails and list occupied cells; Ambush and Discovery
 * begin with a stun or a find already prepared. The bottom row of a map is y = 0, so expected
 * cells are counted from the lower left. Scripted steps take turns, while direct calls such as
 * UseVision or MoveTo set up a situation between turns.
 */
#include <algorithm>
#include <set>

#include "game/TestLevel.h"
#include "game/crew/EnemyBlackboard.h"
#include "game/crew/GridEnemy.h"
#include "game/entities/GridTogglableEntity.h"
#include "game/grid/GridExtensions.h"
#include "game/interaction/ButtonInteractable.h"
#include "game/interaction/GrabbableInteractable.h"
#include "game/turns/EntityStatus.h"
#include "game/turns/GameStateManager.h"
#include "game/turns/ReactiveTurnManager.h"

namespace game {
namespace {

using engine::Control;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// "A" is Ann and "B" is Bob, both facing right; "R" is Ann with a round of "1" and "2", the lower row first.
/// "l" is a small lamp and "k" its switch, "F" a lamp that lights the whole room, "Z" a laser that points down.
constexpr const char* CrewLegend = R"(
    "A": {"template": "Crew", "name": "Ann", "GridEnemy": {"currentDirection": "RIGHT"}},
    "B": {"template": "Crew", "name": "Bob", "GridEnemy": {"currentDirection": "RIGHT"}},
    "R": {"template": "Crew", "name": "Ann", "GridEnemy": {"myDestinationsParentObject": "Round"}},
    "l": {"template": "Lamp", "name": "Lure", "GridLightSource": {"lightRadius": 1, "toggleSwitch": "Switch"}},
    "k": {"template": "ElectricSwitch", "name": "Switch",
          "InteractableEvents": {"onInteract": [{"target": "Lure", "action": "Toggle"}]}},
    "F": {"template": "Lamp", "GridLightSource": {"lightRadius": 20}},
    "Z": {"template": "Laser", "LaserTrap": {"trapDirection": [0, -1], "effects": [
             {"effectType": "Stun", "stunDuration": 5}, {"effectType": "Pushback", "pushbackTiles": 2}]}})";

class CrewLevel : public TestLevel {
public:
    // The objects string is pasted behind the Round object, so it has to begin with a comma. Round
    // takes up the waypoints drawn as 1 and 2, which gives R its stops. The fixed default seed
    // repeats the same random choices in each run.
    CrewLevel(Rows rows, const std::string& objects = "", std::uint64_t seed = 1)
        : TestLevel(rows, {CrewLegend, R"("Hud", {"name": "Round", "fill": {"12": "Waypoint"}})" + objects, seed}) {
        GameState::GameStateManager::OnPlayerWin.Add(this, [this] { results.emplace_back("win"); });
        GameState::GameStateManager::OnPlayerLose.Add(this, [this] { results.emplace_back("lose"); });
        GridEnemy::OnPlayerDetected.Add(this, [this](GridEnemy& /*enemy*/) { ++sightings; });
        GridEnemy::OnPlayerLost.Add(this, [this](GridEnemy& /*enemy*/) { ++losses; });
    }

    static GridEnemy& Ann() { return Named<GridEnemy>("Ann"); }
    static GridEnemy& Bob() { return Named<GridEnemy>("Bob"); }
    static GridTogglableEntity& Lure() { return Named<GridTogglableEntity>("Lure"); }
    /// As if it had seen the small lamp switched off.
    static void Alert(GridEnemy& enemy) {
        // For a lamp, closed means lit, so Open puts it out. The enemy is then told directly and
        // need not have the lamp in view.
        Lure().Open();
        enemy.CheckDiscrepancy(Lure().Object(), false);
    }

    /// Waits turn by turn; false if the condition does not come to hold.
    bool WaitUntil(const std::function<bool()>& condition, int turns = 40) {
        for (; turns > 0 && !condition(); --turns) {
            Walk(".");
        }
        // The condition is asked before each turn and once more here, so turns = 2 takes at most
        // two turns and still sees the result of the second. A condition that holds expectations
        // is thereby checked after each turn as well.
        return condition();
    }

    /// Where it stands after each of so many turns.
    std::vector<Cell> Trail(const GridEnemy& enemy, int turns) {
        std::vector<Cell> cells;
        while (std::ssize(cells) < turns) {
            // Walks before it records, so the first entry is the cell after one turn and not the
            // starting cell.
            Walk(".");
            cells.push_back(enemy.LocalCoord());
        }
        return cells;
    }

    void Kill(const GridEnemy& enemy) {
        enemy.GetEntityStatus()->Die();
        Settle();
    }

    /// The occupied cells that are no walls.
    static std::vector<Cell> Occupied() {
        std::vector<Cell> cells;
        // The nodes come row by row from y = 0, with rising x inside a row. Tests that compare the
        // result with ElementsAre rely on this order.
        for (const Node& node : Map().Nodes()) {
            if (node.Occupied() && !node.IsWall()) {
                cells.push_back(node.LocalCoord());
            }
        }
        return cells;
    }

    std::vector<std::string> results;
    int sightings = 0;
    int losses = 0;
};

/// The band in scan order, with a star on the cells that need light.
std::string Band(GridEnemy& enemy) {
    // VisionTiles holds the result of the last look, so a fresh look comes first. In the text, 42*
    // is the cell x = 4, y = 2 that counts only in light, and 2-1* has y = -1.
    enemy.GetVisibleTiles();
    std::string text;
    for (const auto& [cell, onlyInLight] : enemy.VisionTiles()) {
        text += fmt::format("{}{}{} ", cell.x, cell.y, onlyInLight ? "*" : "");
    }
    return text;
}

TEST(CrewPatrol, GoesItsOwnRoundWaitingAtEachStopAndThenDriftsTowardThePlayer) {
    CrewLevel level{{"#######", //
                     "#....2#", //
                     "#R.1..#", //
                     "#######", //
                     "#@#####"}};
    std::string trail;
    for (const Cell cell : level.Trail(level.Ann(), 18)) {
        trail += fmt::format("{}{} ", cell.x, cell.y);
    }
    // Two digits are x and y. She reaches the stop at (3, 2) in turn 2 and stays for five more
    // turns, takes three steps to (5, 3) and waits as long there; the last three steps lead back
    // to (3, 2).
    EXPECT_EQ(trail, "22 32 32 32 32 32 32 33 43 53 53 53 53 53 53 43 42 32 ");
    EXPECT_THAT(level.Occupied(), ElementsAre(level.Player().LocalCoord(), level.Ann().LocalCoord()));
}

TEST(CrewPatrol, OneWhoHasNotMovedYetHoldsItsCell) {
    {
        // Ann keeps her post on a stop of her own, and Bob his under a crate pushed at him.
        CrewLevel level{{"#@A#", //
                         "#c.#", //
                         "#B.#"},
                        R"(, {"template": "Destination", "cell": [2, 2]})"};
        // Neither step succeeds: Bob below the crate leaves it no room, and Ann holds the cell on
        // the right. One of the two attempts counts as an action.
        level.Walk("DR");
        EXPECT_EQ(level.Player().LocalCoord(), (Cell{1, 2}));
        EXPECT_EQ(level.Named<GridInteractable>("Crate").GetGridPosition(), (Cell{1, 1}));
        EXPECT_EQ(level.ActionCount(), 1);
    }
    // A patrol goes around the player, who has only waited.
    CrewLevel level{{"#######", //
                     "#R.@.1#", //
                     "#.....#", //
                     "#######"}};
    const Cell player = level.Player().LocalCoord();
    const std::vector<Cell> trail = level.Trail(level.Ann(), 8);
    EXPECT_THAT(trail, testing::Not(testing::Contains(player)));
    EXPECT_THAT(trail, testing::Contains(Cell{5, 2}));
}

TEST(CrewPatrol, WaitsOnceForWhatComesIntoItsWayAndThenGoesAround) {
    const struct {
        const char* what;
        const char* row;
        const char* steps;
    } cases[] = {
        {"the player", "#......#", "UU."},
        {"a body that the player drags", "#..E...#", ".U."},
    };
    for (const auto& [what, row, steps] : cases) {
        // Ann's next step is the cell that comes into her way just before she takes it.
        CrewLevel level{{"########", //
                         "#......#", //
                         "#R...1.#", //
                         row,        //
                         "###@####"}};
        // Stays null in the first case, whose row has no E. In the second case that crew member is
        // killed and put into the player's hands before the first turn.
        const GrabbableInteractable* body = nullptr;
        if (engine::SceneObject* crew = engine::Scene::Get().Find("Crew")) {
            level.Kill(*crew->Get<GridEnemy>());
            GrabbableInteractable* dragged = crew->Get<GridEnemy>()->MyGrabbableInteraction();
            dragged->PerformGrab(level.Player().Object(), false);
            body = dragged;
            level.Settle();
        }
        // Named again, as clang 14 cannot capture a structured binding.
        const auto hasArrived = [&, &what = what] {
            EXPECT_NE(level.Ann().LocalCoord(), level.Player().LocalCoord()) << what;
            EXPECT_TRUE(!body || level.Ann().LocalCoord() != body->GetGridPosition()) << what;
            return level.Ann().LocalCoord() == Cell{5, 2};
        };
        std::vector<Cell> trail;
        for (const char step : std::string_view{steps}) {
            // Feeds the steps one character at a time, so that Ann's cell can be recorded after
            // each turn.
            level.Walk({&step, 1});
            hasArrived();
            trail.push_back(level.Ann().LocalCoord());
        }
        // Her way to (5, 2) runs through (3, 2). The obstacle enters that cell in turn 2, she
        // stays at (2, 2) for that turn, and in turn 3 she turns off to (2, 3).
        EXPECT_THAT(trail, ElementsAre(Cell{2, 2}, Cell{2, 2}, Cell{2, 3})) << what;
        EXPECT_TRUE(level.WaitUntil(hasArrived, 8)) << what;
    }
}

TEST(CrewPatrol, SharedDestinationsAreReservedByOneAtATimeAndNeverLeak) {
    CrewLevel level{{"#########", //
                     "#d..A..d#", //
                     "#.......#", //
                     "#d..B...#", //
                     "#########", //
                     "#@#######"}};
    const std::vector<engine::SceneObject*> stops = engine::Scene::Get().Tagged("Destination");
    std::set<Cell> visited;
    for (int turn = 1; turn <= 100; ++turn) {
        if (turn % 25 == 0) {
            // A new plan may come while she is on her way to a stop, and the reservation of that
            // stop has to be given back then. This happens four times in the 100 turns.
            level.Ann().ReevaluatePlan();
        }
        level.Walk(".");
        // Here IsClosed means that the stop is reserved. Get needs the template keyword because
        // the type of stop depends on auto.
        const auto reserved = std::ranges::count_if(
            stops, [](auto* stop) { return stop->template Get<GridTogglableEntity>()->IsClosed(); });
        int underway = 0;
        for (const GridEnemy* enemy : {&level.Ann(), &level.Bob()}) {
            underway += enemy->CurrentActionName() == "Go to Destination" ? 1 : 0;
            visited.insert(enemy->LocalCoord());
        }
        // Whoever is underway needs a reserved stop, and two crew members hold two at most. A
        // leaked reservation would raise the count or keep a stop from being visited, which the
        // check after the loop would show.
        ASSERT_THAT(reserved, testing::AllOf(testing::Ge(underway), testing::Le(2))) << "turn " << turn;
    }
    EXPECT_THAT(visited, testing::IsSupersetOf({Cell{1, 4}, Cell{7, 4}, Cell{1, 2}}));
}

TEST(CrewPatrol, WhatItWalksThroughUnseenOrDiesInKeepsItsCell) {
    CrewLevel level({"#AlkcB.L@.#"});
    for (int x = 2; x <= 7; ++x) {
        // Takes her over a lamp, a switch, a crate, Bob and a free cell into the second lamp,
        // where she dies.
        level.Ann().MoveTo({x, 0});
    }
    level.Kill(level.Ann());
    level.Press({Control::E});
    ASSERT_NE(level.Player().GetGrabbedObject(), nullptr);
    // Cells 2 to 5 are still held by what stands there, 7 by the lamp and 8 by the player. Cells 1
    // and 6 are free, because nothing but Ann was in them.
    EXPECT_THAT(level.Occupied(), ElementsAre(Cell{2, 0}, Cell{3, 0}, Cell{4, 0}, Cell{5, 0}, Cell{7, 0}, Cell{8, 0}));
}

TEST(CrewPatrol, FurnitureKeepsItsCellWhoeverCrossesItOrIsTakenFromIt) {
    CrewLevel level({"#A==@.#B#"});
    level.Ann().MoveTo({2, 0});
    level.Ann().MoveTo({3, 0});
    // Bob lives on behind the wall, so her death does not win the level.
    level.Kill(level.Ann());
    level.Press({Control::E});
    ASSERT_NE(level.Player().GetGrabbedObject(), nullptr);
    EXPECT_THAT(level.Occupied(), testing::IsSupersetOf({Cell{2, 0}, Cell{3, 0}}));
}

TEST(CrewPatrol, BoxedInItSqueezesPastFurnitureAndCrewButNotPastThePlayersObstacles) {
    const struct {
        const char* what;
        const char* row;
        bool getsPast;
    } cases[] = {
        {"furniture", "#R.=..1#", true},
        {"a colleague", "#R.E..1#", true},
        {"a crate", "#R.c..1#", false},
        {"a lit beam", "FR..>.1#", false},
    };
    for (const auto& [what, row, getsPast] : cases) {
        CrewLevel level{{row, "########", "#@######"}};
        const auto isPast = [&] { return level.Ann().LocalCoord().x > 3; };
        // In the first 15 turns she must not get past in any of the four rows, so squeezing
        // through is no first resort. Within 20 more turns the outcome has to match the table.
        EXPECT_FALSE(level.WaitUntil(isPast, 15)) << what;
        EXPECT_EQ(level.WaitUntil(isPast, 20), getsPast) << what;
    }
}

TEST(CrewPatrol, TwoWhoMeetHeadOnInANarrowCorridorSqueezePastEachOther) {
    // Each goes its round from its end of the corridor to the other and back.
    constexpr const char* Rounds = R"(,
        {"template": "Crew", "name": "Ann", "cell": [1, 2], "GridEnemy": {"myDestinationsParentObject": "East"}},
        {"template": "Crew", "name": "Bob", "cell": [11, 2], "GridEnemy": {"myDestinationsParentObject": "West"}},
        {"name": "East", "children": [{"template": "Waypoint", "cell": [11, 2]}, {"template": "Waypoint", "cell": [1, 2]}]},
        {"name": "West", "children": [{"template": "Waypoint", "cell": [1, 2]}, {"template": "Waypoint", "cell": [11, 2]}]})";
    CrewLevel level{{"#############", //
                     "#...........#", //
                     "#############", //
                     "#@###########"},
                    Rounds};
    // Ann starts at x = 1 and Bob at x = 11 in a corridor one cell wide, so she can have the
    // larger x only after the two have gone through each other.
    const auto havePassed = [&] { return level.Ann().LocalCoord().x > level.Bob().LocalCoord().x; };
    ASSERT_TRUE(level.WaitUntil(havePassed, 80));
    // Whenever they stand apart, each cell that either has passed through is free again.
    for (int turn = 0; turn < 40; ++turn) {
        const std::vector cells{level.Player().LocalCoord(), level.Ann().LocalCoord(), level.Bob().LocalCoord()};
        // The set drops equal cells, so its size falls short while the two share one; such turns
        // are left out of the comparison.
        if (std::set<Cell>(cells.begin(), cells.end()).size() == cells.size()) {
            EXPECT_THAT(level.Occupied(), UnorderedElementsAreArray(cells)) << "turn " << turn;
        }
        level.Walk(".");
    }
}

TEST(CrewBlackboard, OffersFreeDestinationsAndTheNearestSafeSpace) {
    CrewLevel level({"#ddd#S.@.S#"});
    const EnemyBlackboard& board = *EnemyBlackboard::Instance();
    Cell first;
    Cell second;
    // The asker's own cell (1, 0) is a destination too but is not offered, which leaves (2, 0) and
    // (3, 0) in either order. A success reserves the cell that it returns, so the third request
    // finds nothing until one is released.
    ASSERT_TRUE(board.TryGetDestination(first, {1, 0}) && board.TryGetDestination(second, {1, 0}));
    EXPECT_THAT((std::set{first, second}), ElementsAre(Cell{2, 0}, Cell{3, 0}));
    EXPECT_FALSE(board.TryGetDestination(second, {1, 0}));
    EXPECT_EQ(level.Logged("Blackboard: No destinations found"), 1);
    board.ReleaseDestination(first);
    EXPECT_TRUE(board.TryGetDestination(second, {1, 0}));
    EXPECT_EQ(second, first);

    // From x = 7 both safe spaces are 2 cells away, and the one at x = 5 is chosen. From x = 8 the
    // one at 9 is nearer, 1 cell against 3.
    EXPECT_EQ(board.GetClosestSafeSpace({7, 0}), (Cell{5, 0}));
    EXPECT_EQ(board.GetClosestSafeSpace({8, 0}), (Cell{9, 0}));
    EXPECT_THAT(level.Occupied(), ElementsAre(level.Player().LocalCoord()));
}

TEST(CrewVision, TheBandIsThreeLinesThatWallsCutOneByOne) {
    CrewLevel level{{"@.....", //
                     "......", //
                     "..A...", //
                     "...#..", //
                     "......"},
                    R"(, {"template": "Crew", "name": "Bob", "cell": [0, 1],
                          "GridEnemy": {"totalVisionDistance": 9, "darkVisionDistance": 8}})"};
    // Three lines of up to three cells: on her right hand, straight ahead and on her left. The
    // side lines start level with her, the middle one a cell ahead. The wall at (3, 1) ends the
    // first line after (2, 1) and leaves the others whole. Cells more than one ahead need light.
    EXPECT_EQ(Band(level.Ann()), "21 32 42* 52* 23 33 43* ");
    level.Ann().SetCurrentDirection(Direction::DOWN);
    // Facing down, it is the line on her left that the wall cuts. The cell at y = -1 shows that
    // the edge of the map does not end a line as a wall does.
    EXPECT_EQ(Band(level.Ann()), "12 11 10* 21 20* 2-1* 32 ");

    // The first look still uses the configured 9 cells a line, 27 in all. The lengths are clamped
    // after it, so the second look has 6 a line, 18 in all.
    for (const int length : {9, 6}) {
        level.Bob().GetVisibleTiles();
        EXPECT_EQ(std::ssize(level.Bob().VisionTiles()), 3 * length);
    }
    EXPECT_EQ(level.Bob().DarkVisionDistance(), 6);
}

TEST(CrewVision, ALengthOfZeroOrLessGivesNoBandAndBothLengthsAreClampedAfterALook) {
    const struct {
        int total, dark;
        const char* band;
        int totalAfter, darkAfter;
    } cases[] = {
        {-1, 1, "", 0, 0},
        {0, -3, "", 0, 0},
        {-5, -5, "", 0, 0},
        {1, -1, "20* 31* 22* ", 1, 0},
        {2, 4, "20 30 31 41 22 32 ", 2, 2},
    };
    for (const auto& [total, dark, band, totalAfter, darkAfter] : cases) {
        // Doubled braces stand for literal ones in the format string; the two single pairs take
        // total and dark.
        CrewLevel level{{"@.....", "......", "......"},
                        fmt::format(R"(, {{"template": "Crew", "name": "Bob", "cell": [2, 1], "GridEnemy": {{
                                          "currentDirection": "RIGHT", "totalVisionDistance": {},
                                          "darkVisionDistance": {}}}}})",
                                    total, dark)};
        // The look works with the lengths as configured: at a dark length of -1 even the cells
        // level with Bob are starred, although the value reads 0 afterwards. A dark length of 4 is
        // cut to the total of 2.
        EXPECT_EQ(Band(level.Bob()), band) << total << ", " << dark;
        EXPECT_EQ(level.Bob().TotalVisionDistance(), totalAfter);
        EXPECT_EQ(level.Bob().DarkVisionDistance(), darkAfter);
    }
}

TEST(CrewVision, NoticesThePlayerOnlyWithADiscrepancyAndNearOrInLight) {
    const struct {
        const char* what;
        const char* row;
        bool isAlert, sees;
    } cases[] = {
        {"next to it in the dark", "#A@...#", true, true},
        {"farther off in the dark", "#A.@..#", true, false},
        {"lit", "#A..@F#", true, true},
        {"beyond the band", "FA...@#", true, false},
        {"behind a wall", "FA#@..#", true, false},
        {"with nothing amiss", "#A@..F#", false, false},
        {"in front of a lamp", "#A@F..#", true, false},
    };
    // The band reaches 3 cells ahead and 1 in the dark. The lit player stands 3 ahead and is seen;
    // the one beyond the band is 4 ahead. In the last row the lamp is 2 ahead, inside the band,
    // and the player next to her goes unseen; in the lit row the lamp is 4 ahead, outside the
    // band.
    for (const auto& [what, row, isAlert, sees] : cases) {
        CrewLevel level{{row, "#######", "#lk####"}};
        if (isAlert) {
            level.Alert(level.Ann());
        }
        level.Ann().UseVision();
        EXPECT_EQ(level.Ann().DetectedObject() != nullptr, sees) << what;
        EXPECT_EQ(level.sightings, sees ? 1 : 0) << what;
    }
}

TEST(CrewVision, TheAlarmCarriesTwentyFiveCellsAndEndsOnTheThirdLookWithoutASighting) {
    for (const bool hiddenByLamp : {false, true}) {
        // Ann is at x = 2, Bob at 26 and the other crew member at 28. Bob's 24 cells are within
        // the reach of the alarm, the 26 of the other are not.
        CrewLevel level{{"#LA@......................B.E#", //
                         "##############################", //
                         "#lk###########################"}};
        GridEnemy& distant = level.Named<GridEnemy>("Crew");
        level.Alert(level.Ann());
        level.Ann().UseVision();
        EXPECT_EQ(level.Bob().AllyToFollow(), &level.Ann());
        EXPECT_EQ(distant.AllyToFollow(), nullptr);

        level.Ann().SetCurrentDirection(Direction::LEFT);
        // Once she faces left, the lamp is right in front of her. If it is active, DetectedObject
        // is null from the first look on, yet the loss is still reported on the third.
        level.Named("Lamp").SetActive(hiddenByLamp);
        // The losses expected after each look: two looks in vain change nothing, the third reports
        // the loss and frees Bob, and the fourth must not report it again.
        for (const int losses : {0, 0, 1, 1}) {
            level.Ann().UseVision();
            EXPECT_EQ(level.losses, losses);
            EXPECT_EQ(level.Ann().DetectedObject() != nullptr, losses == 0 && !hiddenByLamp);
            EXPECT_EQ(level.Bob().AllyToFollow() != nullptr, losses == 0);
        }
    }
}

TEST(CrewDiscrepancy, WalksToTheSwitchOfALampThatThePlayerPutOutAndLightsItAgain) {
    CrewLevel level{{"#############", //
                     "#..l........#", //
                     "#R..1.......#", //
                     "###########k#", //
                     "###########@#"}};
    level.Press({Control::E});
    ASSERT_FALSE(level.Lure().IsClosed());
    ASSERT_TRUE(level.WaitUntil([&] { return level.Ann().Discrepancy(); }, 2));
    // Counting starts once she has noticed the lamp, so the limit of 11 below covers the walk to
    // the switch and its use, with little room for detours.
    const int actionsBefore = level.ActionCount();
    level.Trail(level.Ann(), 5);
    EXPECT_EQ(level.Ann().CurrentActionName(), "Go to Discrepancy");

    EXPECT_TRUE(level.WaitUntil([&] { return level.Lure().IsClosed(); }));
    EXPECT_LT(CustomExtensions::Distance(level.Ann().LocalCoord(), {11, 1}), 3.0f);
    EXPECT_EQ(level.Ann().Discrepancy(), nullptr);
    EXPECT_EQ(level.Logged("Fix Discrepancy complete"), 1);
    EXPECT_LE(level.ActionCount() - actionsBefore, 11);
    EXPECT_TRUE(level.WaitUntil([&] { return level.Ann().LocalCoord() == Cell{4, 2}; }));
}

TEST(CrewDiscrepancy, OneWhoArrivesAfterTheLampIsLitAgainLeavesItLit) {
    CrewLevel level{{"#############", //
                     "#.B.........#", //
                     "#..l........#", //
                     "#.A.........#", //
                     "###########k#", //
                     "###########@#"}};
    level.Press({Control::E});
    ASSERT_FALSE(level.Lure().IsClosed());
    ASSERT_TRUE(level.WaitUntil([&] { return level.Ann().Discrepancy() && level.Bob().Discrepancy(); }, 2));

    const auto haveBothDone = [&] { return !level.Ann().Discrepancy() && !level.Bob().Discrepancy(); };
    ASSERT_TRUE(level.WaitUntil(haveBothDone));
    // Both errands end as complete, but the switch is a toggle: had the second to arrive worked it
    // again, the lamp would be out.
    EXPECT_EQ(level.Logged("Fix Discrepancy complete"), 2);
    EXPECT_TRUE(level.Lure().IsClosed());
}

TEST(CrewDiscrepancy, ADoorWithoutASwitchIsForgotten) {
    CrewLevel level{{"########", //
                     "#R.D..1#", //
                     "########", //
                     "#@######"}};
    ASSERT_TRUE(level.WaitUntil([&] { return level.Ann().Discrepancy(); }));
    // The stop is 5 cells from her start, so 10 turns leave little time to linger at the door.
    EXPECT_TRUE(level.WaitUntil([&] { return level.Ann().LocalCoord() == Cell{6, 2}; }, 10));
    EXPECT_EQ(level.Ann().Discrepancy(), nullptr);
}

TEST(CrewDiscrepancy, ADoorThatBeganClosedIsOpenedFromItsSwitchWhenItIsInTheWay) {
    // The lever at (4, 3) blocks the upper row as the hatch at (3, 2) blocks the lower one, so
    // there is no way around and her stop can be reached only through the hatch.
    CrewLevel level{{"########", //
                     "#......#", //
                     "#R....1#", //
                     "########", //
                     "#@######"},
                    R"(, {"template": "Door", "name": "Hatch", "cell": [3, 2], "GridDoor": {"toggleSwitch": "Lever"}},
                         {"template": "DoorSwitch", "name": "Lever", "cell": [4, 3],
                          "InteractableEvents": {"onInteract": [{"target": "Hatch", "action": "Toggle"}]}})"};
    const auto& hatch = level.Named<GridTogglableEntity>("Hatch");
    ASSERT_TRUE(hatch.IsClosed());
    EXPECT_TRUE(level.WaitUntil([&] { return !hatch.IsClosed(); }, 10));
    EXPECT_TRUE(level.WaitUntil([&] { return level.Ann().LocalCoord() == Cell{6, 2}; }, 20));
}

TEST(CrewPursuit, RecruitsAnAllyArmsItselfAndKillsAPlayerWhoStandsStill) {
    // The weapon lies one cell behind Ann, away from the player, so she has to turn back for it
    // before she can strike. F lights the player, who stands 3 cells ahead of her.
    CrewLevel level{{"############", //
                     "#B.........#", //
                     "#....WA..@.#", //
                     "#F.........#", //
                     "############", //
                     "#lk#########"}};
    level.Alert(level.Ann());
    level.Ann().UseVision();
    level.Walk("..");
    EXPECT_EQ(level.Bob().AllyToFollow(), &level.Ann());
    EXPECT_NE(level.Bob().LocalCoord(), (Cell{1, 4}));

    ASSERT_TRUE(level.WaitUntil([&] { return level.Player().IsDead(); }));
    // A weapon that has been taken is no longer active in the scene.
    EXPECT_FALSE(level.Named("Weapon").IsActive());
    EXPECT_EQ(CustomExtensions::SquareDistance(level.Ann().LocalCoord(), level.Player().LocalCoord()), 1);
    // Two more turns after the kill show that the defeat is reported once.
    level.Walk("..");
    EXPECT_THAT(level.results, ElementsAre("lose"));
}

TEST(CrewPursuit, EndsWithThePursuersDeath) {
    CrewLevel level{{"#A@.B#", "######", "#lk###"}};
    level.Alert(level.Ann());
    level.Ann().UseVision();
    ASSERT_EQ(level.Bob().AllyToFollow(), &level.Ann());
    level.Kill(level.Ann());
    // Her death ends the pursuit without the three looks in vain that it takes when the player
    // slips away.
    EXPECT_EQ(level.losses, 1);
    EXPECT_EQ(level.Bob().AllyToFollow(), nullptr);
}

TEST(CrewPursuit, AChaseWithoutAPathKillsNobodyAndAnEscapedPlayerIsForgotten) {
    CrewLevel level{{"#########", //
                     "F.c@....#", //
                     "#########", //
                     "#lk######"},
                    R"(, {"template": "Weapon", "active": false},
                         {"template": "Crew", "name": "Ann", "cell": [1, 2],
                          "GridEnemy": {"currentDirection": "RIGHT", "currentWeapon": "Weapon"}})"};
    level.Alert(level.Ann());
    level.Ann().UseVision();
    // The crate at (2, 2) closes the corridor between Ann at x = 1 and the player at x = 3. The
    // chase completes in each of the four turns, but without a path it ends in no kill, although
    // she is armed.
    level.Walk("....");
    EXPECT_EQ(level.Logged("Chase Player complete"), 4);
    EXPECT_FALSE(level.Player().IsDead());

    // Six cells ahead of her is beyond the band, so three looks in vain follow and then the loss.
    level.Player().MoveTo({7, 2});
    level.Settle();
    EXPECT_TRUE(level.WaitUntil([&] { return level.losses == 1; }, 3));
    // A wall separates the corridor from the switch two rows below, so she has to work it from a
    // distance.
    EXPECT_TRUE(level.WaitUntil([&] { return level.Lure().IsClosed(); }));
    EXPECT_THAT(level.results, IsEmpty());
}

/// Ann's third step takes her into a beam, which throws her back to (2, 3), two cells from the player.
class Ambush : public CrewLevel {
public:
    // Her steps lead to (2, 3), (3, 3) and into the beam at (4, 3); the pushback of 2 then undoes
    // two of them, and the stun of 5 begins. Bob is walled in at (6, 1), so killing Ann alone does
    // not win the level.
    Ambush()
        : CrewLevel({"####Z###", //
                     "#R....1#", //
                     "#....###", //
                     "#.@###B#", //
                     "########"}) {
        Walk("...");
    }
};

TEST(CrewBody, StunnedByALaserItIsKilledAndDraggedAway) {
    Ambush level;
    GridEnemy& ann = level.Ann();
    ASSERT_TRUE(ann.IsKillable());
    EXPECT_EQ(ann.Object().Parent()->Name(), "Ann (Killable)");
    EXPECT_THAT(ann.Object().Position(), IsNear(level.Map().GridToWorld(2, 3)));

    // W takes the player to (2, 2), right below her, and E then kills her.
    level.Press({Control::W, Control::E});
    ASSERT_TRUE(ann.IsDead());
    EXPECT_EQ(ann.Object().Parent()->Name(), "Ann (Grabbable)");
    EXPECT_FALSE(level.Named("Ann (Killable)").IsActive());
    EXPECT_THAT(ann.VisionTiles(), IsEmpty());

    // Grabs the body, steps to the right and lets go. The body, which lay above the player, ends
    // at (4, 2).
    level.Press({Control::E, Control::D, Control::E});
    EXPECT_THAT(ann.Object().Position(), IsNear(level.Map().GridToWorld(4, 2)));
    EXPECT_FALSE(ann.MyGrabbableInteraction()->IsGrabbed());
    EXPECT_THAT(level.results, IsEmpty());
}

TEST(CrewBody, TheLastKillWinsOnce) {
    Ambush level;
    level.Kill(level.Bob());
    level.Press({Control::W, Control::E});
    // The game is already decided, so the player's death afterwards must not add a defeat to the
    // results.
    level.Player().GetEntityStatus()->Die();
    EXPECT_THAT(level.results, ElementsAre("win"));
}

TEST(CrewBody, LeftAloneItRecoversAndWalksOnWithoutAJump) {
    Ambush level;
    // The beam crosses her way at (4, 3); left on, it would stun her and throw her back again.
    level.Named("Laser").CallAction("Deactivate");
    // After four turns the stun still holds, and the fifth ends it.
    level.Walk("....");
    EXPECT_TRUE(level.Ann().IsKillable());
    level.Walk(".");
    EXPECT_FALSE(level.Ann().IsKillable());
    EXPECT_THAT(GridInteractable::AllOn({2, 3}), IsEmpty());
    // She goes on from (2, 3), where she was thrown, by one cell a turn; a jump would show in the
    // first entry.
    EXPECT_THAT(level.Trail(level.Ann(), 4), ElementsAre(Cell{3, 3}, Cell{4, 3}, Cell{5, 3}, Cell{6, 3}));
    EXPECT_FALSE(level.Ann().IsKillable());
}

TEST(CrewBody, TheKillSwitchGoesAlongWithAPushAndServesASecondStun) {
    Ambush level;
    ASSERT_TRUE(level.Ann().TryMove({0, -1}));
    level.Settle();
    EXPECT_THAT(GridInteractable::AllOn({2, 2}), ElementsAre(level.Ann().MyKillableInteraction()));
    EXPECT_THAT(level.Ann().Object().Position(), IsNear(level.Map().GridToWorld(2, 2)));

    // The laser stays on here, so after she recovers she walks into the beam again, and the same
    // kill switch has to appear at her new cell.
    ASSERT_TRUE(level.WaitUntil([&] { return !level.Ann().IsKillable(); }));
    ASSERT_TRUE(level.WaitUntil([&] { return level.Ann().IsKillable(); }));
    EXPECT_THAT(GridInteractable::AllOn(level.Ann().LocalCoord()), ElementsAre(level.Ann().MyKillableInteraction()));
}

TEST(CrewBody, OnlyAStunThatOverlapsAReactionExposesItAndOnlyWhileItLasts) {
    CrewLevel level{{"#A.....#", //
                     "########", //
                     "#@######"}};
    GridEnemy& ann = level.Ann();
    const auto isKillableAfterAPush = [&] {
        ann.TryMove({1, 0});
        level.Settle();
        return ann.IsKillable();
    };
    const auto stunBeforeTheReaction = [&] {
        // The action is registered first, so that the stun falls into the crew's reaction to it;
        // Settle then lets both play out.
        ReactiveTurnSystem::RegisterPlayerActions(1);
        ann.GetEntityStatus()->Stun(1);
        level.Settle();
    };
    // Such a stun alone does not expose her, it takes a push as well. Four trials follow: this
    // stun without a push, a push after it has run out, a push with a stun outside a reaction, and
    // both together. Only the last makes her killable.
    stunBeforeTheReaction();
    EXPECT_FALSE(ann.IsKillable());
    level.Walk(".");
    EXPECT_FALSE(isKillableAfterAPush());
    ann.GetEntityStatus()->Stun(1);
    EXPECT_FALSE(isKillableAfterAPush());

    level.Walk(".");
    stunBeforeTheReaction();
    EXPECT_TRUE(isKillableAfterAPush());
}

TEST(CrewBody, EachReturnsToItsOwnParentInTheScene) {
    CrewLevel level{{"#B#####@", "###..###"},
                    R"(, {"name": "Shift", "children": [{"template": "Crew", "name": "Ann", "cell": [3, 0]}]})"};
    GridEnemy& ann = level.Ann();
    // A stun inside a reaction and a move expose her, which puts her under another parent for as
    // long as it lasts. One turn later she has to be back under Shift and not at the root of the
    // scene.
    ReactiveTurnSystem::RegisterPlayerActions(1);
    ann.GetEntityStatus()->Stun(1);
    ann.MoveTo({4, 0});
    level.Settle();
    EXPECT_TRUE(ann.IsKillable());
    level.Walk(".");
    EXPECT_EQ(ann.Object().Parent()->Name(), "Shift");
}

TEST(CrewBody, IsOnlyWhereItsBodyIs) {
    CrewLevel level{{"#@A....#", //
                     "########", //
                     "#B######"}};
    GridEnemy& ann = level.Ann();
    level.Kill(ann);
    EXPECT_FALSE(ann.TryMove({1, 0}));

    level.Player().SetCurrentDirection(Direction::RIGHT);
    // Grabs, drags two cells to the right, lets go and steps back, which leaves the player at (2,
    // 2) and the body at (4, 2).
    level.Press({Control::E, Control::D, Control::D, Control::E, Control::A});
    EXPECT_EQ(ann.LocalCoord(), (Cell{4, 2}));
    ann.Object().Destroy();
    level.Frames();
    // The body's last cell (4, 2) is still marked after its object is gone, besides those of Bob
    // and the player.
    EXPECT_THAT(level.Occupied(), ElementsAre(level.Bob().LocalCoord(), Cell{2, 2}, Cell{4, 2}));
}

/// Ann has just seen Bob's body, three cells ahead of her.
class Discovery : public CrewLevel {
public:
    // Bob lies in light at the far end of her band. She also knows of the lamp that is out, and
    // tests take its relighting as the sign that her errand with the body is over.
    Discovery()
        : CrewLevel({"##############", //
                     "#S..........@#", //
                     "#...A..B.....#", //
                     "#F..........S#", //
                     "##############", //
                     "#lk###########"}) {
        Kill(Bob());
        Alert(Ann());
        Ann().UseVision();
    }

    static GrabbableInteractable& Body() { return *Bob().MyGrabbableInteraction(); }
    bool WaitUntilCarried() {
        return WaitUntil([] { return Body().IsHeldBy(Ann().Object()); });
    }
};

TEST(CrewBody, ADeadAllyIsFetchedAndCarriedToTheNearestSafeSpaceOnce) {
    Discovery level;
    ASSERT_TRUE(level.WaitUntilCarried());
    EXPECT_EQ(level.Ann().LocalCoord(), (Cell{6, 3}));
    // Two steps take her from (4, 3) to (6, 3), beside the body at (7, 3), and the third action is
    // the grab.
    EXPECT_EQ(level.ActionCount(), 3);

    ASSERT_TRUE(level.WaitUntil([&] { return !level.Body().IsGrabbed(); }));
    // From (6, 3) the safe space at (1, 4) is 6 steps away and the one at (12, 2) is 7.
    EXPECT_EQ(level.Ann().LocalCoord(), (Cell{1, 4}));
    EXPECT_EQ(level.Body().GetGridPosition(), (Cell{1, 4})) << "a wall is in front of her";
    // Besides the lamps, the switch and the player, nothing marks a cell along the way.
    EXPECT_THAT(level.Occupied(), ElementsAre(Cell{1, 0}, Cell{2, 0}, Cell{1, 2}, Cell{1, 4}, Cell{12, 4}));
    EXPECT_TRUE(level.Bob().GetEntityStatus()->DealtWith());
    EXPECT_TRUE(level.WaitUntil([&] { return level.Lure().IsClosed(); }));
    EXPECT_EQ(level.Logged("Popped Grab Dead Ally"), 1);
    // She has left for the switch by now, and the body has to hold the cell without her.
    EXPECT_TRUE(level.Map().IsOccupied(level.Body().GetGridPosition()));
}

TEST(CrewBody, OneThatHasBeenDealtWithIsLeftAloneAndHidesNoOther) {
    CrewLevel level{{"#########", //
                     "FA.BE..S#", //
                     "#.......#", //
                     "#########", //
                     "#lk#@####"}};
    GridEnemy& other = level.Named<GridEnemy>("Crew");
    level.Kill(level.Bob());
    // Bob lies at (3, 3), in front of the other at (4, 3). Marked as dealt with, he gives no
    // errand, and the next look has to reach past him to the second body.
    level.Bob().GetEntityStatus()->SetDealtWith(true);
    level.Alert(level.Ann());
    level.Ann().UseVision();
    level.Kill(other);
    level.Ann().UseVision();
    EXPECT_TRUE(level.WaitUntil([&] { return other.GetEntityStatus()->DealtWith(); }));
    EXPECT_EQ(level.Logged("Popped Grab Dead Ally"), 1);
}

TEST(CrewBody, WithoutASafeSpaceItIsLeftWhereItWasFound) {
    CrewLevel level{{"....A.BF", "########", ".lk#@###"}};
    level.Kill(level.Bob());
    level.Alert(level.Ann());
    level.Ann().UseVision();
    // With no safe space on the map the errand still has to end: the body is marked as dealt with,
    // so it gives no further errand, and stays at (6, 2).
    EXPECT_TRUE(level.WaitUntil([&] { return level.Bob().GetEntityStatus()->DealtWith(); }, 6));
    EXPECT_EQ(level.Bob().LocalCoord(), (Cell{6, 2}));
}

TEST(CrewBody, IsTakenOnlyFromBesideItAndNeverOntoACellThatSomethingElseHolds) {
    {
        CrewLevel level{{"#AcB..F#", "########", "#lk#@###"}};
        level.Kill(level.Bob());
        level.Alert(level.Ann());
        level.Ann().UseVision();
        // In a corridor one cell wide the crate at (2, 2) keeps her from getting beside the body
        // at (3, 2), and the grab must not reach across it.
        level.Walk("...");
        EXPECT_FALSE(level.Bob().MyGrabbableInteraction()->IsGrabbed()) << "the crate is in the way";
        EXPECT_EQ(level.Bob().LocalCoord(), (Cell{3, 2}));
        EXPECT_EQ(level.Ann().LocalCoord(), (Cell{1, 2}));
    }
    CrewLevel level{{"#######", //
                     "#Ac..S#", //
                     "#B...F#", //
                     "#######", //
                     "#lk#@##"}};
    level.Kill(level.Bob());
    level.Alert(level.Ann());
    level.Ann().UseVision();
    level.Walk(".");
    ASSERT_TRUE(level.Bob().MyGrabbableInteraction()->IsHeldBy(level.Ann().Object()));
    // The cell ahead of her is taken, so the body shares her own cell instead of marking or
    // entering that of the crate.
    EXPECT_EQ(level.Bob().LocalCoord(), level.Ann().LocalCoord()) << "she faces the crate";
}

TEST(CrewBody, NobodyWalksIntoWhatIsDraggedOrCarried) {
    const struct {
        const char* what;
        char held;
        char holder;
    } cases[] = {
        {"a body that the player drags", 'E', '@'},
        {"a body that Bob carries", 'E', 'B'},
        {"a barrel that the player drags", 'b', '@'},
    };
    for (const auto& [what, held, holder] : cases) {
        // Ann's way to her stop runs through what the player, or Bob, holds in front of them.
        const bool byPlayer = holder == '@';
        const std::string ahead = fmt::format("#R..{}..1.#", held);
        const std::string below = fmt::format("#...{}....#", holder);
        CrewLevel level{{"##########",  //
                         "#........#",  //
                         ahead.c_str(), //
                         below.c_str(), //
                         "##########",  //
                         byPlayer ? "##########" : "#@########"}};
        GridEnemy* dead = held == 'E' ? &level.Named<GridEnemy>("Crew") : nullptr;
        if (dead) {
            level.Kill(*dead);
        }
        GrabbableInteractable& thing =
            dead ? *dead->MyGrabbableInteraction() : level.Named<GrabbableInteractable>("Barrel");
        MoveableGridEntityBase& bearer = byPlayer ? static_cast<MoveableGridEntityBase&>(level.Player()) : level.Bob();
        bearer.SetCurrentDirection(Direction::UP);
        // Takes the bearer off the list of those who react to player actions, so that Bob stays
        // where he is with the body and does not set out on a plan of his own.
        level.First<ReactiveTurnSystem::ReactiveTurnManager>().OnPlayerAction.RemoveAll(&bearer);
        // Before Ann has had a look.
        thing.PerformGrab(bearer.Object(), false);
        level.Settle();
        ASSERT_TRUE(thing.IsHeldBy(bearer.Object())) << what;
        ASSERT_EQ(thing.GetGridPosition(), (Cell{4, 3})) << what;

        const auto hasArrived = [&, &what = what] {
            EXPECT_NE(level.Ann().LocalCoord(), thing.GetGridPosition()) << what;
            return level.Ann().LocalCoord() == Cell{7, 3};
        };
        EXPECT_TRUE(level.WaitUntil(hasArrived, 12)) << what;
        // As a set it drops the duplicate when the player is the bearer and stands on (4, 2)
        // itself. When Bob holds the body, the player is at (1, 0) and there are four cells.
        std::set<Cell> marked{level.Player().LocalCoord(), Cell{4, 2}, Cell{4, 3}, Cell{7, 3}};
        EXPECT_THAT(level.Occupied(), UnorderedElementsAreArray(marked)) << what;
        // Deactivating what is held takes its mark away, while the cells of the bearer and of Ann
        // stay marked.
        thing.Object().SetActive(false);
        marked.erase(Cell{4, 3});
        EXPECT_THAT(level.Occupied(), UnorderedElementsAreArray(marked)) << what;
    }
}

TEST(CrewBody, OneWhoStandsInABarrelKeepsItsCellFromTheMonsterThatTakesItAndLeavesItMarked) {
    // Ann stands in the barrel below the player: on the first stop of her round, or at her post from the start.
    const struct {
        const char* where;
        const char* row;
        const char* objects;
    } cases[] = {
        {"on a stop", "#R1..2#", R"(, {"template": "Barrel", "cell": [2, 1]})"},
        {"at her post", "#.A...#",
         R"(, {"template": "Barrel", "cell": [2, 1]}, {"template": "Destination", "cell": [2, 1]})"},
    };
    for (const auto& [where, row, objects] : cases) {
        CrewLevel level{{"#######", //
                         "#.@...#", //
                         row,       //
                         "#######"},
                        objects};
        auto& barrel = level.Named<GrabbableInteractable>("Barrel");
        // At her post the condition holds before the first turn; on her round the barrel is at the
        // first stop, one step from her start.
        ASSERT_TRUE(level.WaitUntil([&] { return level.Ann().LocalCoord() == barrel.GetGridPosition(); })) << where;
        barrel.PerformGrab(level.Player().Object(), false);
        level.Settle();
        ASSERT_TRUE(barrel.IsHeldBy(level.Player().Object())) << where;
        ASSERT_EQ(level.Ann().LocalCoord(), barrel.GetGridPosition()) << where;
        // The player holds the barrel, but Ann still stands in its cell, so the step down has to
        // fail.
        level.Walk("D");
        EXPECT_EQ(level.Player().LocalCoord(), (Cell{2, 2})) << where;
    }
    // Once Ann walks on from her stop, the barrel that the player holds still keeps its cell.
    CrewLevel level{{"#######", //
                     "#.@...#", //
                     "#R1..2#", //
                     "#######"},
                    R"(, {"template": "Barrel", "cell": [2, 1]})"};
    auto& barrel = level.Named<GrabbableInteractable>("Barrel");
    ASSERT_TRUE(level.WaitUntil([&] { return level.Ann().LocalCoord() == Cell{2, 1}; }));
    barrel.PerformGrab(level.Player().Object(), false);
    level.Settle();
    // When she leaves, her own mark goes, and it must not take the barrel's mark along.
    EXPECT_TRUE(level.WaitUntil([&] { return level.Ann().LocalCoord() != Cell{2, 1}; }));
    ASSERT_TRUE(barrel.IsHeldBy(level.Player().Object()));
    EXPECT_EQ(barrel.GetGridPosition(), (Cell{2, 1}));
    EXPECT_TRUE(level.Map().IsOccupied(Cell{2, 1}));
}

TEST(CrewBody, InItsBearersHandsItIsNotThePlayersToRelease) {
    Discovery level;
    ASSERT_TRUE(level.WaitUntilCarried());
    // The list is built before the first move, so the second cell is the one below where the body
    // was then.
    for (const Cell cell : {Cell{12, 3}, level.Body().GetGridPosition() + GridUtils::DOWN}) {
        level.Player().MoveTo(cell);
        level.Press({Control::E});
        EXPECT_TRUE(level.Body().IsHeldBy(level.Ann().Object()));
    }
}

TEST(CrewBody, AnErrandWhoseBodyIsTakenOrRemovedIsGivenUp) {
    for (const bool isRemoved : {false, true}) {
        Discovery level;
        // One turn takes her to (5, 3), underway but not yet beside the body, so the errand is cut
        // off halfway.
        level.Walk(".");
        if (isRemoved) {
            level.Bob().Object().Destroy();
        } else {
            level.Body().PerformGrab(level.Player().Object(), false);
        }
        level.Settle();
        EXPECT_TRUE(level.WaitUntil([&] { return level.Lure().IsClosed(); }, 10));
        EXPECT_EQ(level.Ann().GetGrabbedObject(), nullptr);
        // Where the body was destroyed the player holds nothing; otherwise it keeps what it has
        // grabbed.
        EXPECT_EQ(level.Player().GetGrabbedObject() == nullptr, isRemoved);
        EXPECT_EQ(level.Logged("Popped Grab Dead Ally"), 0) << "nor gone through with nothing to grab";
    }
}

TEST(CrewBody, ABearerWhoDiesLetsGo) {
    Discovery level;
    ASSERT_TRUE(level.WaitUntilCarried());
    level.Kill(level.Ann());
    EXPECT_FALSE(level.Body().IsGrabbed());
    // The dropped body has to be entered in its node again as a movable entity, and not just be
    // let go.
    EXPECT_TRUE(level.Map().GetNode(level.Body().GetGridPosition()).MovableEntity());
}

TEST(CrewBody, NoPaceOfPlayLeavesABodyInItsBearersHands) {
    for (const int framesPerTurn : {1, 4, 12}) {
        Discovery level;
        for (int turn = 0; turn < 16; ++turn) {
            // Registers turns without waiting for the crew to settle. At 1 frame a turn, new
            // actions come in while earlier ones are still being played; at 12 there is more time
            // between them. Whatever the overlap, the body has to be down after the settled turn
            // at the end.
            ReactiveTurnSystem::RegisterPlayerActions(1);
            level.Frames(framesPerTurn);
        }
        level.Settle();
        level.Walk(".");
        EXPECT_TRUE(level.Bob().GetEntityStatus()->DealtWith()) << framesPerTurn;
        EXPECT_FALSE(level.Body().IsGrabbed()) << framesPerTurn;
    }
}

} // namespace
} // namespace game
