// The level packs and the download wall on the fake clock: the pack layout
// of the shipped manifest, sorting by the level order, the wall test, the
// ask rules, the panels the wall picks from the pack states and errors, its
// automatic progress, its own download with the 20 s stall restart, and the
// download dialogs, a failed pack reported as failed; the loading panel's
// and the main menu's offer, and the pack states' log lines.
#include "support/LevelTestUtil.h"

#include "engine/content/PackManifest.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/startup/AskDownloadDialog.h"
#include "game/startup/PlaceholderText.h"
#include "game/startup/AssetManagementPlayDeliveryController.h"
#include "game/startup/DownloadDialog.h"
#include "game/startup/LevelFailedToLoadNewDialog.h"
#include "game/testing/cheats/CheatSettingsDialog.h"
#include "game/localization/LocalizeMe.h"
#include "game/localization/ScriptableText.h"
#include "game/localization/ScriptableTextContainer.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

using namespace level_test;
using game::AssetManagementPlayDeliveryController;
using game::LevelFailedToLoadNewDialog;
using engine::PackState;
using DownloadState = game::SingleLevel::DownloadState;

namespace {

// In the manifest's order, which is not the order of play: sorted by the level order the packs
// come out as 2, 1, 0. Tests that need the pack of the next rooms use `next` instead of an index.
const std::vector<std::string> kPackNames{"on_demand_level_pack_0", "on_demand_level_pack_1", "on_demand_level_pack_2"};

// The shipped manifest's level packs, as the controller reads them.
AssetManagementPlayDeliveryController::PackLayout shippedLayout() {
    // Problems are reported without ending the test, as the function returns a value; a manifest
    // that cannot be read gives an empty layout.
    std::vector<std::string> problems;
    auto manifest = engine::PackManifest::read(fs::path(DESKBOUND_SOURCE_DIR) / "content/packs/level-packs.json", problems);
    EXPECT_TRUE(manifest && problems.empty());
    // Only names that begin with the on-demand prefix are taken, since rfind with position 0
    // matches at the start alone. Other packs in the manifest stay out of the layout.
    AssetManagementPlayDeliveryController::PackLayout layout;
    if (manifest)
        for (const auto& p : manifest->packs)
            if (p.info.name.rfind("on_demand_level_pack_", 0) == 0) layout.push_back({p.info.name, p.labels});
    return layout;
}

// Cuts "Levels/" off each entry, so "Levels/Room A1" becomes "Room A1". The length is cut without
// looking at the text, so every entry in the list must carry that prefix.
std::vector<std::string> shippedLevelNames() {
    std::ifstream in(fs::path(DESKBOUND_SOURCE_DIR) / "content/levels/LevelList.json");
    engine::Json list = engine::Json::parse(in);
    std::vector<std::string> names;
    for (const auto& l : list["levels"]) names.push_back(l.get<std::string>().substr(std::string("Levels/").size()));
    return names;
}

// Puts the shipped levels and packs behind a real level order and pack controller, while the
// store's side of the downloads is a double the tests script. By default no pack is installed,
// each is 40 MB, and the packs are already sorted by the level order.
class DownloadWallTest : public LevelFixture {
public:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        ui = add<game::UIManager>("UI");
        // Both requests on the dialog bus go into one list as text, in the order they come. No
        // real dialog answers them, so this list is how the tests see what the game asked for.
        ui->showDialog.add([this](game::DialogIDs id) { dialogs.push_back("show " + engine::enumName(id)); });
        ui->closeDialog.add([this](game::DialogIDs id) { dialogs.push_back("close " + engine::enumName(id)); });
        order = add<game::LevelOrder>("LevelOrder");
        game::LevelsReordable levels;
        // Drops the five characters of "Room ", as makeLevel is given the short name, such as
        // "A1".
        for (const std::string& name : shippedLevelNames()) levels.Add(makeLevel(name.substr(5)));
        order->SetDefaultLevels(std::move(levels));
        order->GenerateLevels(false, false);
        packs = add<AssetManagementPlayDeliveryController>("Packs");
        // The levels have to be in the order before this call, because the controller looks up
        // each room of the layout there and leaves out those it cannot find.
        packs->FillInPacks(shippedLayout());
        // 40u << 20 is 40 x 1,048,576 bytes, which the wall shows as 40MB. The last value is the
        // error code, 0 for none.
        for (const std::string& p : kPackNames) doubles.packs->packs[p] = {p, PackState::NotInstalled, 40u << 20, 0, "", 0};
        frames(2); // the level order starts and sorts the packs
        // Read after the two frames because the sorting decides it. at() throws on an empty list,
        // so a set-up without a pack to download fails here and not later in a test.
        next = packs->GetListOfPacksToDownload().at(0);
    }

