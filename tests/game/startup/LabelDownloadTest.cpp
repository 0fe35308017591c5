// Level content fetched by label on the fake clock: the dialog chosen at
// the wall from storage and connection, the automatic downloads and their
// storage floors, the dialog download with progress over all its levels,
// failure, cancel and restart, the size a dialog is given, the level
// state check; and atlases held by the handle collector until it goes.
#include "support/LevelTestUtil.h"

#include "engine/ui/UiText.h"
#include "game/EngineAccess.h"
#include "game/startup/AddressableHandleCollector.h"
#include "game/startup/AssetManagementController.h"
#include "game/startup/DownloadDialog.h"
#include "game/ui/UIManager.h"

using namespace level_test;
using game::AssetManagementController;
using engine::PackState;
using DownloadState = game::SingleLevel::DownloadState;

namespace {

// Rooms B1 and B2 come from pack_b, C1 from pack_c; A1 ships in the build.
constexpr const char* kCatalogue = R"({
  "packs": [{"name": "pack_b", "delivery": "on-demand", "files": "packs/pack_b"},
            {"name": "pack_c", "delivery": "on-demand", "files": "packs/pack_c"}],
  "entries": [
    {"address": "Rooms/A1/Content", "type": "json", "file": "a1.json", "labels": ["Room A1"]},
    {"address": "Atlases/A1", "type": "sprite", "labels": ["Room A1"]},
    {"address": "Rooms/B1/Content", "type": "json", "file": "b1.json", "labels": ["RoomB_Room B1"], "pack": "pack_b"},
    {"address": "Rooms/B2/Content", "type": "json", "file": "b2.json", "labels": ["Room B2"], "pack": "pack_b"},
    {"address": "Rooms/C1/Content", "type": "json", "file": "c1.json", "labels": ["Room C1"], "pack": "pack_c"}]})";

// Fixture for the download tests. The platform doubles stand in for storage, connection and pack
// delivery, and the controller's dialog requests are kept as text in dialogs, so a test can check
// which dialogs were asked for and in what order.
class LabelDownloadTest : public LevelFixture {
protected:
    // The order matters: the catalogue and room files must be on disk before startEngine, and the
    // listeners must be on the UI manager before the controller is added, or its first requests
    // would be missed.
    void SetUp() override {
        LevelFixture::SetUp();
        writeContent("catalogue.json", kCatalogue);
        for (const char* f : {"a1.json", "packs/pack_b/b1.json", "packs/pack_b/b2.json", "packs/pack_c/c1.json"}) writeContent(f, "{}");
        startEngine();
        ui = add<game::UIManager>("UI");
        ui->showDialog.add([this](game::DialogIDs id) { dialogs.push_back("show " + engine::enumName(id)); });
        ui->closeDialog.add([this](game::DialogIDs id) { dialogs.push_back("close " + engine::enumName(id)); });
        controller = add<AssetManagementController>("Content");
        frames(1);
        // Drops what the first frame asked for. It is also needed because dialogs is a member that
        // outlives the TearDown and SetUp pairs some tests run inside their loops.
        dialogs.clear();
        // Back to neutral answers with plenty of storage and wifi. A test must therefore change
        // these doubles after SetUp, not before it.
        doubles.packs->downloadAnswer = {};
        doubles.packs->holdDownloads = false;
        doubles.packs->freeStorageMB = 1024;
        doubles.packs->downloadsAsked.clear();
        doubles.packs->cancelsAsked.clear();
        doubles.device->reach = platform::Reachability::LocalNetwork;
        // The two sizes differ, so a sum shows which packs were counted: 3000000 is pack_b alone,
        // 5000000 pack_c alone, 8000000 both.
        doubles.packs->packs["pack_b"] = {"pack_b", PackState::NotInstalled, 3000000, 0, "", 0};
        doubles.packs->packs["pack_c"] = {"pack_c", PackState::NotInstalled, 5000000, 0, "", 0};
        for (const char* room : {"B1", "B2", "C1"}) {
            auto level = makeLevel(room);
            level->downloadState = DownloadState::NotDownloaded;
            // The list is filled by hand in the order B1, B2, C1. Tests that ask for the next one
            // or two levels depend on that order.
            controller->onlineLevels.push_back(level);
        }
    }
    // A download dialog with its four parts and percent text.
    game::DownloadDialog* buildDialog() {
        // The index of a part is its place in this list: 0 is Offer and 2 is Failed, the number
        // the failure test expects from shownPart. The dialog starts on Offer.
        engine::GameObject* root = world().createObject("Dialog");
        auto* d = root->addComponent<game::DownloadDialog>();
        for (const char* name : {"Offer", "Progress", "Failed", "ServerError"}) d->parts.push_back(world().createObject(name, root));
        // Kept in the fixture so a test can read the progress text. It belongs to the current
        // world, so after a new SetUp it is valid only once buildDialog has run again.
        percent = world().createObject("Percent", root)->addComponent<engine::UiText>();
        d->percentProgressText = percent;
        d->EnablePart(0);
        return d;
    }
    // Names of the levels still waiting, in list order. A level that has come down leaves
    // onlineLevels, so this doubles as the check of what was fetched.
    std::vector<std::string> online() const {
        std::vector<std::string> names;
        for (const auto& l : controller->onlineLevels) names.push_back(l->levelName);
        return names;
    }

