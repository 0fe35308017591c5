/*
 * Describes the test automation's components to the engine's type registry, so that their fields
 * and methods can be reached by name. Each addComponent call opens one type with its C++ base and
 * its registered name, and the field and method calls chained to it add members to that same type.
 * All entries go into the one shared registry instance.
 */
#include "game/testing/TestingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/testing/capture/CorvaneInputCapture.h"
#include "game/testing/cheats/CheatButton.h"
#include "game/testing/cheats/CheatSettingsDialog.h"
#include "game/testing/executor/CorvaneCommandExecutor.h"
#include "game/testing/ids/CorvaneRuntimeTagger.h"
#include "game/testing/ids/CorvaneTestId.h"

namespace game {

// The quoted names are plain strings that the compiler does not compare with the members beside
// them. Renaming a C++ member therefore leaves its registered name as it was, and changing a
// string changes the name that lookups must use.
void registerTestingTypes() {
    using engine::Behaviour;
    using namespace game::testing;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<CorvaneTestId, Behaviour>("CorvaneTestId")
        .field("testId", &CorvaneTestId::testId)
        .field("anchorId", &CorvaneTestId::anchorId)
        .field("localId", &CorvaneTestId::localId)
        .field("dynamicKey", &CorvaneTestId::dynamicKey)
        .field("displayText", &CorvaneTestId::displayText)
        .field("objectRole", &CorvaneTestId::objectRole)
        .field("isManualOverride", &CorvaneTestId::isManualOverride);
    reg.addComponent<CorvaneRuntimeTagger, Behaviour>("CorvaneRuntimeTagger")
        .field("rescanInterval", &CorvaneRuntimeTagger::rescanInterval);
    reg.addComponent<CorvaneCommandExecutor, Behaviour>("CorvaneCommandExecutor");
    // Only the on/off switch is registered; the state of a press in progress is private and stays
    // out of the registry.
    reg.addComponent<CorvaneInputCapture, Behaviour>("CorvaneInputCapture")
        .field("isCapturing", &CorvaneInputCapture::isCapturing);
    // The press count, step, is left out, so only unlockLevels is available as a registered field.
    reg.addComponent<CheatButton, Behaviour>("CheatButton")
        .field("unlockLevels", &CheatButton::unlockLevels)
        .method("Pressed", &CheatButton::Pressed);
    // The base given here is DownloadWallTestSwitches, not Behaviour as for the other types. The
    // name "OpenTestLevel" is bound to OpenTestLevelClick, not to the OpenTestLevel overload of
    // work that takes a level name.
    reg.addComponent<CheatSettingsDialog, DownloadWallTestSwitches>("CheatSettingsDialog")
        .field("testButtonAdsTxt", &CheatSettingsDialog::testButtonAdsTxt)
        .field("testButtonAdsCacheTxt", &CheatSettingsDialog::testButtonAdsCacheTxt)
        .field("toggleTestDownload", &CheatSettingsDialog::toggleTestDownload)
        .field("toggleTestNotEnoughSpace", &CheatSettingsDialog::toggleTestNotEnoughSpace)
        .field("toggleTestUpdateAvailable", &CheatSettingsDialog::toggleTestUpdateAvailable)
        .field("toggleTestPlayStoreNotFound", &CheatSettingsDialog::toggleTestPlayStoreNotFound)
        .field("toggleTestAccessDenied", &CheatSettingsDialog::toggleTestAccessDenied)
        .field("toggleTestApiNotAvailable", &CheatSettingsDialog::toggleTestApiNotAvailable)
        .field("toggleTestPackUnavailable", &CheatSettingsDialog::toggleTestPackUnavailable)
        .field("toggleTestGameNotAvailable", &CheatSettingsDialog::toggleTestGameNotAvailable)
        .field("toggleTestHitTheWall", &CheatSettingsDialog::toggleTestHitTheWall)
        .field("toggleTestLevelFailedToLoad", &CheatSettingsDialog::toggleTestLevelFailedToLoad)
        .field("toggleFirebaseAnalytics", &CheatSettingsDialog::toggleFirebaseAnalytics)
        .method("AddSkipsAndHints", &CheatSettingsDialog::AddSkipsAndHints)
        .method("UnlockAllLevels", &CheatSettingsDialog::UnlockAllLevels)
        .method("OpenTestLevel", &CheatSettingsDialog::OpenTestLevelClick)
        .method("ChangeAdsTypeClick", &CheatSettingsDialog::ChangeAdsTypeClick)
        .method("ChangeCacheClick", &CheatSettingsDialog::ChangeCacheClick);
}

} // namespace game
