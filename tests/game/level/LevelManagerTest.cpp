// Loading a level: content by label into the holders, the set-up, the three
// loaded flags, the time counter and the failure path.
#include "support/LevelTestUtil.h"

#include "game/economy/EconomyManager.h"
#include "game/hints/HintHandController.h"
#include "game/level/progress/CurrentLevelProgress.h"
#include "game/level/progress/LevelProgressController.h"
#include "game/hints/HintManager.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/reactions/ReactionController.h"
#include "game/liveops/LiveOpsController.h"
#include "game/startup/AssetManagementPlayDeliveryController.h"
#include "game/ui/UIManager.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/BlurRenderer.h"
#include "game/room/camera/CameraMoveController.h"
#include "game/story/StorySystemController.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

using namespace level_test;
using Kind = game::AddressablesHolder::AddressableType;

namespace {

// The text is joined without escaping, so arguments must hold no quotes or backslashes. An empty
// file leaves the "file" key out, as the sprite and audio entries do. The extra text goes in as it
// is after the labels, so it has to bring its own leading comma.
std::string entry(const std::string& address, const std::string& file, const std::string& type,
                  const std::vector<std::string>& labels, const std::string& extra = "") {
    std::string text = R"({"address": ")" + address + R"(", "type": ")" + type + "\"";
    if (!file.empty()) text += R"(, "file": ")" + file + "\"";
    text += R"(, "labels": [)";
    // The first label gets just an opening quote and later ones a comma before it, so {"Room A1",
    // "FXSounds"} gives ["Room A1", "FXSounds"] and no labels give [].
    for (size_t i = 0; i < labels.size(); ++i) text += (i ? ", \"" : "\"") + labels[i] + "\"";
    return text + "]" + extra + "}";
}

// The order matters: SetUp creates the holders in it, and one test reaches the Environment holder
// as holders[5]. Each name serves as the catalogue label, as part of the file name and as the name
// of the holder object. A new kind also changes the expected count of seven loaded holders.
const std::vector<std::pair<Kind, std::string>> kKinds = {
    {Kind::InteractableAssets, "InteractableAssets"}, {Kind::ZoomZoneAssets, "ZoomZoneAssets"},
    {Kind::AssetBarAssets, "AssetBarAssets"},         {Kind::ActionListeners, "ActionListeners"},
    {Kind::CraftingAssets, "CraftingAssets"},         {Kind::Environment, "Environment"},
    {Kind::LevelUniqueEnvironment, "LevelUniqueEnvironment"},
};

} // namespace