    game::UIManager* ui = nullptr;
    AssetManagementController* controller = nullptr;
    std::vector<std::string> dialogs;
    engine::UiText* percent = nullptr;
};

// One controller goes through all the cases, with the wall forced in each. 99 MB against 100 MB
// marks the storage floor, and the two force flags must win over good values: 5000 MB free still
// asks to clear space, and wifi still gives the mobile data dialog.
TEST_F(LabelDownloadTest, AtTheWallTheDialogFollowsStorageAndConnection) {
    using R = platform::Reachability;
    struct Case {
        long long freeMB;
        R reach;
        bool lowStorage, mobileData;
        const char* dialog;
    };
    for (const Case& c : {Case{99, R::LocalNetwork, false, false, "AdditionalContentClearSpaceDialog"},
                          Case{100, R::None, false, false, "AdditionalContentConnectToInternetDialog"},
                          Case{100, R::LocalNetwork, false, false, "AdditionalContentWifiDialog"},
                          Case{100, R::Carrier, false, false, "AdditionalContentMobileDataDialog"},
                          Case{100, R::LocalNetwork, false, true, "AdditionalContentMobileDataDialog"},
                          Case{5000, R::LocalNetwork, true, false, "AdditionalContentClearSpaceDialog"}}) {
        // The same controller and list serve the whole loop, so the requests of the case before
        // must go first.
        dialogs.clear();
        doubles.packs->freeStorageMB = c.freeMB;
        doubles.device->reach = c.reach;
        controller->forceWall = true;
        controller->forceLowStorage = c.lowStorage;
        controller->forceMobileData = c.mobileData;
        controller->LevelsLoaded(false);
        // The whole vector is compared, so the three closes must come before the show and no
        // second dialog may follow.
        EXPECT_EQ(dialogs, (std::vector<std::string>{"close ChooseLevel", "close MainMenu", "close GamePlayMenu",
                                                     std::string("show ") + c.dialog}))
            << c.freeMB << " MB, " << engine::enumName(c.reach);
    }
    // Reaching the wall only offers a download. No pack is asked for until the player accepts in a
    // dialog.
    EXPECT_TRUE(doubles.packs->downloadsAsked.empty());
}

// The 149 MB case would pass the 100 MB floor of the wall but is too little for the automatic wifi
// download. On mobile data 100 MB is likewise not enough, and with 1024 MB only B1 is taken.
TEST_F(LabelDownloadTest, AwayFromTheWallWifiFetchesEveryLevelAndMobileDataTheFirst) {
    struct Case {
        platform::Reachability reach;
        long long freeMB;
        std::vector<std::string> left;
    };
    using R = platform::Reachability;
    for (const Case& c : {Case{R::LocalNetwork, 1024, {}}, Case{R::LocalNetwork, 149, {"Room B1", "Room B2", "Room C1"}},
                          Case{R::Carrier, 1024, {"Room B2", "Room C1"}}, Case{R::Carrier, 100, {"Room B1", "Room B2", "Room C1"}},
                          Case{R::None, 1024, {"Room B1", "Room B2", "Room C1"}}}) {
        // A finished download changes the list and the packs, so each case gets a fresh fixture.
        // Tearing down first keeps the calls paired: one SetUp is open when the loop ends, and the
        // test framework's own TearDown closes it.
        TearDown();
        SetUp();
        doubles.device->reach = c.reach;
        doubles.packs->freeStorageMB = c.freeMB;
        controller->LevelsLoaded(true);
        // Gives the fake clock time to finish whatever was started, so a false
        // isCurrentlyDownloading below means done or never begun.
        seconds(1);
        EXPECT_FALSE(controller->isCurrentlyDownloading);
        EXPECT_EQ(online(), c.left) << engine::enumName(c.reach) << " " << c.freeMB << " MB";
    }
}

