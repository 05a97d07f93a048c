/*
 * Checks that settings and user files outlast a run, survive damaged or half-written data, and
 * leave a usable message when they cannot be stored. Most tests prepare a temporary folder, start
 * an engine on it and then read back either the preferences or the files on disk. Reading happens
 * when the engine starts and saving at the latest when it ends, so the scope of the engine object
 * decides what is on disk at each check. Preferences::Get() and UserFolder::Get() refer to the
 * running engine, so two runs have to follow one another.
 */
#include <csignal>
#include <filesystem>

#include <sys/resource.h>

#include "engine/core/Data.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UserFolder.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// The folder is borrowed by path alone, so the caller declares it before the engine. It then
// outlives the engine, whose end may still write there.
Engine EngineWith(const TemporaryFolder& userFolder) {
    return Engine{{.assetFolders = {BuildFolder() + "/assets", BuildFolder()}, .userFolder = userFolder.Path()}};
}

TEST(Preferences, LastFromOneRunToTheNextWithoutBeingSaved) {
    const TemporaryFolder folder;
    {
        // The inner scope ends this engine before the second one starts. Nothing calls Save(), so
        // the values can reach the second run only through what the engine writes as it ends.
        const Engine first = EngineWith(folder);
        Preferences::Get().SetFloat("Volume", 0.8f);
        Preferences::Get().SetInt("Cap", -1);
        // JSON has no notation for NaN. The entry must not spoil the file for its neighbours, and
        // it reads as absent in the next run, where GetInt falls back to 7.
        Preferences::Get().SetFloat("Nonsense", std::numeric_limits<float>::quiet_NaN());
    }
    const Engine second = EngineWith(folder);
    EXPECT_EQ(Preferences::Get().GetFloat("Volume"), 0.8f);
    EXPECT_EQ(Preferences::Get().GetInt("Cap", 60), -1);
    EXPECT_EQ(Preferences::Get().GetInt("Nonsense", 7), 7);
}

TEST(Preferences, ADamagedFileIsSetAside) {
    // Three kinds of damage: text cut off in the middle, valid JSON that is a list instead of a
    // record, and an empty file. In the first one "Cap" stands complete before the cut, yet
    // nothing is salvaged from it.
    for (const char* text : {R"({"Cap": 30, "Vol)", "[30]", ""}) {
        const TemporaryFolder folder;
        const std::string file = folder.Write("preferences.json", text);
        const Engine engine = EngineWith(folder);
        EXPECT_FALSE(Preferences::Get().Has("Cap")) << text;
        EXPECT_TRUE(std::filesystem::exists(file + ".damaged")) << text;
    }
}

TEST(Preferences, EachDamagedFileSetAsideIsKept) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/preferences.json";
    const char* const damaged[] = {"{", "[30]", "{\"Cap\": }"};
    for (const char* text : damaged) {
        folder.Write("preferences.json", text);
        // Starting sets the bad file aside, and the engine ends with each round. As no preference
        // is set, its end writes no new file, which is why the plain name is free after the loop.
        const Engine engine = EngineWith(folder);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(TextOfFile(file + ".damaged"), damaged[0]);
    // Numbering starts at 2, since the first copy carries no number. An earlier copy is not
    // overwritten by a later one.
    EXPECT_EQ(TextOfFile(file + ".damaged.2"), damaged[1]);
    EXPECT_EQ(TextOfFile(file + ".damaged.3"), damaged[2]);
}

TEST(Preferences, OneBadValueCountsAsAbsentAndSpoilsNoOther) {
    const TemporaryFolder folder;
    folder.Write("preferences.json", R"({"Cap": 30, "Volume": "loud", "Half": 0.5})");
    const Engine engine = EngineWith(folder);
    const Preferences& stored = Preferences::Get();
    // The upper bound belongs to the range: 30 is accepted for 0 to 30. The same entry is absent
    // for 0.0 to 1.0, and 0.5 is absent as an integer instead of being rounded.
    EXPECT_EQ(stored.FindInt("Cap", 0, 30), 30);
    EXPECT_EQ(stored.FindFloat("Cap", 0.0f, 1.0f), std::nullopt);
    EXPECT_EQ(stored.FindFloat("Volume", 0.0f, 1.0f), std::nullopt);
    EXPECT_EQ(stored.FindInt("Half", 0, 1), std::nullopt);
}

