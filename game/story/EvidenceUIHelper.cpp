/*
 * Passes a tile's click and voice-over to the evidence board, and does nothing when there is no
 * board.
 */
#include "game/story/EvidenceUIHelper.h"

#include "engine/core/GameObject.h"
#include "game/story/EvidenceDialog.h"

namespace game {

void EvidenceUIHelper::evidenceClicked() {
    if (EvidenceDialog* board = EvidenceDialog::instance.get()) board->UpdateShowcaseImage(this, voiceOverSound);
}

int EvidenceUIHelper::siblingIndex() const { return gameObject()->siblingIndex(); }

} // namespace game
