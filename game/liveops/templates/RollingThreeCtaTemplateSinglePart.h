#pragma once
// One call-to-action box: a box of the rolling three-box template dialog.

#include "game/liveops/templates/RollingCtaBoxBase.h"
#include "game/liveops/templates/RollingThreeCtaTemplateDialog.h"

namespace game {

class RollingThreeCtaTemplateSinglePart : public RollingCtaBoxBase {
public:
    engine::Handle<RollingThreeCtaTemplateDialog> threeCtaTemplateDialog;
    void SetUpResources() {}

protected:
    const TemplateDialogBase* owner() const override { return threeCtaTemplateDialog.get(); }
};

} // namespace game