    // Returns a reference, so an unknown name cannot be answered with null; it throws with the
    // name, and the test fails showing which room is missing.
    game::SingleLevel& level(const std::string& name) {
        for (const auto& l : order->finalLevels)
            if (l->levelName == name) return *l;
        throw std::runtime_error(name);
    }
    // The index counts from 0 and is the level left active: 6 completes levels 0 to 5. Later
    // levels keep the state they had, and the index must lie inside the order, as it is not
    // checked.
    void finishLevelsUpTo(int index) {
        for (int i = 0; i < index; ++i) order->finalLevels[static_cast<size_t>(i)]->levelState = State::Completed;
        order->finalLevels[static_cast<size_t>(index)]->levelState = State::Active;
        order->activeLevelIndex = index;
    }

    // The wall with one object per panel, hidden until shown.
    LevelFailedToLoadNewDialog* buildWall() {
        // The root stays hidden while the wall is put together, so the wall first wakes in open()
        // with every panel and text in its slot. The tests use the time in between to set the pack
        // states it will find.
        engine::GameObject* root = world().createObject("Wall");
        root->setActive(false);
        auto* wall = root->addComponent<LevelFailedToLoadNewDialog>();
        // Each panel object is named after its slot, and shown() returns that name, so a failed
        // check names the panel that came up.
        auto panel = [&](engine::Handle<engine::GameObject>& slot, const char* name) {
            slot = world().createObject(name, root);
            slot->setActive(false);
        };
        panel(wall->downloadInfoObj, "DownloadInfo");
        panel(wall->downloadProgressObj, "DownloadProgress");
        panel(wall->downloadAutoProgressObj, "DownloadAutoProgress");
        panel(wall->gameUpdateInfoObj, "GameUpdateInfo");
        panel(wall->notEnoughSpaceObj, "NotEnoughSpace");
        panel(wall->noInternetConnectionObj, "NoInternet");
        panel(wall->playStoreNotFoundObj, "PlayStoreNotFound");
        panel(wall->accessDeniedInfoObj, "AccessDenied");
        panel(wall->apiNotAvailableObj, "ApiNotAvailable");
        panel(wall->packUnavailableObj, "PackUnavailable");
        panel(wall->gameNotAvailableObj, "GameNotAvailable");
        panel(wall->otherProblemObj, "OtherProblem");
        infoText = world().createObject("Text", wall->downloadInfoObj.get())->addComponent<engine::UiText>();
        infoText->text = "The next rooms need #.";
        wall->dialogTxt = infoText;
        percent = world().createObject("Percent", wall->downloadProgressObj.get())->addComponent<engine::UiText>();
        wall->percentProgressText = percent;
        // Lives outside the wall's own object, so destroying the wall does not remove it; a test
        // that builds several walls has to destroy this one too.
        cheats = world().createObject("Cheats")->addComponent<game::testing::CheatSettingsDialog>();
        wall->cheatSettingsDialog = cheats;
        return wall;
    }
    // The panel shown, or "closed" once the wall asked the bus to hide it.
    std::string shown(LevelFailedToLoadNewDialog* wall) {
        // A visible panel wins over a close request. The whole list of requests is searched, so a
        // test that opens several walls must clear `dialogs` between them or an old request would
        // read as "closed".
        if (engine::GameObject* p = wall->shownPanel()) return p->name();
        return std::find(dialogs.begin(), dialogs.end(), "close LevelFailedToLoadNewDialog") != dialogs.end() ? "closed" : "none";
    }
    // Two frames let the wall ask for the pack states, get the answer and choose its panel.
    void open(LevelFailedToLoadNewDialog* wall) {
        wall->gameObject()->setActive(true);
        frames(2);
    }

    game::UIManager* ui = nullptr;
    game::LevelOrder* order = nullptr;
    AssetManagementPlayDeliveryController* packs = nullptr;
    std::vector<std::string> dialogs;
    engine::UiText* infoText = nullptr;
    engine::UiText* percent = nullptr;
    game::testing::CheatSettingsDialog* cheats = nullptr;
    std::string next; // the pack of the next rooms: Room A2's
};

} // namespace

