/*
 * Runs the playtest tool's invariants over a small crowded room and breaks them by hand. A Crowd
 * starts a session from a scene file, settles it and stuns Bob, after which tests grab, release,
 * move or clear marks and call Check(). The same Invariants object serves the whole life of a
 * Crowd, so what an earlier check saw can bear on a later one.
 */
#include "Invariants.h"
#include "Session.h"
#include "Settle.h"
#include "game/crew/GridEnemy.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/GrabbableInteractable.h"
#include "game/turns/EntityStatus.h"
#include "support/TestWorld.h"

namespace playtest {
namespace {

using game::GrabbableInteractable;
using game::GridEnemy;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Bob stands in the second barrel, stunned for the length of a test.
constexpr const char* Scene = R"({
    "plan": [
        "#######",
        "#b@.t.#",
        "#.c.B.#",
        "#######"
    ],
    "objects": [
        {"template": "Grid", "LevelMap": {"mapData": {"walls": "#"}}},
        "Managers",
        "CameraRig",
        {"name": "Station", "fill": {"#": "Wall", ".@bctB": "Floor"}},
        {"name": "Things", "fill": {
            "@": "Player", "b": "Barrel", "c": "Crate", "t": "Terminal", "B": {"template": "Crew", "name": "Bob"}
        }},
        {"template": "Barrel", "name": "Tub", "cell": [4, 1]}
    ]
})";

/// The scene above in a session of the tool, with the monkey's invariants.
struct Crowd {
    // The scene comes to rest first; the stun then keeps Bob in the tub while later settling
    // passes time.
    Crowd() {
        Settle(session);
        Bob().GetEntityStatus()->Stun(100);
    }

    SessionOptions Options() const {
        SessionOptions options;
        options.scene = folder.Write("Crowd.json", Scene);
        options.userFolder = folder.Path();
        return options;
    }

    static GrabbableInteractable& Barrel() { return TestWorld::Named<GrabbableInteractable>("Barrel"); }
    static GrabbableInteractable& Tub() { return TestWorld::Named<GrabbableInteractable>("Tub"); }
    static GridEnemy& Bob() { return TestWorld::Named<GridEnemy>("Bob"); }

    /// Has the player take it, or let go of it, and waits for that to be over.
    void Grab(GrabbableInteractable& barrel) {
        barrel.PerformGrab(TestWorld::Named("Player"), false);
        Settle(session);
        ASSERT_TRUE(barrel.IsHeldBy(TestWorld::Named("Player")));
    }
    void Release(GrabbableInteractable& barrel) {
        barrel.PerformRelease(false);
        Settle(session);
        ASSERT_FALSE(barrel.IsGrabbed());
    }
    void Check() { invariants.Check(session); }

    // The folder has to stand before the session, whose initialiser calls Options() and writes the
    // scene into it; it is also destroyed after the session.
    TemporaryFolder folder;
    Session session{Options()};
    Invariants invariants;
};

TEST(Monkey, FindsACellThatLostTheMarkOfWhoeverOrWhateverIsOnIt) {
    // Cells count from the bottom left, so the player in the plan's second line is at (2, 2). Bob
    // and the tub share (4, 1), and there the living character is the one reported.
    const struct {
        const char* what;
        engine::Cell cell;
        bool held;
        const char* breach;
    } cases[]{
        {"the player", {2, 2}, false, "a living character's cell is not occupied on (2, 2)"},
        {"a crew member in a barrel", {4, 1}, false, "a living character's cell is not occupied on (4, 1)"},
        {"a barrel", {1, 2}, false, "the cell of what marks one is not occupied on (1, 2)"},
        {"a held barrel", {1, 2}, true, "the cell of what marks one is not occupied on (1, 2)"},
        {"a crate", {2, 1}, false, "the cell of what marks one is not occupied on (2, 1)"},
        {"a terminal", {4, 2}, false, "the cell of what marks one is not occupied on (4, 2)"},
    };
    for (const auto& [what, cell, held, breach] : cases) {
        // Each case gets a new Crowd, since the last one is left with a missing mark.
        Crowd crowd;
        if (held) {
            crowd.Grab(Crowd::Barrel());
        }
        // Passing once first ties the failure to the mark cleared next.
        EXPECT_NO_THROW(crowd.Check()) << what;
        TestWorld::First<game::LevelMap>().SetOccupied(cell, false);
        EXPECT_THAT([&] { crowd.Check(); }, ThrowsMessage<Failure>(HasSubstr(breach))) << what;
    }
}

TEST(Monkey, LetsTheOneWhoStoodInWhatThePlayerTakesStayButNobodyComeIn) {
    // Bob stood in the tub before the player let go of the barrel and took the tub, all between two checks.
    Crowd crowd;
    crowd.Grab(Crowd::Barrel());
    crowd.Check();
    crowd.Release(Crowd::Barrel());
    crowd.Grab(Crowd::Tub());
    EXPECT_NO_THROW(crowd.Check());
    crowd.Release(Crowd::Tub());
    crowd.Grab(Crowd::Barrel());
    // This check sees the barrel held with nobody inside, so Bob's arrival after it counts as
    // coming in. MoveTo() takes him to (1, 2) although he is stunned, and the barrel is still
    // there while it is held.
    crowd.Check();
    Crowd::Bob().MoveTo(Crowd::Barrel().GetGridPosition());
    EXPECT_THAT([&] { crowd.Check(); },
                ThrowsMessage<Failure>(HasSubstr("somebody is inside what the player holds on (1, 2)")));
}

} // namespace
} // namespace playtest
