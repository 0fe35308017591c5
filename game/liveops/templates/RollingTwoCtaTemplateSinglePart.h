#pragma once
// One call-to-action box: a box of the rolling two-box template dialog.

#include "game/liveops/templates/RollingCtaBoxBase.h"
#include "game/liveops/templates/RollingTwoCtaTemplateDialog.h"

namespace game {

class RollingTwoCtaTemplateSinglePart : public RollingCtaBoxBase {
public:
    engine::Handle<RollingTwoCtaTemplateDialog> twoCtaTemplateDialog;

protected:
    const TemplateDialogBase* owner() const override { return twoCtaTemplateDialog.get(); }
};

} // namespace game