TEST(Preferences, EntriesThatAreNotNumbersAreToldAndKeptInACopySetAsideOnce) {
    const TemporaryFolder folder;
    const std::string text =
        R"({"Cap": 30, "MasterVolume": "0.2", "MusicVolume": true, "Window": {"Width": 800}, "MyNote": "keep me"})";
    const std::string file = folder.Write("preferences.json", text);
    const Tracked listener;
    std::vector<std::string> errors;
    Log::OnLine.Add(&listener, [&](Severity severity, std::string_view line) {
        if (severity == Severity::Error) {
            errors.emplace_back(line);
        }
    });
    // The first run copies the file, reports it and leaves a mended one behind. The second run
    // then finds nothing to complain about, so one copy and one error remain after both.
    for (int run = 0; run < 2; ++run) {
        const Engine engine = EngineWith(folder);
        EXPECT_EQ(Preferences::Get().FindInt("Cap", 0, 30), 30) << run;
        for (const char* key : {"MasterVolume", "MusicVolume", "Window", "MyNote"}) {
            EXPECT_FALSE(Preferences::Get().Has(key)) << key;
        }
    }
    EXPECT_EQ(TextOfFile(file + ".damaged"), text);
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged.2")) << "the file was not mended after the first run";
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0], testing::HasSubstr(file + ".damaged"));
    for (const char* told :
         {R"(/MasterVolume: expected a number, found "0.2")", "/MusicVolume: expected a number, found true",
          "/Window: expected a number, found a record", R"(/MyNote: expected a number, found "keep me")"}) {
        EXPECT_THAT(errors[0], testing::HasSubstr(told));
    }
}

TEST(Preferences, AnUnwritableFolderIsAnErrorInTheLog) {
    TestWorld world;
    // A directory now bears the name of the preferences file, and as it is not empty, no file can
    // take its place.
    const std::string obstacle = world.UserFolder().Write("preferences.json/obstacle", "");
    Preferences::Get().SetInt("Cap", 30);
    Preferences::Get().Save();
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("could not be saved")));
    // Clears the way again before the world ends, as an ending engine saves once more.
    std::filesystem::remove_all(std::filesystem::path{obstacle}.parent_path());
}

TEST(Preferences, WithoutAFolderTheErrorSaysSoInsteadOfNamingAnEmptyPath) {
    const Tracked listener;
    std::vector<std::string> errors;
    Log::OnLine.Add(&listener, [&](Severity severity, std::string_view line) {
        if (severity == Severity::Error) {
            errors.emplace_back(line);
        }
    });
    {
        const Engine engine{{.assetFolders = {BuildFolder() + "/assets", BuildFolder()}, .userFolder = ""}};
        Preferences::Get().SetInt("Cap", 30);
    }
    // Checked after the inner scope, because the error arises from the save at the engine's end.
    EXPECT_THAT(errors, testing::ElementsAre("The preferences could not be saved, as there is no folder for them."));
}

TEST(UserFolder, AWriteThatFailsHalfwayLeavesTheOldFileAndNothingElse) {
    const TestWorld world;
    const UserFolder& folder = UserFolder::Get();
    ASSERT_FALSE(folder.Write("Saves/One.json", "1"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers only the soft limit. The hard limit stays as it was, so that the process may raise
    // the soft one again afterwards.
    const rlimit tight{100, usual.rlim_max};
    // Exceeding the limit would otherwise kill the process by signal. With the signal ignored, the
    // write returns an error after 100 of the 1000 bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::error_code error = folder.Write("Saves/One.json", std::string(1000, '2'));
    // Restored before the first check, as the limit holds for whatever file the process writes,
    // its own test output included.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(error);
    EXPECT_EQ(Data::ReadFile(folder.PathOf("Saves/One.json"))->Int(), 1);
    // Counts the entries of the folder: One.json alone, with no draft beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.PathOf("Saves")}, {}), 1);
}

TEST(UserFolder, DraftsThatAKillLeftBehindAreRemovedAtTheNextStart) {
    const TemporaryFolder folder;
    const std::string drafts[] = {folder.Write(".draft-a1B2c3", "{"), folder.Write("LevelData/.draft-Zz9Yy8", "{")};
    // The prefix alone does not mark a draft. Those removed have six letters or digits after it,
    // while "notes.txt" has nine characters and a dot.
    const std::string kept[] = {folder.Write(".draft-notes.txt", "mine"), folder.Write("LevelData/Hangar.json", "{}")};
    const Engine engine = EngineWith(folder);
    for (const std::string& draft : drafts) {
        EXPECT_FALSE(std::filesystem::exists(draft)) << draft;
    }
    for (const std::string& file : kept) {
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
}

} // namespace
} // namespace engine
