/*
 * Drives the game from outside by reaching into its managers: levels, dialogs, loading screen,
 * story, hints, language, mini-games and keypads. Most operations look up a manager, act on it at
 * once and answer in the same call. TakeScreenshot is different: it checks the name and the frame
 * source, then leaves the capture to a routine on TestCoroutineRunner, so its answer comes before
 * the file exists. TakeScreenshotToMemory uses the same frame source but returns the picture
 * directly.
 */
#include "game/testing/operations/TestOperations.h"

#include "engine/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/PngIO.h"
#include "engine/render/Screen.h"
#include "engine/util/Base64.h"
#include "engine/util/EnumNames.h"
#include "engine/util/Format.h"
#include "game/economy/EconomyManager.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/SingleLevel.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/localization/LanguageManager.h"
#include "game/puzzles/locks/PushButtonKeypad.h"
#include "game/story/StoryStatics.h"
#include "game/testing/TestingStatics.h"
#include "game/testing/gameadapter/TestCoroutineRunner.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/ui/DialogIDs.h"
#include "game/ui/LoadingPanel.h"
#include "game/localization/LanguageManager.h"
#include "game/ui/UIManager.h"

#include <system_error>

namespace game::testing {

namespace {
constexpr const char* kTag = "TestGameAdapter";

std::optional<DialogIDs> dialogNamed(const std::string& name) {
    return engine::parseEnum<DialogIDs>(name, true);
}

// Shared body of OpenDialog and CloseDialog; op only names the caller in the log. The name is
// parsed before the manager is looked up, so an unknown name is reported as such even when there
// is no UIManager.
MethodResult raiseDialog(const std::string& op, const std::string& name, bool open) {
    std::optional<DialogIDs> id = dialogNamed(name);
    if (!id) {
        engine::Log::warning(kTag, op + ": Invalid dialog name: " + name);
        return MethodResult::flag(false);
    }
    UIManager* ui = UIManager::instance.get();
    if (!ui) {
        engine::Log::warning(kTag, op + ": UIManager not found");
        return MethodResult::flag(false);
    }
    if (open)
        ui->showDialog.raise(*id);
    else
        ui->closeDialog.raise(*id);
    engine::Log::info(kTag, op + (open ? ": Opened " : ": Closed ") + engine::enumName(*id));
    return MethodResult::flag(true);
}

// The capture function may be unset, and calling it then would fail, so that case becomes "no
// image", the same as a capture that yields none.
std::optional<engine::Image> captureFrame() {
    const FrameCapture& source = testingStatics.frameCapture;
    return source.capture ? source.capture() : std::nullopt;
}

// The path is taken by value because the routine outlives TakeScreenshot: a reference to the
// caller's local would dangle after the first wait. The caller has been answered by then, so what
// goes wrong from here on shows only in the log.
engine::Routine screenshotRoutine(std::filesystem::path file) {
    // Waits until the frame is finished, so that the capture does not take a half-drawn one.
    co_await engine::EndOfFrame{};
    std::error_code ec;
    const std::filesystem::path dir = file.parent_path();
    if (!std::filesystem::exists(dir, ec)) {
        // create_directories also returns false when the directory already exists, so only false
        // together with an error code counts as a failure.
        if (!std::filesystem::create_directories(dir, ec) && ec) {
            engine::Log::error(kTag, "Failed to create directory: " + ec.message());
            co_return;
        }
        engine::Log::info(kTag, "Created directory: " + dir.string());
    }
    std::optional<engine::Image> image = captureFrame();
    std::string error;
    // When the capture gave no image, write is not called and error stays empty; the log line then
    // ends after the file name.
    if (!image || !engine::PngIO::write(file, *image, &error)) {
        engine::Log::error(kTag, "Screenshot failed: " + file.string() + (error.empty() ? "" : ": " + error));
        co_return;
    }
    engine::Log::info(kTag, "Screenshot initiated: " + file.string());
    // The file is looked for again half a second later. The result changes only the log, not the
    // answer already given.
    co_await engine::WaitRealSeconds{0.5f};
    if (std::filesystem::exists(file, ec))
        engine::Log::info(kTag, "Screenshot confirmed: " + file.string());
    else
        engine::Log::warning(kTag, "Screenshot file not found: " + file.string());
}
} // namespace

MethodResult TestOperations::SpawnLevelByID(const std::string& levelID) {
    LevelOrder* order = LevelOrder::instance.get();
    // An empty level list is treated like a missing LevelOrder. The test levels are not searched
    // in that case either.
    if (!order || order->finalLevels.empty()) {
        engine::Log::error(kTag, "SpawnLevelByID: LevelOrder not initialized");
        return MethodResult::failure("NOT_AVAILABLE", "LevelOrder not initialized");
    }
    // The position is needed, not just the level, because SpawnLevelByIndex takes an index: the
    // third entry is spawned with 2. Null entries keep their place in the count, and the first
    // level with the name wins.
    for (std::size_t i = 0; i < order->finalLevels.size(); ++i) {
        const auto& level = order->finalLevels[i];
        if (!level || level->levelName != levelID) continue;
        order->SpawnLevelByIndex(static_cast<int>(i), true);
        engine::Log::info(kTag, engine::format("SpawnLevelByID: {0} (index {1})", levelID, i));
        return MethodResult::none();
    }
    // Reached only when no regular level has the name, so a regular level hides a test level that
    // is called the same.
    if (const auto test = order->FindTestLevel(levelID)) {
        order->SpawnTestLevel(test);
        engine::Log::info(kTag, "SpawnLevelByID: " + levelID + " (test level)");
        return MethodResult::none();
    }
    engine::Log::error(kTag, "SpawnLevelByID: level not found: " + levelID);
    return MethodResult::failure("LEVEL_NOT_FOUND", "level not found: " + levelID);
}

MethodResult TestOperations::SetTargetFrameRate(const std::string& fps) {
    // "30" gives 30, and text that cannot be parsed, such as "abc" or an empty one, gives 60.
    const int rate = engine::parseInt(fps).value_or(60);
    if (engine::FrameLoop* loop = engine::FrameLoop::current()) {
        loop->setVSyncCount(0);
        loop->setTargetFrameRate(rate);
    }
    engine::Log::info(kTag, engine::format("targetFrameRate={0}, vSync=0", rate));
    engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeRight);
    engine::Log::info(kTag, "Locked orientation to LandscapeRight");
    (void)RemoveAds();
    // The rate after parsing, so a driver that sent "abc" reads "60" and can tell that the default
    // was used.
    return MethodResult::value(std::to_string(rate));
}

