#pragma once
// One call-to-action box: a box of the two-box template dialog.

#include "game/liveops/templates/CtaBoxBase.h"
#include "game/liveops/templates/TwoCtaTemplateDialog.h"

namespace game {

class CtaTemplateSinglePart : public CtaBoxBase {
public:
    engine::Handle<TwoCtaTemplateDialog> twoCtaTemplateDialog;

protected:
    const TemplateDialogBase* owner() const override { return twoCtaTemplateDialog.get(); }
};

} // namespace game