TEST_F(DownloadWallTest, TheShippedPacksHoldTheirRoomsAndFollowTheLevelOrder) {
    packs->FillInPacks(shippedLayout()); // in the manifest's order again
    ASSERT_EQ(packs->levelsPacks.size(), 3u);
    // Together these are the 35 rooms still to download that are counted below.
    const std::vector<size_t> sizes{12, 12, 11};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(packs->levelsPacks[i].levelsInPack.size(), sizes[i]) << i;
    EXPECT_EQ(packs->levelsPacks[0].levelsInPack.front()->levelName, "Room D3");
    EXPECT_EQ(packs->levelsPacks[2].levelsInPack.back()->levelName, "Room L5");
    EXPECT_EQ(packs->GetNumberOfRemainingLevelsToDownload(), 35);
    EXPECT_EQ(level("Room D3").downloadState, DownloadState::NotDownloaded);
    // Room A1 is in no pack, so it comes with the game and never counts as missing.
    EXPECT_EQ(level("Room A1").downloadState, DownloadState::InBuild);

    // Room A2 (pack 2) comes before Room A4 (pack 1), before Room A5 (pack 0).
    packs->SortPacksByLevelOrder();
    EXPECT_EQ(packs->externalGroupLabels, (std::vector<std::string>{kPackNames[2], kPackNames[1], kPackNames[0]}));
    // Although all three packs are missing, only the first in the level order is returned, so one
    // download brings just the next rooms.
    EXPECT_EQ(packs->GetListOfPacksToDownload(), std::vector<std::string>{kPackNames[2]});
    EXPECT_EQ(next, kPackNames[2]);
    // 12 rooms in pack 0 and 11 in pack 2. The names may be given in any order and need not be
    // neighbours.
    EXPECT_EQ(packs->GetLevelCountForPacks({kPackNames[0], kPackNames[2]}), 23);

    // A layout room without a level leaves its pack one short.
    engine::LogCapture log;
    packs->FillInPacks({{"on_demand_level_pack_9", {"Room A1", "Room Z9"}}});
    // The new pack is at index 0, so each fill replaces the list of packs and does not add to it.
    // A room that is not found costs a warning, and the rest of its pack stays usable.
    EXPECT_EQ(packs->levelsPacks.at(0).levelsInPack.size(), 1u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "FillInPacks: Could not load level at Room Z9"));
}

TEST_F(DownloadWallTest, PackStatesMarkTheirLevelsDownloadedAndNeverBack) {
    packs->ProcessPackStates({{kPackNames[0], PackState::Pending, 0, 0, "", 0},
                              {kPackNames[1], PackState::Completed, 0, 0, "", 0},
                              {kPackNames[2], PackState::Pending, 0, 0, "", 0}});
    EXPECT_TRUE(packs->downloadStateChecked);
    // Only the completed pack's 12 rooms are taken off the 35; the pending ones still count as
    // missing.
    EXPECT_EQ(packs->GetNumberOfRemainingLevelsToDownload(), 23);
    EXPECT_EQ(level("Room D2").downloadState, DownloadState::Downloaded);
    // The state is also stored as text, under a key that ends with the level's full name. Renaming
    // a level or a state would no longer match what players' installs already hold.
    EXPECT_EQ(store().getString("LevelDownloadStateRoomDRoom D2"), "Downloaded");
    // A completed pack that is later reported as not installed does not take its rooms back.
    packs->ProcessPackStates({{kPackNames[1], PackState::NotInstalled, 0, 0, "", 0}});
    EXPECT_EQ(level("Room D2").downloadState, DownloadState::Downloaded);

    for (const std::string& p : kPackNames) packs->UpdateLevelDownloadState(p, DownloadState::Downloaded);
    EXPECT_EQ(packs->GetNumberOfRemainingLevelsToDownload(), 0);
    // An empty list is therefore not the sign that everything is there. Code that needs to know
    // this has to ask for the number of remaining levels.
    EXPECT_EQ(packs->GetListOfPacksToDownload(), packs->externalGroupLabels) << "all there: every pack";
}