// In memory only, as a purchase would before it is stored.
MethodResult TestOperations::RemoveAds() {
    EconomyManager* economy = EconomyManager::instance.get();
    if (!economy) {
        engine::Log::warning(kTag, "RemoveAds: EconomyManager or inventory not available");
        return MethodResult::failure("NOT_AVAILABLE", "EconomyManager or inventory not available");
    }
    economy->inventory.adsAreRemoved = true;
    engine::Log::info(kTag, "Ads removed");
    return MethodResult::none();
}

MethodResult TestOperations::DisableStory() {
    // Both flags are cleared, the local one and the remote one. They are static, so this needs no
    // manager and has no failing case.
    StoryConstants::storyEnabled = false;
    StoryConstants::storyEnabledOnRemote = false;
    engine::Log::info(kTag, "Stories disabled");
    return MethodResult::none();
}

MethodResult TestOperations::DisableHintPointer() {
    HintHandController* hand = HintHandController::instance.get();
    if (!hand) {
        engine::Log::warning(kTag, "DisableHintPointer: HintHandController not available");
        return MethodResult::failure("NOT_AVAILABLE", "HintHandController not available");
    }
    // Deactivated, not destroyed: InteractableLookup and PressByName::TapNow both ask for
    // HintHandController::instance and refuse to work without one.
    hand->gameObject()->setActive(false);
    engine::Log::info(kTag, "Hint pointer disabled");
    return MethodResult::none();
}

