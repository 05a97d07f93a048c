/*
 * Starts the built programs from a shell and judges them by what a user or a calling script would
 * see: the exit status and the printed text. Each test goes through Run, which works in the test's
 * own temporary folder, gives back the status and leaves the text in `output` until the next call
 * replaces it. Checks on `output` therefore have to follow the Run they are about. What a test
 * writes into the folder can be named by a relative path in its commands.
 */
#include <cstdio>
#include <filesystem>

#include <sys/resource.h>
#include <sys/wait.h>

#include "support/TestWorld.h"

namespace {

using testing::HasSubstr;

struct ProgramTest : testing::Test {
    ProgramTest() {
        folder.Write("Empty.json", R"({"objects": []})");
        folder.Write("Broken.json", R"({"objects": [{"nmae": "Typo"}]})");
    }

    /// Runs a shell command in the test's folder, with the built programs on the path and no display or speakers.
    int Run(const std::string& command) {
        // The parentheses make 2>&1 cover the whole command, pipes and lists included, so that
        // error messages land in the output too. The command comes after the settings and can
        // override one for itself, as the rows with SDL_VIDEODRIVER=offscreen do.
        const std::string line = fmt::format(
            "cd '{0}' && unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER && export XDG_DATA_HOME='{0}' "
            "ALSOFT_DRIVERS=null BUILD='{1}' SOURCE='{2}' PATH='{1}':\"$PATH\" && ({3}) 2>&1",
            folder.Path(), BuildFolder(), SourceFolder(), command);
        std::FILE* pipe = popen(line.c_str(), "r");
        output.clear();
        // The pipe is read to its end before pclose, which waits for the shell: a program that
        // fills a pipe nobody reads would never finish. `next` is an int to keep EOF apart from
        // the byte 255.
        for (int next = 0; (next = std::fgetc(pipe)) != EOF;) {
            output += static_cast<char>(next);
        }
        const int status = pclose(pipe);
        // A shell that was ended by a signal has no exit status; -1 equals none that a test
        // expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder folder;
    std::string output;
};

// The rows share one folder and run in order, so a script such as part.play outlives its row until
// a later one writes it anew. In the last row, od prints the eight bytes of the PNG that hold its
// width and height, high byte first: 3 * 256 + 76 = 844 and 1 * 256 + 134 = 390.
TEST_F(ProgramTest, TheExitStatusAndTheLogTellWhatWentWrong) {
    const struct {
        const char* command;
        int status;
        const char* says;
    } cases[]{
        {"stowaway --help", 0, "--debug-draw"},
        {"stowaway --seed many", 2, "--seed"},
        {"stowaway", 1, "no display"},
        {"SDL_VIDEODRIVER=offscreen stowaway --scene Broken.json", 2, "Broken.json:1"},
        {"XDG_DATA_HOME=/dev/null SDL_VIDEODRIVER=offscreen stowaway --scene Nowhere", 2,
         "no folder for the preferences"},
        {R"(printf 'wait 2\nclick ExitButton\nwait 2\njump' | playtest MainMenu)", 0, ""},
        {"playtest", 2, "SCENE"},
        {"playtest --size 0x720 Empty.json", 2, "--size"},
        {"playtest Empty.json missing.play", 2, "missing.play"},
        {"playtest Broken.json", 2, "Broken.json:1"},
        {"playtest Nowhere", 2, "Nowhere"},
        {R"(printf '# a comment\n\nwait 1 # too\nstate' | playtest Empty.json)", 0, R"("scene":"Empty")"},
        {R"(printf 'wait 1\nexpect /scene "#"' | playtest Empty.json)", 1,
         R"(line 2: expect /scene "#": found "Empty")"},
        {"echo 'expect /scenery 1' | playtest Empty.json", 1, "nothing there"},
        {"echo 'wait nan' | playtest Empty.json", 1, "expected a number"},
        {R"(printf 'wait 1\nexpect /day 2' > part.play && echo 'play part.play' | playtest Empty.json)", 1,
         "line 1: play part.play: part.play line 2: expect /day 2: found null"},
        {R"(printf 'wait 1\nexpect /day 2' > part.play && echo 'play part.play /scene "Empty"' | playtest Empty.json)",
         0, ""},
        {R"(echo 'wait 1' > part.play && echo 'play part.play /scene "Other"' | playtest Empty.json)", 1,
         R"(the state never held "Other" at /scene)"},
        {"echo 'play missing.play' | playtest Empty.json", 1, "cannot read missing.play"},
        {"echo 'play ./self.play' > self.play && playtest Empty.json self.play", 1,
         "line 1: play ./self.play: self.play plays itself"},
        {"echo 'play b.play' > a.play && printf 'wait 1\\nplay a.play' > b.play && "
         "echo 'play a.play' | playtest Empty.json",
         1, "the scripts play one another in a ring: a.play, b.play, a.play"},
        {"echo 'key W W' | playtest Empty.json", 1, "no more arguments"},
        {"echo 'jump' | playtest Empty.json", 1, R"(found "jump")"},
        {"echo 'screenshot no/folder.png' | playtest Empty.json", 1, "could not write"},
        {"echo 'screenshot a.png' | playtest --size 844x390 Empty.json && od -An -tu1 -j16 -N8 a.png | xargs", 0,
         "0 0 3 76 0 0 1 134"},
    };
    for (const auto& [command, status, says] : cases) {
        // A failed row does not stop the rows after it, so the message names the command.
        EXPECT_EQ(Run(command), status) << command << '\n' << output;
        EXPECT_THAT(output, HasSubstr(says)) << command;
    }
}

TEST_F(ProgramTest, EachStartKeepsTheDamagedPreferencesApartSaysSoAndRemovesLeftoverDrafts) {
    // Text that does not parse, a list in place of a record, and a record with a value of the
    // wrong kind. The first two files are set aside, the third is copied.
    const std::pair<const char*, const char*> damaged[] = {
        {"{", "The preferences are damaged and have been set aside as "},
        {"[30]", "The preferences are damaged and have been set aside as "},
        {R"({"Cap": "high"})", R"(are not numbers, and take their defaults; the file has been copied to )"},
    };
    for (const auto& [text, told] : damaged) {
        folder.Write("user/preferences.json", text);
        const std::string draft = folder.Write("user/LevelData/.draft-a1B2c3", "{");
        // Status 0 shows that the script still ran to its end despite the damage.
        EXPECT_EQ(Run("echo 'wait 1' | playtest --user-dir user Empty.json"), 0) << output;
        EXPECT_FALSE(std::filesystem::exists(draft));
        // Told without --verbose.
        EXPECT_THAT(output, HasSubstr(told)) << text;
    }
    // No start may overwrite what an earlier one kept. Copy 0 has the plain suffix .damaged, copy
    // 1 has .damaged.2 and copy 2 has .damaged.3, and each must hold the text of its own start.
    for (int copy = 0; copy < 3; ++copy) {
        const std::string suffix = copy == 0 ? "" : fmt::format(".{}", copy + 1);
        EXPECT_EQ(TextOfFile(folder.Path() + "/user/preferences.json.damaged" + suffix), damaged[copy].first);
    }
}

TEST_F(ProgramTest, AFileJustWithinTheSizeLimitIsReadOrRefusedInLessThanAGigabyte) {
    constexpr std::size_t Bytes = (32U << 20U) - 100;
    // Repeats the item, with commas between, until the text is at least Bytes - 1 long. The last
    // item can carry it past Bytes by almost its own length, which the 100 spare bytes have to
    // absorb: with `nested`, 240 characters long, the text ends at 33,554,431 bytes, one below 32
    // MiB. Work this out again before changing an item.
    const auto fill = [](std::string_view head, std::string_view item, std::string_view tail) {
        std::string text{head};
        while (text.size() + item.size() + 1 + tail.size() < Bytes) {
            text.append(item).append(",");
        }
        return text.append(item).append(tail);
    };
    const std::string nested = std::string(120, '[') + std::string(120, ']');
    const struct {
        std::string text;
        const char* says;
    } cases[]{
        {fill(R"({"objects": [)", "0", "]}"), "expected at most"},
        {fill("[", "[0,0,0,0,0]", "]"), "expected at most"},
        {fill("[", nested, "]"), "expected at most"},
        {fill("[", R"("a long text, beyond the short ones")", "]"), "expected a record"},
    };
    for (const auto& [text, says] : cases) {
        folder.Write("Huge.json", text);
        // Only the start of the text goes into a failure message, as the whole is about 32 MiB.
        EXPECT_EQ(Run("playtest Huge.json"), 2) << text.substr(0, 100);
        EXPECT_THAT(output, HasSubstr(says));
    }
    // Of the largest of the programs that have ended.
    rusage usage{};
    // This covers all children that the process has waited for, so programs run by earlier tests
    // in the same process count as well. Linux gives the figure in kilobytes.
    getrusage(RUSAGE_CHILDREN, &usage);
    EXPECT_LT(usage.ru_maxrss, 1'000'000) << "kilobytes";
}

TEST_F(ProgramTest, AMapWithACellOutsideItsGridIsRefusedAtThatCell) {
    folder.Write("Far.json", R"({"objects": [{"LevelMap": {"mapData": {"width": 2, "height": 1, "nodes": [
                                     {"x": 100000, "y": -7}, {"x": 1}]}}}]})");
    EXPECT_EQ(Run("playtest Far.json"), 2);
    EXPECT_THAT(output, HasSubstr("Far.json:2: /objects/0/LevelMap/mapData/nodes/0/x: expected a column from 0 to 1"));
}

