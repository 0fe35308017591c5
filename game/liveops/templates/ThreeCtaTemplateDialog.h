#pragma once
// The three-box in-app message template (MainThreeCTADialog_Kinoa).

#include "game/liveops/templates/MultiCtaTemplateDialog.h"

namespace game {

class ThreeCtaTemplateDialog : public MultiCtaTemplateDialog {
public:
    DialogIDs dialogId() const override { return DialogIDs::MainThreeCTADialog_Kinoa; }
};

} // namespace game