// The rooms differ on purpose. A1 has a package of each kind but the shared environment, A2 has a
// package whose file does not exist, A3 has nothing of its own, and A5 has just a unique
// environment. Tests pick a room for the path they need, so added content can change the meaning
// of several tests.
class LevelManagerTest : public LevelFixture {
protected:
    // The content files and the catalogue are written before startEngine, so they are complete by
    // the time the engine can read them. The components come afterwards because they are added to
    // the running world.
    void SetUp() override {
        LevelFixture::SetUp();
        std::vector<std::string> entries;
        // Writes a template file and lists it under two labels, its kind and "Room " plus the
        // room. The suffix goes into the address, file and name but not into the label:
        // InteractableAssets with suffix "2" still carries the label InteractableAssets, so one
        // holder gets two packages.
        auto package = [&](const std::string& room, const std::string& kind, const std::string& suffix = "") {
            std::string file = "rooms/" + room + "/" + kind + suffix + ".json";
            writeContent(file, R"({"name": ")" + room + " " + kind + suffix + R"("})");
            entries.push_back(entry("Rooms/" + room + "/" + kind + suffix, file, "template", {kind, "Room " + room}));
        };
        // A1 gets six packages here. The environment is skipped because it belongs to the whole
        // world A and is listed separately below.
        for (const auto& [kind, name] : kKinds)
            if (kind != Kind::Environment) package("A1", name);
        package("A1", "InteractableAssets", "2");
        // Not a template: a look-up for a holder passes over it.
        entries.push_back(entry("Rooms/A1/Picture", "", "sprite", {"InteractableAssets", "Room A1"}));
        // The label is "RoomA" without a space or number, unlike "Room A1", so levels A1, A3 and
        // A5 all find this one package.
        writeContent("rooms/RoomA/Environment.json", R"({"name": "RoomA Environment"})");
        entries.push_back(entry("Rooms/RoomA/Environment", "rooms/RoomA/Environment.json", "template",
                                {"Environment", "RoomA"}));
        // Room A2 misses the file of one package.
        entries.push_back(entry("Rooms/A2/InteractableAssets", "rooms/A2/gone.json", "template",
                                {"InteractableAssets", "Room A2"}));
        package("A2", "ZoomZoneAssets");
        package("A5", "LevelUniqueEnvironment");
        // The lengths are plain catalogue values; the sound manager test reads the 1.5 back
        // through GetSoundLength.
        entries.push_back(entry("Sounds/A1_Book", "", "audio", {"Room A1", "FXSounds"}, R"(, "length": 1.5)"));
        entries.push_back(entry("Sounds/A1_Coin", "", "audio", {"Room A1", "FXSounds"}, R"(, "length": 0.5)"));
        entries.push_back(entry("Music/Comic_Env_MusicEnv", "", "audio", {"RoomA", "Music"}, R"(, "length": 60)"));
        // Without labels this clip cannot be found by a look-up for a room. The sound manager test
        // names it by its address instead.
        entries.push_back(entry("Sounds/ButtonArrow", "", "audio", {}, R"(, "length": 0.2)"));
        std::string catalogue = R"({"entries": [)";
        for (size_t i = 0; i < entries.size(); ++i) catalogue += (i ? ",\n" : "\n") + entries[i];
        writeContent("catalogue.json", catalogue + "\n]}");
        startEngine();

        manager = add<game::LevelManager>("LevelManager");
        auto* content = world().createObject("LevelContent");
        // Holders are registered with the manager by hand, each as a child object of LevelContent
        // and with its type set before any load begins.
        for (const auto& [kind, name] : kKinds) {
            auto* holder = add<game::AddressablesHolder>(name, content);
            holder->type = kind;
            manager->holders.push_back(holder);
        }
        ui = add<game::UIManager>("UI");
        // Shows and closes go into one list as text, so a test can compare the exact sequence
        // across both events.
        ui->showDialog.add([this](game::DialogIDs id) { dialogs.push_back("show " + engine::enumName(id)); });
        ui->closeDialog.add([this](game::DialogIDs id) { dialogs.push_back("close " + engine::enumName(id)); });
        reactions = add<game::ReactionController>("Reactions");
        reactions->hint.add([this](std::string id, game::CompletionType) { reactionIds.push_back(id); });
        panel = add<game::LoadingPanel>("LoadingPanel");
        economy = add<game::EconomyManager>("Economy");
        hints = add<game::HintManager>("Hints");
        hand = add<game::HintHandController>("HintHand");
        rules = add<game::SingleLevelController>("Rules");
        hud = add<game::GameplayScreen>("HUD");
        packs = add<game::AssetManagementPlayDeliveryController>("Packs");
        game::LevelManager::levelStarted.add([this] { ++levelsStarted; });
        // These are the rooms load accepts. Any other name would make the map's operator[] insert
        // a null level and hand that to the manager.
        for (const char* room : {"A1", "A2", "A3", "A5"}) levels[room] = makeLevel(room);
    }

    // Loads a level; with soundsReported, the sounds are in at once, as
    // from a sound manager with nothing to load.
    void load(const std::string& room, bool soundsReported = true) {
        // The old level is torn down while singleLevel still points to it; after that the new one
        // is set and loaded. Tests that load twice rely on this step to clear the holders and to
        // drop a load still in progress.
        manager->DestroyCurrent();
        manager->singleLevel = levels[room];
        // The panel is raised first, so a test can tell that the load itself took it down again.
        panel->ShowLoading();
        manager->LoadLevel(game::LevelManager::TypeOfLoading::FromScene);
        if (soundsReported) soundsIn();
    }
    // Plays the part of the sound manager by making its two reports directly. With both in, the
    // content is the one thing a load still waits for.
    void soundsIn() {
        manager->UISoundsLoaded();
        manager->SoundsForLevelLoaded();
    }
    // Frames until the content is in (at most 2 s).
    void untilContent() {
        // The loop gives up silently after 120 frames, so the caller has to check the outcome. For
        // a second load it depends on LoadLevel clearing contentLoaded; a flag left from the level
        // before would end the wait at once.
        for (int i = 0; i < 120 && !manager->contentLoaded; ++i) frames(1);
    }
    // Objects already marked for destruction can still be among the children until a frame has
    // run, so they are passed over. Otherwise a fresh load could appear to hold the old level's
    // content as well.
    std::vector<std::string> childrenOf(Kind kind) {
        std::vector<std::string> names;
        for (const auto& h : manager->holders)
            if (h->type == kind)
                for (auto* child : h->gameObject()->children())
                    if (!child->isDestroying()) names.push_back(child->name());
        return names;
    }
    int count(const std::vector<std::string>& list, const std::string& value) {
        return static_cast<int>(std::count(list.begin(), list.end(), value));
    }

