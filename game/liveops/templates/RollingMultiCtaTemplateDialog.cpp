/*
 * Locks every box but the one at the message's stored step, and remembers the pressed box while
 * the base class handles the click. ItemFor and OnCollected read that index, so they act on a box
 * only during the click.
 */
#include "game/liveops/templates/RollingMultiCtaTemplateDialog.h"

#include "game/liveops/templates/RollingTemplateProgress.h"

namespace game {

void RollingMultiCtaTemplateDialog::FillContent(const InAppMessageSO::TemplateData& message) {
    MultiCtaTemplateDialog::FillContent(message);
    const int step = RollingTemplateProgress::Step(message.MessageId);
    // Once the step is past the last index, no box matches and all are locked.
    for (RollingCtaBoxBase* part : RollingParts())
        if (part) part->SetUpRollingPart(part->rollingPartIndex != step);
}

void RollingMultiCtaTemplateDialog::ButtonClicked(const OneCtaSingleButtonField& cell) {
    auto* part = cell.gameObject() ? cell.gameObject()->getComponentInParent<RollingCtaBoxBase>(true) : nullptr;
    const InAppMessageSO::TemplateData* message = current();
    // Checks the step again at the click, as it may have moved since the last fill.
    if (part && message && part->rollingPartIndex != RollingTemplateProgress::Step(message->MessageId)) return;
    // A button outside the boxes gives -1 and leaves progress alone.
    pressedPart_ = part ? part->rollingPartIndex : -1;
    MultiCtaTemplateDialog::ButtonClicked(cell);
    pressedPart_ = -1;
}

PurchasableItem RollingMultiCtaTemplateDialog::ItemFor(const InAppMessageSO::ButtonData& button, ctaButtomStates state) const {
    PurchasableItem item = MultiCtaTemplateDialog::ItemFor(button, state);
    if (pressedPart_ >= 0 && current()) item.additionalData = RollingTemplateProgress::Marker(current()->MessageId, pressedPart_);
    return item;
}

void RollingMultiCtaTemplateDialog::OnCollected() {
    if (pressedPart_ >= 0 && current()) RollingTemplateProgress::Completed(current()->MessageId, pressedPart_);
}

} // namespace game
