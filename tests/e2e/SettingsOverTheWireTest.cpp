// The settings, rating and save-slot screens over the test protocol: music
// switched off in the room's settings is stored and still off after a
// restart, and each screen opens on the bus, shows its content and is
// captured (DESKBOUND_SCREENSHOT_DIR, when set, receives the pictures).
#include "WireOnboarding.h"
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using e2e::errorCodeOf;

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";
const fs::path kRecords = fs::path(DESKBOUND_TESTDATA_DIR) / "nrbf";

// One headless game on the data folder `data`, with a driver connected to it. `client` stays null
// when no test server port comes up, so each test asserts `run.client` before using it.
struct GameRun {
    explicit GameRun(const std::string& data)
        : game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data, "--content", kContent}) {
        const int port = game.waitForTestServerPort(60);
        EXPECT_GT(port, 0);
        // A constructor cannot use gtest's fatal ASSERT macros, since they return a value, so the
        // failure is recorded above and `client` is left null.
        if (port <= 0) return;
        client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        client->WaitForObject("drawer", 20000); // Room A1 is in
        e2e::passOnboarding(*client);
        // "1" means the adapter was newly registered by this call. It comes before `open` and
        // `close`, which both call TestGameAdapter.
        EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
        client->Wait(1500); // the loading panel lifts
    }
    // Drops the connection before ending the process and returns its exit code, 0 for a clean end.
    // `client` is null afterwards, so `open` and `close` must not follow.
    int stop() {
        client.reset();
        return game.stop();
    }
    void open(const std::string& dialog) { client->CallMethod("TestGameAdapter", "OpenDialog", {dialog}); }
    void close(const std::string& dialog) { client->CallMethod("TestGameAdapter", "CloseDialog", {dialog}); }

    // Declared before `client`, so that a run left without `stop()` still destroys the connection
    // first and the process after it.
    GameProcess game;
    std::unique_ptr<driver::CorvaneTestClient> client;
};

// Music off through the room's settings, opened by `openSettings`; then the
// stored key is gone, and after a restart it is still gone and the full
// settings show music off.
void musicOffSurvivesARestart(const std::function<void(GameRun&)>& openSettings) {
    // Outlives both runs: the second game starts on what the first one stored. The inner block
    // ends the first run before that.
    TempDir data;
    {
        GameRun run(data.path());
        ASSERT_TRUE(run.client);
        EXPECT_EQ(run.client->GetPlayerPref("MusicOn"), "sss") << "a first start stores music on";
        openSettings(run);
        // A GTEST_SKIP inside `openSettings` returns only from that callback, so the skip has to
        // be noticed here or the steps below would run with no settings open.
        if (::testing::Test::IsSkipped()) return;
        ASSERT_NO_THROW(run.client->WaitForObject("SettingsMusicToggle", 4000));
        // The tap flips the switch, so music must be seen on first; otherwise the tap would turn
        // it on.
        ASSERT_NO_THROW(run.client->AssertVisible("SettingsMusicOn"));
        run.client->Tap("SettingsMusicToggle");
        run.client->Wait(300);
        EXPECT_NO_THROW(run.client->AssertVisible("SettingsMusicOff"));
        // Off is stored as a missing key, so reading it has to fail. Were the key still there,
        // `errorCodeOf` would give "<no error>" and the check would fail.
        EXPECT_EQ(errorCodeOf([&] { run.client->GetPlayerPref("MusicOn"); }), "KEY_NOT_FOUND");
        EXPECT_EQ(run.client->GetPlayerPref("SoundOn"), "sss") << "sound stays on";
        EXPECT_EQ(run.stop(), 0);
    }
    GameRun again(data.path());
    ASSERT_TRUE(again.client);
    // Read before any settings screen opens, so it is the stored state that counts. It also shows
    // that a later start does not put back the key which a first start writes.
    EXPECT_EQ(errorCodeOf([&] { again.client->GetPlayerPref("MusicOn"); }), "KEY_NOT_FOUND");
    again.open("MainSettings");
    ASSERT_NO_THROW(again.client->WaitForObject("SettingsMusicOff", 4000)) << "the settings show music off after the restart";
    EXPECT_NO_THROW(again.client->AssertNotVisible("SettingsMusicOn"));
    EXPECT_NO_THROW(again.client->AssertVisible("SettingsSoundOn"));
    EXPECT_EQ(again.stop(), 0);
}

TEST(SettingsOverTheWire, MusicTurnedOffInTheRoomsSettingsIsStoredAndStillOffAfterARestart) {
    musicOffSurvivesARestart([](GameRun& run) { run.open("SettingsDialog"); });
}

