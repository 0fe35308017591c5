/*
 * Shows a bottle's fill picture and hides its renderers for a time. The two use different
 * switches, the pictures' active state and the renderers' enabled state, so the amount can change
 * while the bottle is hidden.
 */
#include "game/puzzles/roomI/Room_I3_Boca.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

int Room_I3_Boca::Capacity(Tip tip) {
    switch (tip) {
    case Tip::cetiri: return 4;
    case Tip::pet: return 5;
    case Tip::sedam: return 7;
    default: return 0;
    }
}

void Room_I3_Boca::QuantityAdjust() {
    engine::Log::info("Room_I3_Boca", "QuantityAdjust 1 Tip = " + engine::enumName(tip));
    if (!isBottle()) return;
    // Three litres show index 2; zero matches no index and hides them all.
    for (size_t k = 0; k < tecnost.size(); ++k)
        if (engine::GameObject* picture = tecnost[k].get())
            picture->setActive(static_cast<int>(k) + 1 == trenutnoLitara);
}

void Room_I3_Boca::HideForSeconds(float seconds) { startRoutine(Hide(seconds)); }

engine::Routine Room_I3_Boca::Hide(float seconds) {
    ShowRenderers(false);
    co_await engine::WaitSeconds{seconds};
    ShowRenderers(true);
}

// Needed because a hide that stops during its wait does not reach its last line.
void Room_I3_Boca::onDisable() { ShowRenderers(true); }

void Room_I3_Boca::ShowRenderers(bool on) {
    for (engine::SpriteRenderer* r : gameObject()->getComponentsInChildren<engine::SpriteRenderer>(true))
        r->setEnabled(on);
}

} // namespace game
