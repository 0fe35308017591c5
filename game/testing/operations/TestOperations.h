#pragma once
// The game's test operations, called by name through callMethod: spawn a
// level, clear the screen for play, open and close dialogs, switch the
// story and the hint pointer off, skip the current mini-game, and take
// screenshots, remove the ads (in memory) and pace the frames.
// SetTargetFrameRate switches vertical sync off, sets the loop's target rate
// (60 when the text is no number), locks landscape and removes the ads. A
// missing manager is a warning and "false" or a failure, never success. Screenshot files go only below <data>/screenshots. Main thread.

#include "game/testing/methods/MethodResult.h"

#include <filesystem>
#include <optional>
#include <string>

namespace game::testing {

class TestOperations {
public:
    static MethodResult SpawnLevelByID(const std::string& levelID);
    static MethodResult SetTargetFrameRate(const std::string& fps);
    static MethodResult RemoveAds();
    static MethodResult DisableStory();
    static MethodResult DisableHintPointer();
    static MethodResult TurnOffAllNonGamePlayDialogs();
    static MethodResult IsLevelComplete();
    static MethodResult OpenDialog(const std::string& dialogName);
    static MethodResult CloseDialog(const std::string& dialogName);
    static MethodResult SetLanguage(const std::string& language);
    static MethodResult TakeScreenshot(const std::string& fileName);
    static MethodResult TakeScreenshotToMemory();
    static MethodResult SkipMinigame();
    static MethodResult FinishKeypad();
    static MethodResult CloseZoomZone();

    // The file a screenshot name stands for: a relative path without ".."
    // below <data>/screenshots; none for anything else.
    static std::optional<std::filesystem::path> screenshotPath(const std::filesystem::path& dataDir, const std::string& name);
};

} // namespace game::testing
