#include "game/startup/GDPRController.h"

#include "engine/log/Log.h"
#include "platform/Services.h"

namespace game {

// A player who must or did give consent has a form to reopen.
bool GDPRController::isFormAvailable() {
    const platform::Consent& consent = *platform::services().consent;
    const platform::ConsentStatus status = consent.status();
    return !consent.underAge() && (status == platform::ConsentStatus::Required || status == platform::ConsentStatus::Obtained);
}

void GDPRController::ShowFormFromSettings() {
    platform::Consent& consent = *platform::services().consent;
    consent.requestUpdate(consent.underAge(), [](platform::ConsentStatus) {
        platform::services().consent->showForm([](platform::ConsentStatus status) {
            engine::Log::info("GDPRController", "consent after the form: " + std::to_string(static_cast<int>(status)));
        });
    });
}

} // namespace game
