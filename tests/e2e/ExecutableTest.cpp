// The real executables, run as a player or a developer would.
#include "ProcessRunner.h"
#include "engine/render/PngIO.h"
#include "support/ReadOnlyFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include <sys/resource.h>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kTool = DESKBOUND_TOOL_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

constexpr int kExitSavesFailed = 3;

bool anyMovedAside(const std::filesystem::path& dir) {
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().filename().string().rfind("settings.sqlite.corrupt-", 0) == 0) return true;
    }
    return false;
}

} // namespace

TEST(ExecutableTest, HeadlessRunOnFreshDataFolderExitsCleanly) {
    TempDir data;
    ProcessResult r = runProcess(kGame, {"--headless", "--frames", "60", "--data", data.path(), "--content", kContent});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("started with scene Start"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(data / "settings.sqlite"));
}

TEST(ExecutableTest, BadArgumentsAndMissingContentFail) {
    TempDir data;
    EXPECT_EQ(runProcess(kGame, {"--frames", "many"}).exitCode, 2);
    for (const char* fps : {"nan", "inf", "-1", "1e-300"}) {
        ProcessResult bad = runProcess(kGame, {"--headless", "--frames", "1", "--fps", fps, "--data", data.path()});
        EXPECT_EQ(bad.exitCode, 2) << fps << ": " << bad.output;
        EXPECT_NE(bad.output.find("--fps"), std::string::npos) << "the message names the option: " << bad.output;
    }
    ProcessResult r = runProcess(kGame, {"--headless", "--frames", "1", "--data", data.path(), "--content", data.path()});
    EXPECT_EQ(r.exitCode, 1) << r.output;
}

TEST(ExecutableTest, ToolEditsTheSettingsTheGameKeeps) {
    TempDir data;
    ASSERT_EQ(runProcess(kGame, {"--headless", "--frames", "1", "--data", data.path(), "--content", kContent}).exitCode, 0);
    EXPECT_EQ(runProcess(kTool, {"settings", "set", "CurrentLanguage", "English", "--data", data.path()}).exitCode, 0);
    EXPECT_EQ(runProcess(kTool, {"settings", "set", "MusicOn", "1", "--type", "int", "--data", data.path()}).exitCode, 0);
    // The game keeps them across a run.
    ASSERT_EQ(runProcess(kGame, {"--headless", "--frames", "5", "--data", data.path(), "--content", kContent}).exitCode, 0);
    ProcessResult get = runProcess(kTool, {"settings", "get", "CurrentLanguage", "--data", data.path()});
    EXPECT_EQ(get.exitCode, 0);
    EXPECT_EQ(get.output, "English\n");
    ProcessResult list = runProcess(kTool, {"settings", "list", "--data", data.path()});
    EXPECT_NE(list.output.find("MusicOn\tint\t1"), std::string::npos) << list.output;
    EXPECT_EQ(runProcess(kTool, {"settings", "delete", "MusicOn", "--data", data.path()}).exitCode, 0);
    EXPECT_EQ(runProcess(kTool, {"settings", "get", "MusicOn", "--data", data.path()}).exitCode, 1);
}

TEST(ExecutableTest, ContentCheckPassesOnTheShippedContentAndFailsOnBadContent) {
    ProcessResult good = runProcess(kTool, {"content", "check", "--content", kContent});
    EXPECT_EQ(good.exitCode, 0) << good.output;

    TempDir bad;
    std::filesystem::create_directories(std::filesystem::path(bad.path()) / "scenes");
    {
        std::FILE* f = std::fopen((bad / "catalogue.json").c_str(), "w");
        std::fputs(R"({"entries": [{"address": "Broken", "file": "scenes/Broken.json", "type": "scene"}]})", f);
        std::fclose(f);
        f = std::fopen((bad / "scenes/Broken.json").c_str(), "w");
        std::fputs(R"({"objects": [{"name": "A", "components": [{"type": "NoSuchType"}]}]})", f);
        std::fclose(f);
    }
    ProcessResult r = runProcess(kTool, {"content", "check", "--content", bad.path()});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("NoSuchType"), std::string::npos) << r.output;
}

TEST(ExecutableTest, HeadlessScreenshotShowsTheStartScene) {
    TempDir data;
    std::string shot = (data / "start.png").string();
    // Two seconds: Room A1 has loaded behind the lifted loading panel.
    ProcessResult r = runProcess(kGame, {"--headless", "--frames", "120", "--data", data.path(), "--content", kContent,
                                         "--screenshot", shot});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto image = engine::PngIO::read(shot);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width(), 1920);
    EXPECT_EQ(image->height(), 1080);
    // Room A1's placeholder door (world x -5..-3, y -2.5..1.5) over the background.
    engine::Rgba8 door = image->pixel(520, 700), background = image->pixel(100, 900);
    EXPECT_FALSE(door.r == background.r && door.g == background.g && door.b == background.b);
}

TEST(ExecutableTest, ToolKeepsAStoreItCannotOpenUnderADescriptorLimit) {
    TempDir data;
    ASSERT_EQ(runProcess(kTool, {"settings", "set", "k", "v", "--data", data.path()}).exitCode, 0);
    ProcessResult limited = runProcess(kTool, {"settings", "get", "k", "--data", data.path()}, [] {
        const rlimit five{5, 5};
        return setrlimit(RLIMIT_NOFILE, &five) == 0 ? std::string() : std::string("setrlimit failed");
    });
    // It reads the value read-only, or says it could not read the store.
    EXPECT_TRUE(limited.exitCode == 1 || (limited.exitCode == 0 && limited.output.find("v\n") != std::string::npos))
        << limited.exitCode << ": " << limited.output;
    ProcessResult get = runProcess(kTool, {"settings", "get", "k", "--data", data.path()});
    EXPECT_EQ(get.exitCode, 0) << get.output;
    EXPECT_EQ(get.output, "v\n");
    EXPECT_FALSE(anyMovedAside(data.path()));
}

struct UndurableFolder {
    const char* name;
    ChildSetup (*setup)(const TempDir& top, const std::filesystem::path& data);
};

TEST(ExecutableTest, HeadlessRunWhoseSavesAreNotDurableEndsWithItsOwnStatus) {
    const UndurableFolder cases[] = {
        {"a read-only data folder",
         [](const TempDir& top, const std::filesystem::path& data) -> ChildSetup {
             return [&top, data] { return test_support::makeFolderReadOnly(data, top.path()); };
         }},
        {"a folder where the store should be",
         [](const TempDir&, const std::filesystem::path& data) -> ChildSetup {
             std::filesystem::create_directory(data / "settings.sqlite");
             return {};
         }},
    };
    for (const UndurableFolder& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir top;
        const std::filesystem::path data = top / "data";
        std::filesystem::create_directories(data);
        ChildSetup setup = c.setup(top, data);
        ProcessResult r = runProcess(kGame, {"--headless", "--frames", "30", "--data", data.string(), "--content", kContent},
                                     setup);
        test_support::restoreWritable(data);
        if (r.exitCode == test_support::kChildCannotSetUp) {
            std::printf("skipped %s: cannot make a folder read-only here: %s\n", c.name, r.output.c_str());
            continue;
        }
        EXPECT_EQ(r.exitCode, kExitSavesFailed) << r.output;
        EXPECT_NE(r.output.find("settings save(s) failed (last: "), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("progress is not durable"), std::string::npos) << r.output;
    }
}
