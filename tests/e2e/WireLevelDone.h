#pragma once
// Steps of the wire tests around a level's end: going on after whichever
// level-done dialog opened, the plain one or the battle pass's. A test of
// the plain dialog's own behaviour switches the battle pass off with
// SwitchedProfile.h.
#include "DriverErrors.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {

inline const std::string kLevelDoneContinue = "LevelDoneContinueButton";
inline const std::string kBattlePassContinue = "BattlePassNextLevelButton";
inline const std::string kBattlePassBlockPanel = "BattlePassDoneBlockPanel";

inline bool shown(driver::CorvaneTestClient& client, const std::string& id) {
    return errorCodeOf([&] { client.AssertVisible(id); }) == "<no error>";
}

// The continue button of the level-done dialog that opened within
// `timeoutMs`, or "" when neither did.
inline std::string waitForLevelDone(driver::CorvaneTestClient& client, int timeoutMs = 8000) {
    for (int waited = 0; waited <= timeoutMs; waited += 250) {
        for (const std::string& id : {kLevelDoneContinue, kBattlePassContinue})
            if (shown(client, id)) return id;
        client.Wait(250);
    }
    return {};
}

// Waits for either level-done dialog and presses its continue button; the
// battle pass's once its unlock animation no longer blocks the dialog.
inline void continueAfterLevelDone(driver::CorvaneTestClient& client, int timeoutMs = 8000) {
    const std::string button = waitForLevelDone(client, timeoutMs);
    ASSERT_FALSE(button.empty()) << "no level-done dialog opened";
    client.Wait(800);
    if (button == kBattlePassContinue) {
        for (int i = 0; i < 60 && shown(client, kBattlePassBlockPanel); ++i) client.Wait(250);
        ASSERT_FALSE(shown(client, kBattlePassBlockPanel)) << "the battle-pass dialog stays blocked";
    }
    client.Tap(button);
}

} // namespace e2e