TEST_F(DownloadWallTest, TheWallStandsOnlyAfterTheTutorialBeforeMissingRooms) {
    // With only Room A1 and two packed rooms in the order, the next two are missing.
    game::LevelsReordable few;
    for (const char* room : {"A1", "D3", "G1"}) few.Add(makeLevel(room));
    order->SetDefaultLevels(std::move(few));
    order->GenerateLevels(false, false);
    // Empties what the first fill gathered from the full level order, so that after the refill the
    // controller knows only levels of the new, short order.
    packs->groupAllLevels.clear();
    packs->FillInPacks(shippedLayout());
    finishLevelsUpTo(1);
    EXPECT_FALSE(packs->DidHitTheWall()) << "before the tutorial is done";
    // This stored value is how the controller knows that the tutorial is done. The level position
    // is the same as before, so the changed answer comes from the value alone.
    store().setInt("isDiaryButtonActive", 1);
    EXPECT_TRUE(packs->DidHitTheWall());
    // Room D3, the active level, belongs to pack 0; once it is there the player can go on and the
    // wall is gone.
    packs->UpdateLevelDownloadState(kPackNames[0], DownloadState::Downloaded);
    EXPECT_FALSE(packs->DidHitTheWall());
}

TEST_F(DownloadWallTest, TheAsksComeOncePerInstallInALevelAndOnceADayInTheMenu) {
    finishLevelsUpTo(5);
    EXPECT_FALSE(packs->ShouldDisplayDownloadDialogInLevel()) << "states not known yet";
    // One answer about one pack is enough for the states to count as known; the asks now depend on
    // the level reached and on the earlier asks.
    packs->ProcessPackStates({{kPackNames[0], PackState::NotInstalled, 0, 0, "", 0}});
    EXPECT_FALSE(packs->ShouldDisplayDownloadDialogInLevel()) << "active index 5";
    EXPECT_FALSE(packs->ShouldDisplayDownloadDialogInMainMenu());
    // Index 5 was still too early and 6 is the first that allows an ask, both in the level and in
    // the menu.
    finishLevelsUpTo(6);
    EXPECT_TRUE(packs->ShouldDisplayDownloadDialogInLevel());
    store().setString("AskedForDownloadOnLevel", "yes");
    EXPECT_FALSE(packs->ShouldDisplayDownloadDialogInLevel());

    // A true answer also stores the time of asking, so the same question right afterwards gives
    // false. Call it only where the dialog will really be shown, or the day's ask is lost.
    EXPECT_TRUE(packs->ShouldDisplayDownloadDialogInMainMenu());
    const std::string asked = store().getString("AskedForDownloadOnMainMenu");
    EXPECT_TRUE(engine::DateTime::parseInvariant(asked)) << asked;
    EXPECT_FALSE(packs->ShouldDisplayDownloadDialogInMainMenu()) << "asked within the day";
    // 1.01 days is a good 14 minutes more than a day, just past the limit. The time has to be
    // written in the invariant form, because it is read back with that parser.
    store().setString("AskedForDownloadOnMainMenu", engine::Time::now().addDays(-1.01).toInvariantString());
    // The refusal during a download stores no new time: once the flag is cleared, the same old
    // time still allows the ask.
    packs->downloadInProgress = true;
    EXPECT_FALSE(packs->ShouldDisplayDownloadDialogInMainMenu()) << "never while a download runs";
    packs->downloadInProgress = false;
    EXPECT_TRUE(packs->ShouldDisplayDownloadDialogInMainMenu());
    store().setString("AskedForDownloadOnMainMenu", "not a date");
    EXPECT_TRUE(packs->ShouldDisplayDownloadDialogInMainMenu()) << "an unreadable time counts as long ago";
}

