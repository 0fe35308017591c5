#include "game/ui/QuitDialog.h"

#include "engine/log/Log.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"

#include <exception>

namespace game {

void QuitDialog::YesButton() {
    UIManager::Close(DialogIDs::QuitGameDialog);
    try {
        if (auto device = platform::services().device) device->moveToBack();
    } catch (const std::exception&) {
        // The dialog stays usable; the app simply stays in front.
    }
}

} // namespace game