    game::LevelManager* manager = nullptr;
    game::UIManager* ui = nullptr;
    game::ReactionController* reactions = nullptr;
    game::LoadingPanel* panel = nullptr;
    game::EconomyManager* economy = nullptr;
    game::HintManager* hints = nullptr;
    game::HintHandController* hand = nullptr;
    game::SingleLevelController* rules = nullptr;
    game::GameplayScreen* hud = nullptr;
    game::AssetManagementPlayDeliveryController* packs = nullptr;
    // Levels are keyed by the short room name and kept for the whole test, so values on a level
    // can still be checked after another one has been loaded.
    std::map<std::string, std::shared_ptr<SingleLevel>> levels;
    std::vector<std::string> dialogs;
    std::vector<std::string> reactionIds;
    // Counts raises of levelStarted, the sign that a level is fully loaded. A count rather than a
    // flag also catches a level that starts twice.
    int levelsStarted = 0;
};

TEST_F(LevelManagerTest, ContentGoesIntoItsHoldersAndTheLevelSystemsAreSetUp) {
    // The counters and the hand's block start at values the load must change; with zeros the
    // checks further down would pass without any reset.
    economy->numberOfHintsOnLevel = 4;
    economy->numberOfMGOnLevel = 2;
    hand->LevelFinished();
    auto* bar = add<game::CurrentLevelProgress>("Progress");
    auto* steps = add<game::LevelProgressController>("Steps");
    bar->SetProgress(0.8f, false); // left from the level before
    // The sounds are held back here so that the state during loading can be seen before anything
    // completes it.
    load("A1", false);
    EXPECT_TRUE(game::LevelManager::isCurrentlyLoadingLevel);
    EXPECT_FALSE(hud->helpButtonInteractable);
    soundsIn(); // the sounds are in before the content
    EXPECT_EQ(levelsStarted, 0);
    untilContent();

    // Both packages land in the same holder in catalogue order. The sprite carries the same two
    // labels but yields no child, because it is not a template.
    EXPECT_EQ(childrenOf(Kind::InteractableAssets),
              (std::vector<std::string>{"A1 InteractableAssets(Clone)", "A1 InteractableAssets2(Clone)"}));
    EXPECT_EQ(childrenOf(Kind::ZoomZoneAssets), std::vector<std::string>{"A1 ZoomZoneAssets(Clone)"});
    EXPECT_EQ(childrenOf(Kind::Environment), std::vector<std::string>{"RoomA Environment(Clone)"});
    EXPECT_EQ(childrenOf(Kind::LevelUniqueEnvironment), std::vector<std::string>{"A1 LevelUniqueEnvironment(Clone)"});
    // One for each entry of kKinds, the shared environment included.
    EXPECT_EQ(manager->holdersLoaded, 7);

    // Fully loaded at the end of the set-up.
    EXPECT_EQ(levelsStarted, 1);
    EXPECT_EQ(count(reactionIds, "Level Loaded"), 1);
    EXPECT_FALSE(game::LevelManager::isCurrentlyLoadingLevel);
    EXPECT_FALSE(game::LoadingPanel::loadingShown);
    EXPECT_TRUE(hud->helpButtonInteractable && hud->settingsButtonInteractable && hud->coinBalanceButtonInteractable);
    EXPECT_EQ(manager->levelInfoText, "Room A1");
    EXPECT_EQ(rules->level, levels["A1"]);
    EXPECT_EQ(game::SingleLevelController::staticLevel, levels["A1"]);
    EXPECT_EQ(hints->currentLevel, levels["A1"]);
    EXPECT_EQ(hints->activeHintGroup, -1);
    EXPECT_FLOAT_EQ(bar->progress, 0.0f) << "the bar starts again at every load";
    EXPECT_EQ(steps->currentLevel, levels["A1"]);
    EXPECT_EQ(steps->numberOfSteps, static_cast<int>(levels["A1"]->taskCollection.size()));
    EXPECT_FALSE(hand->levelFinishedBlock);
    EXPECT_EQ(economy->numberOfHintsOnLevel, 0);
    EXPECT_EQ(economy->numberOfMGOnLevel, 0) << "mini-game skips count per level too";
    // Preparing a level asks for the state of the external packs once, with exactly the labels the
    // controller lists.
    EXPECT_EQ(doubles.packs->stateRequests, 1);
    EXPECT_EQ(doubles.packs->lastStateRequest, packs->externalGroupLabels);

    // Two more seconds of frames give a repeated set-up or a late flag the chance to raise the
    // event again.
    frames(120);
    EXPECT_EQ(levelsStarted, 1);
    EXPECT_EQ(count(reactionIds, "Level Loaded"), 1);
}