// The order matters: close everything, take the loading screen away, then open GamePlayMenu. The
// first step goes through all dialog ids, GamePlayMenu among them, so opening it any earlier would
// be undone.
MethodResult TestOperations::TurnOffAllNonGamePlayDialogs() {
    UIManager* ui = UIManager::instance.get();
    if (!ui) {
        engine::Log::warning(kTag, "UIManager not found");
        return MethodResult::failure("NOT_AVAILABLE", "UIManager not found");
    }
    for (DialogIDs id : engine::enumValues<DialogIDs>()) {
        // The instance is read again on each pass, and again further down, because closing a
        // dialog runs its listeners and the manager may be gone afterwards. The pointer taken at
        // the top serves only for the first check.
        if (!UIManager::instance) break;
        UIManager::instance->closeDialog.raise(id);
    }
    if (LoadingPanel* panel = LoadingPanel::instance.get()) {
        // Hiding the panel's object is not enough: the input block and the gameplay block held
        // under LoadingDummyDialog are separate state and are lifted one by one.
        if (engine::GameObject* shown = panel->panel.get()) shown->setActive(false);
        panel->inputBlocked = false;
        if (UIManager::instance) UIManager::instance->UnblockGameplay(DialogIDs::LoadingDummyDialog);
    }
    // Static, so it is cleared even when no LoadingPanel exists.
    LoadingPanel::loadingShown = false;
    if (UIManager::instance) UIManager::instance->showDialog.raise(DialogIDs::GamePlayMenu);
    engine::Log::info(kTag, "Closed all dialogs, hid loading, and activated GamePlayMenu");
    return MethodResult::none();
}

MethodResult TestOperations::IsLevelComplete() {
    UIManager* ui = UIManager::instance.get();
    // Without a UIManager no end dialog can be showing, so the answer is a plain "false" that a
    // polling driver can simply ask for again.
    if (!ui) return MethodResult::flag(false);
    for (DialogIDs id : {DialogIDs::LevelDone, DialogIDs::LevelDoneBattlePass, DialogIDs::TutorialCompleteDialog})
        if (ui->IsThisDialogActive(id)) return MethodResult::flag(true);
    return MethodResult::flag(false);
}

MethodResult TestOperations::OpenDialog(const std::string& name) { return raiseDialog("OpenDialog", name, true); }
MethodResult TestOperations::CloseDialog(const std::string& name) { return raiseDialog("CloseDialog", name, false); }

// Switches as the language dialog does; the switch itself ends a few frames later.
MethodResult TestOperations::SetLanguage(const std::string& language) {
    LanguageManager* languages = LanguageManager::instance.get();
    if (!languages) {
        engine::Log::warning(kTag, "SetLanguage: LanguageManager not found");
        return MethodResult::flag(false);
    }
    languages->SwitchToLanguage(language, true);
    engine::Log::info(kTag, "SetLanguage: Changed to " + language);
    // "true" says that the switch was requested. The language text is passed on unchecked, and a
    // driver should wait before it reads translated texts.
    return MethodResult::flag(true);
}

