#pragma once
// The two-box in-app message template (MainTwoCTADialog_Kinoa).

#include "game/liveops/templates/MultiCtaTemplateDialog.h"

namespace game {

class TwoCtaTemplateDialog : public MultiCtaTemplateDialog {
public:
    DialogIDs dialogId() const override { return DialogIDs::MainTwoCTADialog_Kinoa; }
};

} // namespace game
