#pragma once
// The rolling three-box in-app message template (RollingThreeCtaDialog): its boxes rollingPart_1 to rollingPart_3.

#include "game/liveops/templates/RollingMultiCtaTemplateDialog.h"

namespace game {

class RollingThreeCtaTemplateSinglePart;

class RollingThreeCtaTemplateDialog : public RollingMultiCtaTemplateDialog {
public:
    engine::Handle<RollingThreeCtaTemplateSinglePart> rollingPart_1;
    engine::Handle<RollingThreeCtaTemplateSinglePart> rollingPart_2;
    engine::Handle<RollingThreeCtaTemplateSinglePart> rollingPart_3;

    DialogIDs dialogId() const override { return DialogIDs::RollingThreeCtaDialog; }
    std::vector<RollingCtaBoxBase*> RollingParts() const override;
};

} // namespace game