TEST_F(DownloadWallTest, ThePanelFollowsThePackStateAndItsError) {
    struct Case {
        const char* name;
        PackState state;
        int error;
        std::function<void(DownloadWallTest&)> arrange;
        std::string panel;
    };
    // A wall in front of a completed pack means that the room failed for some other reason, unless
    // the cheat asks for a test download. The code -100 has no panel of its own, as the last row
    // shows, so in the rows with little space or no network that circumstance alone picks the
    // panel: 10 MB free are less than the pack's 40.
    const std::vector<Case> cases = {
        {"missing pack", PackState::NotInstalled, 0, {}, "DownloadInfo"},
        {"completed pack: the room failed otherwise", PackState::Completed, 0, {}, "OtherProblem"},
        {"test download on a completed pack", PackState::Completed, 0, [this](DownloadWallTest&) { cheats->testDownload = true; }, "DownloadInfo"},
        {"access-denied switch alone", PackState::NotInstalled, 0, [this](DownloadWallTest&) { cheats->testAccessDenied = true; }, "DownloadInfo"},
        {"update needed", PackState::NotInstalled, 0, [](DownloadWallTest&) { game::Constants::needToUpdate = true; }, "GameUpdateInfo"},
        {"storage full", PackState::Failed, LevelFailedToLoadNewDialog::kInsufficientStorage, {}, "NotEnoughSpace"},
        {"pack larger than the free space", PackState::Failed, -100, [this](DownloadWallTest&) { doubles.packs->freeStorageMB = 10; }, "NotEnoughSpace"},
        {"network error", PackState::Failed, LevelFailedToLoadNewDialog::kNetworkError, {}, "NoInternet"},
        {"offline", PackState::Failed, -100, [this](DownloadWallTest&) { doubles.device->reach = platform::Reachability::None; }, "NoInternet"},
        {"store missing", PackState::Failed, LevelFailedToLoadNewDialog::kPlayStoreNotFound, {}, "PlayStoreNotFound"},
        {"access denied", PackState::Failed, LevelFailedToLoadNewDialog::kAccessDenied, {}, "AccessDenied"},
        {"services not available", PackState::Failed, LevelFailedToLoadNewDialog::kApiNotAvailable, {}, "ApiNotAvailable"},
        {"pack unavailable", PackState::Failed, LevelFailedToLoadNewDialog::kPackUnavailable, {}, "PackUnavailable"},
        {"app unavailable", PackState::Failed, LevelFailedToLoadNewDialog::kAppUnavailable, {}, "GameNotAvailable"},
        {"any other error", PackState::Failed, -100, {}, "OtherProblem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The update flag is static and the doubles are shared by all rows, so whatever an earlier
        // row changed is put back before the next one is arranged.
        game::Constants::needToUpdate = false;
        doubles.packs->freeStorageMB = 1024;
        doubles.device->reach = platform::Reachability::LocalNetwork;
        dialogs.clear();
        // A completed row marks its rooms as downloaded, and pack states never undo that, so the
        // levels are set back directly.
        for (const auto& p : packs->levelsPacks)
            for (const auto& l : p.levelsInPack) l->SetDownloadState(DownloadState::NotDownloaded);
        auto* wall = buildWall();
        // Runs after buildWall, because the cheat rows write to the object just made there, and
        // before open(), where the wall reads these settings.
        if (c.arrange) c.arrange(*this);
        for (const std::string& p : kPackNames) doubles.packs->packs[p] = {p, c.state, 40u << 20, 0, "", c.error};
        open(wall);
        EXPECT_EQ(shown(wall), c.panel);
        // The size is checked only for packs not yet installed; the test download on a completed
        // pack shows the same panel but is left out here.
        if (c.state == PackState::NotInstalled && c.panel == "DownloadInfo") {
            EXPECT_EQ(infoText->text, "The next rooms need 40MB.");
        }
        world().destroyImmediate(wall->gameObject());
        world().destroyImmediate(cheats->gameObject());
    }
}

TEST_F(DownloadWallTest, ARunningDownloadIsFollowedUntilThePackIsThere) {
    auto* wall = buildWall();
    // The pack is already downloading when the wall opens, so the wall meets a download it did not
    // start and follows it by asking for the pack states.
    doubles.packs->packs[next].state = PackState::Downloading;
    packs->externalGroupLabels = kPackNames;
    open(wall);
    EXPECT_EQ(shown(wall), "DownloadAutoProgress");
    wall->BackButton();
    EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), "close LevelFailedToLoadNewDialog"), 0) << "back does nothing here";
    // Taken before the wait, so the check below counts only the requests made in these 3.1 s:
    // exactly one.
    const int asked = doubles.packs->stateRequests;
    seconds(3.1);
    EXPECT_EQ(doubles.packs->stateRequests, asked + 1) << "re-checked after 3 s";
    // Nothing tells the wall that the pack is complete. It finds out at its next check, up to 3 s
    // later, then marks the rooms as downloaded and asks to be closed, once.
    doubles.packs->packs[next].state = PackState::Completed;
    seconds(3.1);
    EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), "close LevelFailedToLoadNewDialog"), 1);
    EXPECT_EQ(level("Room A2").downloadState, DownloadState::Downloaded);
}