TEST_F(LabelDownloadTest, WithoutOnlineLevelsNothingHappensAndTheWallIsNotHit) {
    controller->onlineLevels.clear();
    engine::LogCapture log;
    controller->LevelsLoaded(false);
    EXPECT_TRUE(log.contains("no levels to download"));
    EXPECT_FALSE(controller->DidHitTheWall());
    // With an empty list the wall is not hit by itself, but the flag overrides that. DidHitTheWall
    // only answers: no dialog has been requested after either call.
    controller->forceWall = true;
    EXPECT_TRUE(controller->DidHitTheWall());
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(LabelDownloadTest, ADialogDownloadReportsProgressOverItsLevelsAndCompletes) {
    game::DownloadDialog* dialog = buildDialog();
    // The pack answer is spread over three frames, so there are frames in which the percent text
    // can show a value before the end.
    doubles.packs->downloadAnswer.delayFrames = 3;
    std::vector<std::string> seen;
    controller->DownloadNextLevelsFromDialog(2, dialog);
    controller->DownloadNextLevelsFromDialog(2, dialog); // ignored while the first runs
    for (int i = 0; i < 12; ++i) {
        frames(1);
        // Records a text only when it changes. Twelve frames are more than the download needs, so
        // the last entry is the final text.
        if (seen.empty() || seen.back() != percent->text) seen.push_back(percent->text);
    }
    // Two levels but one request, because the pack is the unit that is fetched. A second run
    // started by the repeated call would show up here as well.
    EXPECT_EQ(doubles.packs->downloadsAsked, (std::vector<std::string>{"pack_b"})) << "B1 and B2 share their pack";
    EXPECT_EQ(seen.back(), "100%");
    EXPECT_GE(seen.size(), 2u) << "progress before the end";
    EXPECT_EQ(online(), std::vector<std::string>{"Room C1"});
    // Success leads back to the main menu: the wifi dialog and the game menu close first, then the
    // menu is shown.
    EXPECT_EQ(dialogs, (std::vector<std::string>{"close AdditionalContentWifiDialog", "close GamePlayMenu", "show MainMenu"}));
    // The flag must drop at the end, as a dialog download is ignored while another is running.
    EXPECT_FALSE(controller->downloadFromDialogStarted);
}

// Three ways to fail with one expected outcome: the Failed part is shown and the list is
// untouched, so the player can try again.
TEST_F(LabelDownloadTest, AFailedCanceledOrStorageShortDialogDownloadShowsTheFailurePart) {
    struct Case {
        // act changes the doubles for one case. It has to run after SetUp, which would otherwise
        // overwrite the change.
        const char* name;
        std::function<void(platform::ServiceDoubles&)> act;
    };
    const Case cases[] = {
        {"failed", [](platform::ServiceDoubles& d) { d.packs->downloadAnswer.succeed = false; }},
        {"canceled", [](platform::ServiceDoubles& d) { d.packs->holdDownloads = true; }},
        {"storage", [](platform::ServiceDoubles& d) { d.packs->freeStorageMB = 99; }},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.act(doubles);
        game::DownloadDialog* dialog = buildDialog();
        controller->DownloadNextLevelsFromDialog(3, dialog);
        // Lets a refused download report its failure, while the held one is still open, so that
        // the cancel below has something to cancel.
        frames(3);
        if (doubles.packs->holdDownloads) controller->CancelDownloads();
        frames(3);
        // Part 2 is Failed in the order buildDialog adds them.
        EXPECT_EQ(dialog->shownPart(), 2) << c.name;
        EXPECT_TRUE(controller->downloadFailed) << c.name;
        EXPECT_EQ(online().size(), 3u) << c.name << ": the levels stay to download";
        // The first level had been picked for download, so its state must go back to NotDownloaded
        // or it could not be offered again.
        EXPECT_EQ(controller->onlineLevels[0]->downloadState, DownloadState::NotDownloaded) << c.name;
        EXPECT_FALSE(controller->downloadFromDialogStarted) << c.name;
    }
}

// The first request is held open and never answered. The hold is lifted just before the restart,
// so only the second request can complete.
TEST_F(LabelDownloadTest, ARestartCancelsTheRunningDownloadAndStartsItAgain) {
    doubles.packs->holdDownloads = true;
    // A download can run without a dialog to report to, so null is accepted here.
    controller->DownloadNextLevelsFromDialog(1, nullptr);
    frames(2);
    doubles.packs->holdDownloads = false;
    controller->RestartDownloads();
    frames(4);
    EXPECT_EQ(doubles.packs->cancelsAsked, std::vector<std::string>{"pack_b"});
    // One cancel between two requests for the same pack. The restart also keeps the asked number
    // of levels: with 1, only B1 leaves the list, although B2 lies in the same pack.
    EXPECT_EQ(doubles.packs->downloadsAsked, (std::vector<std::string>{"pack_b", "pack_b"}));
    EXPECT_EQ(online(), (std::vector<std::string>{"Room B2", "Room C1"})) << "B1 came down on the second try";
    // The cancel that belongs to a restart does not count as a failure.
    EXPECT_FALSE(controller->downloadFailed);
}

TEST_F(LabelDownloadTest, ADialogIsToldTheSizeOfTheNextLevelsInDecimalMegabytes) {
    engine::LogCapture log;
    game::DownloadDialog* dialog = buildDialog();
    controller->GetDownloadSizeFromDialog(3, dialog);
    // B1 and B2 share pack_b, so three levels cost 3000000 + 5000000 bytes. Divided by 1000000
    // that is the 8 in the log line; dividing by 1048576 would give about 7.6.
    EXPECT_EQ(controller->lastSize, 8000000) << "pack_b once, pack_c once";
    EXPECT_TRUE(log.contains("SetSizeOfDownload: 8"));
    // With both packs installed nothing is left to fetch. lastSize keeps the true 0, and only the
    // figure handed to the dialog becomes 20.
    doubles.packs->packs["pack_b"].state = PackState::Completed;
    doubles.packs->packs["pack_c"].state = PackState::Completed;
    controller->GetDownloadSizeFromDialog(3, dialog);
    EXPECT_EQ(controller->lastSize, 0);
    EXPECT_TRUE(log.contains("SetSizeOfDownload: 20")) << "nothing to fetch reads as 20 MB";
}

// Three starting points: B1 with the state makeLevel gives it, C1 marked Downloaded while pack_c
// is not installed, and A1 marked Downloaded with content that needs no pack. Only C1 has to be
// corrected and listed.
TEST_F(LabelDownloadTest, TheStateCheckListsMissingLevelsButNeverOnesInTheBuild) {
    controller->onlineLevels.clear();
    auto inBuild = makeLevel("B1");
    auto missing = makeLevel("C1");
    missing->downloadState = DownloadState::Downloaded;
    auto shipped = makeLevel("A1");
    shipped->downloadState = DownloadState::Downloaded;
    for (const auto& l : {inBuild, missing, shipped}) controller->CheckLevelDownloadState(l, engine::MergeMode::Union);
    // Stays InBuild even though pack_b is not installed: the check does not turn a level of the
    // build into a missing one.
    EXPECT_EQ(inBuild->downloadState, DownloadState::InBuild);
    EXPECT_EQ(missing->downloadState, DownloadState::NotDownloaded);
    EXPECT_EQ(shipped->downloadState, DownloadState::Downloaded) << "nothing to fetch: ready";
    EXPECT_EQ(online(), std::vector<std::string>{"Room C1"});
    // Checking the same level again must not add a second entry, or it would be counted twice
    // among the next levels.
    controller->CheckLevelDownloadState(missing, engine::MergeMode::Union);
    EXPECT_EQ(online().size(), 1u) << "listed once";
}

} // namespace