TEST_F(LevelManagerTest, TheStoryAndTheBlurComeAfterTheResetAndTheCameraWaitsForTheWholeLevel) {
    auto* bar = add<game::CurrentLevelProgress>("Progress");
    add<game::CameraMoveController>("Camera");
    auto* blur = add<game::BlurRenderer>("Blur");
    auto* blurView = add<engine::Camera>("BlurCamera");
    blur->blurCamera = blurView;
    auto* story = add<game::StorySystemController>("Story");
    engine::GameObject* storyAsset = world().createObject("StoryAsset", world().createObject("StoryAssets"));
    story->assetsHolder = storyAsset->parent();
    // One frame lets the new components start before the load, so their start-up cannot be
    // mistaken for an effect of the load.
    frames(1);
    // These flags are static, so they may hold anything at this point; false makes sure that the
    // load is what turns them on.
    game::CameraMoveController::moveEnabled = false;
    game::CameraMoveController::zoomEnabled = false;
    bar->SetProgress(0.6f, true);

    // What the story and the blur have seen when the level is whole (sounds
    // in first: the content's set-up makes it whole).
    bool storySeen = false, blurMade = false;
    // The value -1 cannot come from a reset, so the check for 0 also fails if the listener below
    // never ran.
    float progressThen = -1;
    // The listener takes a snapshot at the moment of the event, as later frames would hide the
    // order. It holds the locals by reference, so the event must not be raised after the test body
    // ends. The second load raises it again, after the snapshot has been checked.
    game::LevelManager::levelStarted.add([&] {
        // Setting up the story switches the children of assetsHolder off, so an inactive asset
        // means the story has already run.
        storySeen = !storyAsset->activeSelf();
        blurMade = blurView->targetTexture != nullptr;
        progressThen = bar->progress;
    });
    load("A1");
    untilContent();
    ASSERT_EQ(levelsStarted, 1);
    EXPECT_FLOAT_EQ(progressThen, 0.0f) << "the progress is reset before the level is whole";
    EXPECT_FALSE(storySeen) << "the story is told after the reset and the full load";
    EXPECT_FALSE(blurMade);
    EXPECT_FALSE(storyAsset->activeSelf()) << "the story set up for the room";
    // This has to be an ASSERT because the next check dereferences the texture.
    ASSERT_TRUE(blurView->targetTexture) << "the blur texture was made for the level";
    EXPECT_EQ(blurView->targetTexture->width(), static_cast<int>(blur->maxTextureSize));
    EXPECT_TRUE(game::CameraMoveController::moveEnabled && game::CameraMoveController::zoomEnabled);

    // Sounds last: the camera takes input only once they are in.
    storyAsset->setActive(true);
    game::CameraMoveController::moveEnabled = false;
    load("A1", false);
    untilContent();
    EXPECT_TRUE(manager->contentLoaded);
    EXPECT_FALSE(game::CameraMoveController::moveEnabled) << "the content is in, the sounds are not";
    EXPECT_FALSE(storyAsset->activeSelf()) << "the story does not wait for the sounds";
    soundsIn();
    EXPECT_TRUE(game::CameraMoveController::moveEnabled);
}