TEST_F(DownloadWallTest, AFrozenDownloadIsCanceledAndStartedAgain) {
    auto* wall = buildWall();
    open(wall);
    ASSERT_EQ(shown(wall), "DownloadInfo");
    // The double stops every download at the held bytes: 10 of 40 MB is the 25% read below. As no
    // more bytes arrive, the wall's stall clock keeps running.
    doubles.packs->holdDownloads = true;
    doubles.packs->heldBytes = 10u << 20;
    wall->StartDownload();
    frames(3);
    EXPECT_EQ(shown(wall), "DownloadProgress");
    EXPECT_EQ(percent->text, "25%");
    EXPECT_TRUE(wall->downloadInProgress);
    // Stops just short of the 20 s, so the pair of waits shows both that a slow download is not
    // cut off early and that a frozen one is.
    seconds(19.5);
    EXPECT_TRUE(doubles.packs->cancelsAsked.empty()) << "20 s have not gone yet";
    seconds(1);
    // At this moment the pack has been canceled but not asked for again: the restart waits until
    // the cancel has had time to take effect.
    EXPECT_EQ(doubles.packs->cancelsAsked, std::vector<std::string>{next});
    EXPECT_EQ(doubles.packs->downloadsAsked.size(), 1u);
    seconds(1.6); // two frames, 0.5 s, then the restart after 1 s
    EXPECT_EQ(doubles.packs->downloadsAsked.size(), 2u) << "started again without the player";

    // Lets the double finish downloads again and puts the pack back to not installed, so the
    // player's own retry can run to its end.
    doubles.packs->holdDownloads = false;
    doubles.packs->packs[next].state = PackState::NotInstalled;
    wall->TryDownloadAgainButton();
    seconds(1.2);
    EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), "close LevelFailedToLoadNewDialog"), 1) << "the download came down";
    EXPECT_EQ(level("Room A2").downloadState, DownloadState::Downloaded);
}

TEST_F(DownloadWallTest, ADownloadWithAFailedPackIsReportedAsFailed) {
    auto* wall = buildWall();
    open(wall);
    // Every download now ends in failure. The rooms must stay marked as missing, or the player
    // would be let into a room whose pack is not there.
    doubles.packs->downloadAnswer = platform::Scripted::failure();
    wall->StartDownload();
    frames(4);
    EXPECT_EQ(shown(wall), "OtherProblem") << "the wall falls back to its error panels";
    EXPECT_EQ(level("Room A2").downloadState, DownloadState::NotDownloaded);
    EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), "close LevelFailedToLoadNewDialog"), 0);

    // A dialog download: failed, then complete.
    engine::GameObject* dialogObject = world().createObject("Dialog");
    auto* dialog = dialogObject->addComponent<game::DownloadDialog>();
    // The dialog picks its parts by position, so this order matters: 0 is the offer, 1 the
    // progress, 2 the failure and 3 the server error. shownPart() returns the same numbers.
    for (const char* name : {"Offer", "Progress", "Failed", "ServerError"}) dialog->parts.push_back(world().createObject(name, dialogObject));
    auto* text = world().createObject("Percent", dialogObject)->addComponent<engine::UiText>();
    dialog->percentProgressText = text;
    std::vector<std::string> outcomes;
    // Added after the wall's failed download, so the list holds only the outcomes of the dialog's
    // own downloads.
    packs->onAssetPackDownloadStateChanged.add([&](std::string s) { outcomes.push_back(s); });
    dialog->DownloadButtonClicked();
    // The second request comes while the first is still running and is dropped: there is one
    // "Downloading" among the outcomes, and no pack is asked for twice.
    packs->DownloadNextLevelsFromDialog(dialog, false); // ignored while one runs
    frames(4);
    EXPECT_EQ(dialog->shownPart(), 2);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"Downloading", "Failed"}));
    // One request came from the wall, which takes only the next pack, and three from the dialog,
    // which takes all of them.
    EXPECT_EQ(doubles.packs->downloadsAsked.size(), 1u + 3u);

    doubles.packs->downloadAnswer = platform::Scripted::success();
    // The packs are put back to not installed before the retry, so that all three come down again
    // and no room remains missing.
    for (const std::string& p : kPackNames) doubles.packs->packs[p].state = PackState::NotInstalled;
    dialog->TryAgainAutoDownload();
    frames(4);
    EXPECT_EQ(outcomes.back(), "Completed");
    EXPECT_EQ(text->text, "100%");
    EXPECT_EQ(packs->GetNumberOfRemainingLevelsToDownload(), 0);
    // After a complete download the dialog sends the player back to the main menu through the bus.
    EXPECT_NE(std::find(dialogs.begin(), dialogs.end(), "show MainMenu"), dialogs.end());
    dialog->SetProgress(99);
    EXPECT_EQ(text->text, "100%") << "99 already shows a full bar";
}