// The plan is open only at its middle, (1, 1), so the cell (2, 1) is in the right-hand wall. The
// player is on the second line of the text, hence Walled.json:2.
TEST_F(ProgramTest, ASceneWhosePlayerStandsInAWallIsRefusedByName) {
    folder.Write("Walled.json", R"({"plan": ["###", "#.#", "###"], "objects": ["Grid", "Managers",
                                        {"template": "Player", "cell": [2, 1]}]})");
    EXPECT_EQ(Run("playtest Walled.json"), 2);
    EXPECT_THAT(output, HasSubstr(R"(Walled.json:2: "Player" stands on a wall at (2, 1))"));
}

// Run takes DISPLAY away, and xvfb-run supplies a virtual X server of its own; -a lets it find a
// free server number, so that runs side by side do not collide.
TEST_F(ProgramTest, RealKeysAndClicksReachARealWindow) {
    EXPECT_EQ(Run("xvfb-run -a -s '-screen 0 1280x720x24' \"$SOURCE/tests/programs/work-the-window\""), 0) << output;
}

// The first three lines of the script have to pass for the fourth to be the one reported. The dots
// around "5, 1" in the pattern stand for the parentheses, which would otherwise form a group.
TEST_F(ProgramTest, GotoGoesAroundCratesAndTrapsAndSaysWhenItCannot) {
    folder.Write("walk.play", R"(goto 5 1
                                 expect /actions 12
                                 expect /player/stunned 0
                                 goto 11 1)");
    EXPECT_EQ(Run("playtest \"$SOURCE/tests/fixtures/scenes/Sandbox.json\" walk.play"), 1);
    EXPECT_THAT(output, testing::ContainsRegex("line 4: .*there is no way there; the player is on .5, 1."));
}