TEST_F(LevelManagerTest, ALoadedLevelOffersTheLiveEventFromTheSecondLoadOfTheRunOn) {
    auto* liveOps = add<game::LiveOpsController>("LiveOps");
    game::LiveOpsField open;
    open.eventActive = true;
    open.maxNumberToStartEvent = 1000;
    // The list is filled before LiveOpsEnabled is called, so the controller already has an active
    // event to offer when it is switched on.
    liveOps->liveOpsSettings.field.liveOpsList = {open};
    liveOps->LiveOpsEnabled();
    store().setInt(game::LiveOpsController::kShownEntranceKey, -1); // not shown for any number yet
    const auto offered = [&] { return count(dialogs, "show LiveOpsEnteranceDialog"); };
    load("A1");
    untilContent();
    EXPECT_EQ(offered(), 0) << "not at the run's first level";
    // Room A2 lacks a package file, so this load takes the failure path and the wait runs to its
    // limit. The offer is counted after the following load of A1.
    load("A2");
    untilContent();
    load("A1");
    untilContent();
    EXPECT_EQ(offered(), 1) << "offered at a later load, once for the number";
    // The key has moved from -1 to 0, which records the offer for that number and keeps it from
    // being shown again.
    EXPECT_EQ(store().getInt(game::LiveOpsController::kShownEntranceKey, -1), 0);
}

TEST_F(LevelManagerTest, TheLevelIsFullyLoadedWhenTheLastOfTheThreeFlagsArrives) {
    enum Step { Content, LevelSounds, UiSounds };
    // Four of the six possible orders are enough for each flag to arrive last at least once: the
    // interface sounds twice, the level sounds once and the content once.
    const std::vector<std::vector<Step>> orders = {
        {Content, LevelSounds, UiSounds}, {Content, UiSounds, LevelSounds}, {LevelSounds, Content, UiSounds},
        {UiSounds, LevelSounds, Content},
    };
    for (const auto& steps : orders) {
        // The flag for the interface sounds is cleared by hand so that all three are outstanding
        // again. For the other two the loop relies on the load itself.
        manager->uiSoundsLoaded = false;
        levelsStarted = 0;
        load("A3", false);
        for (size_t i = 0; i < steps.size(); ++i) {
            // Checked before each step, so one or two flags must not start the level. The content
            // cannot arrive early, because frames run in its own step and nowhere else.
            EXPECT_EQ(levelsStarted, 0);
            switch (steps[i]) {
            case Content: untilContent(); break;
            case LevelSounds: manager->SoundsForLevelLoaded(); break;
            case UiSounds: manager->UISoundsLoaded(); break;
            }
        }
        EXPECT_EQ(levelsStarted, 1);
        manager->SoundsForLevelLoaded(); // a late second report changes nothing
        EXPECT_EQ(levelsStarted, 1);
    }
}

TEST_F(LevelManagerTest, TheTimeOnLevelCountsEverySecondOfPlainPlay) {
    load("A3");
    untilContent();
    // Time counts while the gameplay menu is up with no dialog over it. The sum is 3 seconds of
    // play, 2 under the help dialog that do not count, and 1 after it closes, which makes 4.
    ui->showDialog.raise(game::DialogIDs::GamePlayMenu);
    seconds(3.0);
    EXPECT_EQ(levels["A3"]->secondsInLevel, 3);
    ui->showDialog.raise(game::DialogIDs::HelpDialog);
    seconds(2.0);
    EXPECT_EQ(levels["A3"]->secondsInLevel, 3);
    ui->closeDialog.raise(game::DialogIDs::HelpDialog);
    seconds(1.0);
    EXPECT_EQ(levels["A3"]->secondsInLevel, 4);

    load("A1"); // a new load stops the counter and starts it again from 0
    // The counter starts a little into this second, once the content is set up, so no whole second
    // has passed yet. The two seconds that follow bring it to 2, not 3.
    seconds(1.0);
    EXPECT_EQ(levels["A1"]->secondsInLevel, 0);
    untilContent();
    seconds(2.0);
    EXPECT_EQ(levels["A1"]->secondsInLevel, 2);
    // The earlier level keeps its 4 seconds, which shows that its counter stopped instead of
    // running on beside the new one.
    EXPECT_EQ(levels["A3"]->secondsInLevel, 4);
}