TEST_F(DownloadWallTest, TheAskDialogDownloadsInTheBackgroundOrOpensTheWallOffline) {
    engine::GameObject* askObject = world().createObject("Ask");
    // Hidden until the text is linked, because the dialog fills in the number when it is enabled.
    askObject->setActive(false);
    auto* ask = askObject->addComponent<game::AskDownloadDialog>();
    auto* count = world().createObject("Count", askObject)->addComponent<engine::UiText>();
    count->text = "# rooms";
    ask->levelCountText = count;
    askObject->setActive(true);
    // The number shown is 95 less the rooms still to download, not the missing rooms themselves:
    // 95 - 35 turns "# rooms" into "60 rooms".
    EXPECT_EQ(count->text, std::to_string(95 - 35) + " rooms");

    // Without a network the click starts no download. It sets the static flag for all packs and
    // opens the wall, which has the panel for a missing connection.
    doubles.device->reach = platform::Reachability::None;
    ask->OnDownloadClick();
    EXPECT_TRUE(LevelFailedToLoadNewDialog::downloadAllMode);
    EXPECT_NE(std::find(dialogs.begin(), dialogs.end(), "show LevelFailedToLoadNewDialog"), dialogs.end());
    EXPECT_TRUE(doubles.packs->downloadsAsked.empty());

    doubles.device->reach = platform::Reachability::LocalNetwork;
    ask->OnDownloadClick();
    frames(3);
    EXPECT_EQ(doubles.packs->downloadsAsked.size(), 3u) << "every pack, in the background";
    EXPECT_EQ(packs->GetNumberOfRemainingLevelsToDownload(), 0);
}

TEST_F(DownloadWallTest, TheLoadingPanelAndTheMainMenuAskThroughTheOfferDialog) {
    auto* panel = add<game::LoadingPanel>("LoadingPanel");
    panel->ShowLoading();
    // Level index 6 and one known pack state meet the rules for an ask inside a level. Requests
    // made up to here are cleared, so the list shows only what hiding the panel causes.
    finishLevelsUpTo(6);
    packs->ProcessPackStates({{kPackNames[0], PackState::NotInstalled, 0, 0, "", 0}});
    dialogs.clear();

    panel->HideLoading();
    EXPECT_EQ(dialogs, std::vector<std::string>{"show AskDownloadDialog"}) << "the offer instead of the hide";
    EXPECT_TRUE(game::LoadingPanel::loadingShown) << "the panel still covers the level";
    EXPECT_EQ(store().getString("AskedForDownloadOnLevel"), "yes");
    // The flag keeps who asked, because closing the offer means different things: after an ask
    // from a level it has to take the loading panel away.
    EXPECT_FALSE(game::AskDownloadDialog::fromMainMenu);

    engine::GameObject* askObject = world().createObject("Ask");
    // The object is active when the component is added, so the dialog is enabled first; hiding it
    // then runs the same path as the player closing it.
    askObject->addComponent<game::AskDownloadDialog>();
    askObject->setActive(false); // the player closed it
    EXPECT_FALSE(game::LoadingPanel::loadingShown) << "closing the offer reveals the level";
    // The stored "yes" now holds back a second offer, so HideLoading hides the panel directly.
    panel->ShowLoading();
    panel->HideLoading();
    EXPECT_FALSE(game::LoadingPanel::loadingShown) << "once per install";

    // The main menu before the states are known asks at their first answer.
    packs->downloadStateChecked = false;
    dialogs.clear();
    game::AskDownloadDialog::MainMenuEnabled();
    EXPECT_TRUE(dialogs.empty());
    packs->ProcessPackStates({{kPackNames[0], PackState::NotInstalled, 0, 0, "", 0}});
    EXPECT_EQ(dialogs, std::vector<std::string>{"show AskDownloadDialog"});
    EXPECT_TRUE(game::AskDownloadDialog::fromMainMenu);
    packs->ProcessPackStates({{kPackNames[0], PackState::NotInstalled, 0, 0, "", 0}});
    game::AskDownloadDialog::MainMenuEnabled();
    // Two more chances to ask follow, a new answer and the menu enabled again. Both stay quiet,
    // because the first ask stored its time.
    EXPECT_EQ(dialogs.size(), 1u) << "once a day; a later answer asks nothing";
}