TEST_F(ProgramTest, AStationThatFailsToLoadLeavesTheTutorialPlayable) {
    folder.Write("airlock.play", R"(goto 1 9
                                    key Left
                                    settle
                                    expect /scene "GameScene"
                                    click PauseButton
                                    expect /ui "Paused"
                                    click ResumeButton
                                    key Right
                                    settle
                                    expect /player/cell [1, 9])");
    // The program runs from a copy, so that a scene can be broken without touching the build. cp
    // -L copies what links point to; a kept link would let the echo write through to the original
    // AlphaLevel.json.
    EXPECT_EQ(Run(R"(mkdir game && cp "$BUILD/playtest" game && cp -rL "$BUILD/assets" "$BUILD/fonts" game &&
                     echo '{"objects": [' >game/assets/scenes/AlphaLevel.json && game/playtest GameScene airlock.play)"),
              0)
        << output;
    // One line in all: the failed load is reported once, and nothing else is printed.
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    EXPECT_THAT(output, HasSubstr("AlphaLevel.json:1"));
}

TEST_F(ProgramTest, TheMonkeyPlaysTheSameWayForTheSameSeed) {
    // Returns a copy of the output, so `first` stays as it was when the next Run clears the
    // member.
    const auto play = [this](int seed) {
        EXPECT_EQ(Run(fmt::format(
                      R"(printf 'monkey 300\nstate' | playtest --seed {} "$SOURCE/tests/fixtures/scenes/Sandbox.json")",
                      seed)),
                  0)
            << output;
        return output;
    };
    const std::string first = play(1);
    EXPECT_THAT(first, testing::Not(HasSubstr("error: ")));
    EXPECT_EQ(play(1), first);
    // Without this, a monkey that ignored its seed would pass as well.
    EXPECT_NE(play(2), first);
}

// The script installs, moves the result and checks that no symbolic links are in it. It then
// starts the game in the background and waits for two log lines, or for the game to end early,
// which kill -0 notices. The status of `wait` becomes that of the script, so the game has to exit
// with 0 after the signal. The trap prints the log however the script ends, which gives the check
// for errors something to read.
TEST_F(ProgramTest, AnInstalledGameRunsWhereverItIsMoved) {
    // The line after the seed's comes from the menu, and only by then does the signal close the game in good order.
    EXPECT_EQ(Run(R"sh(set -e; cmake --install "$BUILD" --prefix here >/dev/null; mv here there
                       test -z "$(find there -type l)"; touch log; trap 'cat log' EXIT
                       SDL_VIDEODRIVER=offscreen there/bin/stowaway --verbose 2>log &
                       while kill -0 $! && test "$(wc -l <log)" -lt 2; do sleep 0.1; done
                       kill $!; wait $!)sh"),
              0)
        << output;
    EXPECT_THAT(output, testing::Not(HasSubstr("error: ")));

    // It does not fall back on the source tree or the build tree, which are still there.
    for (const char* lost : {"fonts", "project.json"}) {
        // Should the game start after all, timeout ends it after a minute with status 124, so the
        // test fails rather than hangs.
        EXPECT_EQ(Run(fmt::format("rm -r there/share/stowaway/{} && "
                                  "SDL_VIDEODRIVER=offscreen timeout 60 there/bin/stowaway",
                                  lost)),
                  2)
            << lost;
    }
}

} // namespace