TEST_F(LabelDownloadTest, AtlasesLoadedOnRequestAreReleasedWithTheirCollector) {
    engine::LogCapture log;
    engine::GameObject* empty = world().createObject("EmptyCollector");
    empty->addComponent<game::AddressableHandleCollector>();
    // Destroying a collector with an empty list must pass without a release message. That also
    // keeps the log free of "Released:" for the check further down.
    world().destroyImmediate(empty);
    EXPECT_FALSE(log.contains("Released:")) << "nothing held, nothing released";

    auto* collector = add<game::AddressableHandleCollector>("Collector");
    // LoadAtlas is static, yet the address ends up in the list of the collector in the world,
    // which ties the atlas to that object's life.
    auto atlas = game::AddressableHandleCollector::LoadAtlas("Atlases/A1");
    frames(2);
    ASSERT_TRUE(atlas.succeeded()) << atlas.error();
    EXPECT_EQ(collector->handles, std::vector<std::string>{"Atlases/A1"});
    // The destruction itself triggers the release, so the log line is there at once, without
    // running a frame.
    world().destroyImmediate(collector->gameObject());
    EXPECT_TRUE(log.contains("Released: Atlases/A1"));
    // release answers false for a handle that has already been given back, so a second call shows
    // that the collector did it.
    EXPECT_FALSE(game::catalogue()->release(atlas)) << "the collector released it already";

    // An address the catalogue does not know gives a handle that has not succeeded. By now the
    // collector is gone as well.
    auto missing = game::AddressableHandleCollector::LoadAtlas("Atlases/None");
    frames(2);
    EXPECT_FALSE(missing.succeeded());
}
