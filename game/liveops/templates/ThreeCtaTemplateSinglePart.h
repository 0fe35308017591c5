#pragma once
// One call-to-action box: a box of the three-box template dialog.

#include "game/liveops/templates/CtaBoxBase.h"
#include "game/liveops/templates/ThreeCtaTemplateDialog.h"

namespace game {

class ThreeCtaTemplateSinglePart : public CtaBoxBase {
public:
    engine::Handle<ThreeCtaTemplateDialog> threeCtaTemplateDialog;
    void SetUpResources() {}

protected:
    const TemplateDialogBase* owner() const override { return threeCtaTemplateDialog.get(); }
};

} // namespace game
