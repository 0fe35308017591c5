#include "game/testing/TestingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/testing/capture/CorvaneInputCapture.h"
#include "game/testing/cheats/CheatButton.h"
#include "game/testing/cheats/CheatSettingsDialog.h"
#include "game/testing/executor/CorvaneCommandExecutor.h"
#include "game/testing/ids/CorvaneRuntimeTagger.h"
#include "game/testing/ids/CorvaneTestId.h"

namespace game {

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
    reg.addComponent<CorvaneInputCapture, Behaviour>("CorvaneInputCapture")
        .field("isCapturing", &CorvaneInputCapture::isCapturing);
    reg.addComponent<CheatButton, Behaviour>("CheatButton").field("unlockLevels", &CheatButton::unlockLevels);
    reg.addComponent<CheatSettingsDialog, DownloadWallTestSwitches>("CheatSettingsDialog");
}

} // namespace game