TEST_F(DownloadWallTest, TheLevelAsksNothingOverTheMainMenusAsk) {
    auto* panel = add<game::LoadingPanel>("LoadingPanel");
    panel->ShowLoading();
    finishLevelsUpTo(6);
    packs->ProcessPackStates({{kPackNames[0], PackState::NotInstalled, 0, 0, "", 0}});
    dialogs.clear();
    game::AskDownloadDialog::MainMenuEnabled();
    ASSERT_EQ(dialogs, std::vector<std::string>{"show AskDownloadDialog"});
    // Reports the offer as open by hand, since no real dialog is in the world here. The loading
    // panel learns from the UI manager that an ask is on the screen; without this the level would
    // make its own, as in the test above.
    ui->DialogShown(game::DialogIDs::AskDownloadDialog);
    dialogs.clear();

    panel->HideLoading();
    EXPECT_TRUE(dialogs.empty()) << "one ask at a time";
    // The panel goes away at once, as the level has no offer whose closing could remove it later.
    EXPECT_FALSE(game::LoadingPanel::loadingShown);
    EXPECT_FALSE(store().hasKey("AskedForDownloadOnLevel")) << "the level's own ask is still to come";
    EXPECT_TRUE(game::AskDownloadDialog::fromMainMenu);
}

TEST_F(DownloadWallTest, PackStatesAreLoggedWhenTheyChangeOnly) {
    engine::LogCapture log;
    // The same status is sent three times below and gives one line, so the regular re-checks of
    // the wall do not fill the log.
    const platform::PackStatus pending{kPackNames[0], PackState::Pending, 0, 0, "", 0};
    for (int i = 0; i < 3; ++i) packs->ProcessPackStates({pending});
    EXPECT_EQ(log.count("pack " + kPackNames[0] + " is Pending"), 1u);
    // The line for a failure also carries the error code. Repeating the same state with the same
    // code is no change and stays quiet.
    packs->ProcessPackStates({{kPackNames[0], PackState::Failed, 0, 0, "x", platform::kPackNetworkError}});
    packs->ProcessPackStates({{kPackNames[0], PackState::Failed, 0, 0, "x", platform::kPackNetworkError}});
    EXPECT_EQ(log.count("pack " + kPackNames[0] + " is Failed error=-6"), 1u);
    // The comparison is with the pack's last state only, not with all states seen so far, so
    // Pending is logged a second time.
    packs->ProcessPackStates({pending});
    EXPECT_EQ(log.count("pack " + kPackNames[0] + " is Pending"), 2u) << "a change back is a change";
}

TEST_F(DownloadWallTest, AFilledSizeSurvivesALanguageChangeOfItsLocalizedText) {
    auto* texts = add<game::ScriptableTextContainer>("Texts");
    auto english = std::make_shared<game::ScriptableText>();
    english->SetData(3200, "The next rooms need a download of #.");
    texts->scriptableTexts.push_back(english);
    LevelFailedToLoadNewDialog* wall = buildWall();
    // From here on the label's text comes from the container by its id, and "#" is given an empty
    // replacement. The wall has to put the size into that replacement; written straight into the
    // label, it would be lost at the next language change.
    auto* localized = infoText->gameObject()->addComponent<game::LocalizeMe>();
    localized->textId = 3200;
    localized->replaceTexts = {{"#", ""}};
    // A size other than the default 40 MB, so the number in the text can only come from these
    // states.
    for (const std::string& p : kPackNames) doubles.packs->packs[p] = {p, PackState::NotInstalled, 137u << 20, 0, "", 0};
    open(wall);
    ASSERT_EQ(shown(wall), "DownloadInfo");
    EXPECT_EQ(infoText->text, "The next rooms need a download of 137MB.");
    // Changes the text in the container without touching the wall, so the size in the German text
    // has to come from the replacement kept on the label.
    english->LocalizeAsset("Die nächsten Räume brauchen einen Download von #.");
    EXPECT_EQ(infoText->text, "Die nächsten Räume brauchen einen Download von 137MB.");
}

TEST(DownloadSizeText, ASizeReadsInWholeMegabytesAndNeverAsNothingWhileBytesRemain) {
    // The fraction is cut, so 1.9 reads 1MB and 137.9 reads 137MB. Only a rest below one megabyte
    // is raised, as 0.55 is to 1MB; "0MB" is kept for when nothing is left.
    const std::pair<float, const char*> cases[] = {{0.0f, "0MB"}, {0.55f, "1MB"}, {1.9f, "1MB"}, {137.9f, "137MB"}};
    for (const auto& [megabytes, text] : cases) EXPECT_EQ(game::PlaceholderText::Megabytes(megabytes), text) << megabytes;
}
