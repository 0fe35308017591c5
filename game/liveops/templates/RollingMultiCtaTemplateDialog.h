#pragma once
// A rolling template: its boxes unlock one after another. Only the box of
// the message's current step (RollingTemplateProgress) can be pressed; a
// purchase from it carries the box, so that its grant unlocks the next, and a
// collection unlocks the next at once.

#include "game/liveops/templates/MultiCtaTemplateDialog.h"
#include "game/liveops/templates/RollingCtaBoxBase.h"

#include <vector>

namespace game {

class RollingMultiCtaTemplateDialog : public MultiCtaTemplateDialog {
public:
    void ButtonClicked(const OneCtaSingleButtonField& cell) override;
    virtual std::vector<RollingCtaBoxBase*> RollingParts() const = 0;

protected:
    void FillContent(const InAppMessageSO::TemplateData& message) override;
    PurchasableItem ItemFor(const InAppMessageSO::ButtonData& button, ctaButtomStates state) const override;
    void OnCollected() override;

private:
    int pressedPart_ = -1;
};

} // namespace game
