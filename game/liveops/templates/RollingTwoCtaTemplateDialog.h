#pragma once
// The rolling two-box in-app message template (RollingTwoCtaDialog): its boxes rollingPart_1, rollingPart_2.

#include "game/liveops/templates/RollingMultiCtaTemplateDialog.h"

namespace game {

class RollingTwoCtaTemplateSinglePart;

class RollingTwoCtaTemplateDialog : public RollingMultiCtaTemplateDialog {
public:
    engine::Handle<RollingTwoCtaTemplateSinglePart> rollingPart_1;
    engine::Handle<RollingTwoCtaTemplateSinglePart> rollingPart_2;

    DialogIDs dialogId() const override { return DialogIDs::RollingTwoCtaDialog; }
    std::vector<RollingCtaBoxBase*> RollingParts() const override;
};

} // namespace game
