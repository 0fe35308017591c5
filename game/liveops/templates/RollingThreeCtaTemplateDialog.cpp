/*
 * Gives the three boxes as base pointers, which needs their full type from the header below.
 */
#include "game/liveops/templates/RollingThreeCtaTemplateDialog.h"

#include "game/liveops/templates/RollingThreeCtaTemplateSinglePart.h"

namespace game {

std::vector<RollingCtaBoxBase*> RollingThreeCtaTemplateDialog::RollingParts() const { return {rollingPart_1.get(), rollingPart_2.get(), rollingPart_3.get()}; }

} // namespace game