TEST(SettingsOverTheWire, TheHudsSettingsButtonOpensTheRoomsSettings) {
    musicOffSurvivesARestart([](GameRun& run) {
        // "<no error>" is what `errorCodeOf` gives when nothing is thrown; any error while waiting
        // for the button skips the test.
        if (errorCodeOf([&] { run.client->WaitForObject("HudSettingsButton", 3000); }) != "<no error>")
            GTEST_SKIP() << "this build's HUD has no HudSettingsButton yet";
        run.client->Tap("HudSettingsButton");
    });
}

// Each screen opens and shows; its picture goes to the data folder.
TEST(SettingsOverTheWire, EachScreenOpensShowsItsContentAndIsCaptured) {
    TempDir data;
    // The saves are in place before the game starts. Slots 0 and 2 and the autosave get a file and
    // slot 1 gets none, which is why the save-slots row expects SaveSlot1 to be hidden.
    fs::copy_file(kRecords / "midgame.dat", fs::path(data.path()) / "playerInfo0.dat");
    fs::copy_file(kRecords / "midgame.dat", fs::path(data.path()) / "playerInfoAutoSave.dat");
    fs::copy_file(kRecords / "empty.dat", fs::path(data.path()) / "playerInfo2.dat");
    GameRun run(data.path());
    ASSERT_TRUE(run.client);
    struct Screen {
        const char* dialog;
        const char* shows;
        const char* picture;
        const char* language;
        const char* hidden = nullptr;
    };
    const Screen screens[] = {
        {"MainSettings", "SettingsMusicToggle", "settings-main", "English"},
        {"MainSettings", "SettingsMusicToggle", "settings-main-german", "German"},
        {"MainSettings", "SettingsMusicToggle", "settings-main-arabic", "Arabic"},
        {"SettingsDialog", "SettingsQuitButton", "settings-in-room", "English"},
        {"SettingsDialog", "SettingsQuitButton", "settings-in-room-japanese", "Japanese"},
        {"Rate1Dialog", "RateStar5", "rate-stars", "English"},
        {"Rate2Dialog", "RateSendButton", "rate-feedback", "English"},
        {"Rate2Dialog", "RateSendButton", "rate-feedback-russian", "Russian"},
        {"Rate3Dialog", "RateThanksOkButton", "rate-thanks", "English"},
        {"SaveLoadDialog", "SaveSlot0", "save-slots", "English", "SaveSlot1"},
        {"ReplaceProgressDialog", "ReplaceProgressYesButton", "save-replace", "English"},
    };
    // The language the game is taken to start in. SetLanguage is called only where a row differs
    // from the one before: the first row makes no call, the second switches to German, and the
    // fourth switches from Arabic back to English.
    std::string language = "English";
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.picture);
        if (language != s.language) {
            EXPECT_EQ(run.client->CallMethod("TestGameAdapter", "SetLanguage", {s.language}), "true");
            language = s.language;
            run.client->Wait(1500);
        }
        run.open(s.dialog);
        ASSERT_NO_THROW(run.client->WaitForObject(s.shows, 4000));
        run.client->Wait(500);
        if (s.hidden) {
            EXPECT_NO_THROW(run.client->AssertNotVisible(s.hidden));
        }
        EXPECT_EQ(run.client->CallMethod("TestGameAdapter", "TakeScreenshot", {std::string("ui/") + s.picture + ".png"}), "true");
        run.client->Wait(300);
        // Closed before the next row, since neighbouring rows open the same dialog: a MainSettings
        // left open would satisfy the next wait for SettingsMusicToggle at once.
        run.close(s.dialog);
    }
    // The pictures are looked for only after the game has ended, so none is still being written.
    EXPECT_EQ(run.stop(), 0);

    const fs::path shots = fs::path(data.path()) / "screenshots" / "ui";
    const char* copyTo = std::getenv("DESKBOUND_SCREENSHOT_DIR");
    for (const Screen& s : screens) {
        const fs::path shot = shots / (std::string(s.picture) + ".png");
        EXPECT_TRUE(fs::exists(shot)) << shot;
        // A missing picture has already failed the check above; skipping its copy lets the
        // remaining ones still be checked and copied, as `copy_file` would throw.
        if (copyTo && fs::exists(shot)) fs::copy_file(shot, fs::path(copyTo) / shot.filename(), fs::copy_options::overwrite_existing);
    }
}

} // namespace