TEST_F(LevelManagerTest, HoldersWithoutContentStayEmptyAndTheWorldEnvironmentIsShared) {
    load("A3"); // nothing carries its labels
    untilContent();
    EXPECT_EQ(levelsStarted, 1);
    for (const auto& [kind, name] : kKinds) {
        if (kind != Kind::Environment) {
            EXPECT_TRUE(childrenOf(kind).empty()) << name;
        }
    }
    EXPECT_EQ(childrenOf(Kind::Environment), std::vector<std::string>{"RoomA Environment(Clone)"});

    // The handle turns false once its object is destroyed, where a raw pointer would dangle. Index
    // 5 is the Environment holder, by the order of kKinds.
    engine::Handle<engine::GameObject> previous(manager->holders[5]->gameObject()->children().front());
    load("A5"); // builds its content at once
    // Destruction is completed by the frame, so the handle is checked after it and not straight
    // after load.
    frames(1);
    EXPECT_FALSE(previous); // the previous level's content is gone
    untilContent();
    // The name is the same as before but the object is new: the package is shared between the
    // levels, its instance is not.
    EXPECT_EQ(childrenOf(Kind::Environment), std::vector<std::string>{"RoomA Environment(Clone)"});
    EXPECT_EQ(childrenOf(Kind::LevelUniqueEnvironment), std::vector<std::string>{"A5 LevelUniqueEnvironment(Clone)"});
    EXPECT_EQ(levelsStarted, 2);
}

TEST_F(LevelManagerTest, MissingContentTakesTheFailurePathAndTheNextLoadRecovers) {
    engine::LogCapture log;
    load("A2");
    frames(30);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Rooms/A2/InteractableAssets failed to load"));
    // The whole sequence is compared. The dialogs about additional content and the gameplay menu
    // close first, then the main menu opens, and the failure dialog comes after it.
    EXPECT_EQ(dialogs, (std::vector<std::string>{
                           "close AdditionalContentConnectToInternetDialog", "close AdditionalContentMobileDataDialog",
                           "close AdditionalContentWifiDialog", "close AdditionalContentClearSpaceDialog",
                           "close GamePlayMenu", "show MainMenu", "show LevelFailedToLoadNewDialog"}));
    EXPECT_TRUE(game::Constants::forceLoadLevel);
    EXPECT_TRUE(packs->checkingInternetOnRepeat);
    EXPECT_EQ(levelsStarted, 0);
    EXPECT_EQ(count(reactionIds, "Level Loaded"), 0);
    EXPECT_FALSE(game::LevelManager::isCurrentlyLoadingLevel);
    // One missing package does not stop the others. What did load stays in its holder until the
    // next DestroyCurrent.
    EXPECT_EQ(childrenOf(Kind::ZoomZoneAssets), std::vector<std::string>{"A2 ZoomZoneAssets(Clone)"});
    // The loading panel outlasts the failure by a moment and is gone within the next two seconds.
    EXPECT_TRUE(game::LoadingPanel::loadingShown);
    seconds(2.0);
    EXPECT_FALSE(game::LoadingPanel::loadingShown);

    dialogs.clear();
    load("A1");
    untilContent();
    EXPECT_EQ(levelsStarted, 1);
    // A good load ends the repeated internet check that the failure started and closes the dialog
    // belonging to it.
    EXPECT_EQ(dialogs, std::vector<std::string>{"close NoInternetLevelDialog"});
    EXPECT_FALSE(packs->checkingInternetOnRepeat);
    EXPECT_TRUE(childrenOf(Kind::ZoomZoneAssets) == std::vector<std::string>{"A1 ZoomZoneAssets(Clone)"});
}

TEST_F(LevelManagerTest, TheTestSwitchFailsEveryLoad) {
    // Room A1 has all its files, so the failure can come from the switch alone.
    manager->testLevelFailedToLoad = true;
    load("A1");
    frames(30);
    EXPECT_EQ(levelsStarted, 0);
    EXPECT_TRUE(game::Constants::forceLoadLevel);
    EXPECT_EQ(count(dialogs, "show LevelFailedToLoadNewDialog"), 1);
}

