/*
 * Gives the two boxes as base pointers in field order; the list owns neither of them.
 */
#include "game/liveops/templates/RollingTwoCtaTemplateDialog.h"

#include "game/liveops/templates/RollingTwoCtaTemplateSinglePart.h"

namespace game {

std::vector<RollingCtaBoxBase*> RollingTwoCtaTemplateDialog::RollingParts() const { return {rollingPart_1.get(), rollingPart_2.get()}; }

} // namespace game