// Pure path arithmetic that touches no disk. With the data folder "data", the name
// "run1/./shot.png" becomes "data/screenshots/run1/shot.png".
std::optional<std::filesystem::path> TestOperations::screenshotPath(const std::filesystem::path& dataDir, const std::string& name) {
    const std::filesystem::path relative(name);
    // is_absolute alone is not enough on Windows: "C:shot.png" has a root name and "\shot.png" a
    // root directory, yet neither is absolute. Joined to the data folder, such a name would
    // replace part or all of it.
    if (name.empty() || relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
    // Whole path parts are compared, so "a..b.png" is accepted, while "a/../b.png" is refused
    // although it would stay inside the folder.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    // With an empty data folder the result would be relative to the working directory, so no path
    // is given.
    if (dataDir.empty()) return std::nullopt;
    return dataDir / "screenshots" / relative.lexically_normal();
}

MethodResult TestOperations::TakeScreenshot(const std::string& fileName) {
    engine::Engine* running = engine::Engine::current();
    std::optional<std::filesystem::path> file =
        running ? screenshotPath(running->options().dataDir, fileName) : std::nullopt;
    if (!file) {
        engine::Log::error(kTag, "TakeScreenshot: refused path '" + fileName + "' (a relative name inside the data folder only)");
        return MethodResult::failure("INVALID_PARAM", "screenshot name must be a relative path without '..': " + fileName);
    }
    // Checked before the routine starts, because this is the last point where a missing frame
    // source can still be told to the caller.
    if (!testingStatics.frameCapture.capture) return MethodResult::failure("NOT_AVAILABLE", "no frame to capture");
    TestCoroutineRunner* runner = TestCoroutineRunner::Instance();
    if (!runner) return MethodResult::failure("NOT_AVAILABLE", "no routine runner");
    runner->startRoutine(screenshotRoutine(*file), "TakeScreenshot");
    // Means that the routine was started, not that the file is written. A driver has to wait for
    // the file itself.
    return MethodResult::flag(true);
}

// Captures right away, without the end-of-frame wait of screenshotRoutine. Failures are answered
// with an empty text instead of a failure code, so the caller must test for "".
MethodResult TestOperations::TakeScreenshotToMemory() {
    std::optional<engine::Image> image = captureFrame();
    if (!image) {
        engine::Log::error(kTag, "TakeScreenshotToMemory: Failed to capture screenshot");
        return MethodResult::value("");
    }
    std::string error;
    std::optional<std::vector<uint8_t>> png = engine::PngIO::encode(*image, &error);
    if (!png || png->empty()) {
        engine::Log::error(kTag, "TakeScreenshotToMemory: Failed to encode PNG");
        return MethodResult::value("");
    }
    std::string text = engine::base64Encode(*png);
    // Logged before the return because text is moved from there. Base64 writes 4 characters for
    // every 3 bytes begun, so 10 bytes become 16 characters.
    engine::Log::info(kTag, engine::format("TakeScreenshotToMemory: Captured {0} bytes ({1} base64 chars)", png->size(), text.size()));
    return MethodResult::value(std::move(text));
}

MethodResult TestOperations::CloseZoomZone() {
    ZoomZoneController* zones = ZoomZoneController::instance.get();
    // Having nothing to close is not an error: the answer is the same as after a close, and only
    // the log tells the two apart.
    if (!zones || !zones->isSomethingOpened()) {
        engine::Log::warning(kTag, "CloseZoomZone: No zoom zone is open");
        return MethodResult::none();
    }
    zones->CloseLastZoomZone(true);
    engine::Log::info(kTag, "CloseZoomZone: Closed current zoom zone");
    return MethodResult::none();
}

MethodResult TestOperations::SkipMinigame() {
    MinigameController* controller = MinigameController::instance.get();
    // A missing controller and a controller without a current mini-game both end as null here and
    // share one answer.
    MinigameObject* current = controller ? controller->currentMinigame.get() : nullptr;
    if (!current) {
        engine::Log::warning(kTag, "SkipMinigame: No active minigame to skip");
        return MethodResult::flag(false);
    }
    // The name is read before the skip, since the skip may end the mini-game that current points
    // to.
    engine::Log::info(kTag, "SkipMinigame: Skipping " + current->GetInteractableName());
    // As the skip button does: the reaction, the hub, the puzzles, one skip spent.
    if (HintManager* hints = HintManager::instance.get()) hints->SkipMiniGameClicked();
    else controller->Skip();
    return MethodResult::flag(true);
}

MethodResult TestOperations::FinishKeypad() {
    // OpenTarget chooses the keypad; null means that there is none to finish, which is answered
    // with "false".
    PushButtonKeypad* keypad = PushButtonKeypad::OpenTarget();
    if (!keypad) {
        engine::Log::warning(kTag, "PushButtonKeypad: No keypads to finish");
        return MethodResult::flag(false);
    }
    keypad->AutoFinish();
    return MethodResult::flag(true);
}

} // namespace game::testing