TEST_F(LevelManagerTest, ANewLoadSupersedesOneStillRunning) {
    load("A1"); // Room A1's content is in; its set-up waits for the next frame
    load("A5");
    untilContent();
    // The extra frames would let a dropped load finish its set-up late, which would show as a
    // second start or as the text of Room A1.
    frames(10);
    EXPECT_EQ(levelsStarted, 1);
    EXPECT_EQ(manager->levelInfoText, "Room A5");
    // The trailing space matters: it matches "A1 ZoomZoneAssets(Clone)" but not the shared "RoomA
    // Environment(Clone)".
    for (const auto& [kind, name] : kKinds)
        for (const std::string& child : childrenOf(kind)) EXPECT_EQ(child.find("A1 "), std::string::npos) << child;
    // The two are the shared environment and the unique one of A5. Instances left over from A1
    // would raise the count.
    EXPECT_EQ(engine->content().instanceCount(), 2u); // A5's two packages

    manager->DestroyCurrent();
    frames(1);
    EXPECT_EQ(engine->content().instanceCount(), 0u);
    for (const auto& [kind, name] : kKinds) EXPECT_TRUE(childrenOf(kind).empty()) << name;
}

TEST_F(LevelManagerTest, EveryLoadStartsTheTasksFromTheirAuthoredValues) {
    auto level = levels["A3"];
    game::TaskCollection collection;
    // The collection is deliberately authored as finished, with a completed task, so that the load
    // has something to clear. The amounts 3 and 2 differ so that the two kinds of condition cannot
    // be confused.
    collection.isActive = true;
    collection.isFinished = true;
    game::SingleTask task;
    task.isCompleted = true;
    task.conditions[0].amount = 3;
    collection.tasks.push_back(task);
    game::TaskCondition nonFlow;
    nonFlow.amount = 2;
    collection.nonFlowConditions.push_back(nonFlow);
    level->taskCollection = {collection, collection};

    load("A3");
    untilContent();
    EXPECT_EQ(levelsStarted, 1);
    // This reference is used across the second load as well, so it needs the load to reset the
    // collections in place and not to rebuild the vector.
    auto& first = level->taskCollection[0];
    EXPECT_FALSE(first.isFinished);
    EXPECT_TRUE(first.isActive);
    EXPECT_FALSE(first.tasks[0].isCompleted);
    EXPECT_EQ(level->taskCollection[1].hintGroup, 1); // the last two get their own hint groups

    // Play counts the conditions down ...
    first.tasks[0].conditions[0].amount = 1;
    first.tasks[0].conditions[0].completed = true;
    first.nonFlowConditions[0].amount = 0;
    first.nonFlowConditions[0].completed = true;
    // ... and a replay in the same run starts from the authored values.
    load("A3");
    untilContent();
    // Had the second load taken the current values as authored, these would be 1 and 0 instead of
    // 3 and 2.
    EXPECT_EQ(first.tasks[0].conditions[0].amount, 3);
    EXPECT_FALSE(first.tasks[0].conditions[0].completed);
    EXPECT_EQ(first.nonFlowConditions[0].amount, 2);
    EXPECT_FALSE(first.nonFlowConditions[0].completed);
}

TEST_F(LevelManagerTest, TheSoundManagerReportsBothSoundLoads) {
    auto* sounds = add<game::SoundManager>("Sounds");
    // The clip is given by its full address, while the pool is asked for the part after the slash,
    // "ButtonArrow".
    sounds->uiSoundClips = {{"Sounds/ButtonArrow"}};
    frames(1); // start: the interface clips
    // No reports are made by hand here; the level can start only if the sound manager sends both.
    load("A1", false);
    untilContent();
    frames(5);
    EXPECT_EQ(levelsStarted, 1);
    EXPECT_TRUE(sounds->IsPooled("ButtonArrow"));
    EXPECT_TRUE(sounds->IsPooled("A1_Coin"));
    EXPECT_FLOAT_EQ(sounds->GetSoundLength("A1_Book"), 1.5f);
    EXPECT_TRUE(sounds->IsPooled("Comic_Env_MusicEnv"));

    // The next level's sounds replace these; its labels match nothing, and it
    // still finishes loading.
    load("A3", false);
    untilContent();
    frames(5);
    EXPECT_EQ(levelsStarted, 2);
    EXPECT_FALSE(sounds->IsPooled("A1_Book"));
    // Interface clips are kept through a change of level, unlike the sounds of the room.
    EXPECT_TRUE(sounds->IsPooled("ButtonArrow"));
    EXPECT_TRUE(sounds->IsPooled("Comic_Env_MusicEnv")); // the world's music again
}
