#pragma once
// A call-to-action box of a rolling template: boxes unlock one after
// another. Locked, its main button cannot be pressed, lockedObj shows and
// the button wears silverButtonImage; unlocked, greenButtonImage.

#include "game/liveops/templates/CtaBoxBase.h"

#include <string>

namespace game {

class RollingCtaBoxBase : public CtaBoxBase {
public:
    engine::Handle<engine::GameObject> lockedObj;
    engine::Handle<engine::Button> mainCtaButton;
    int rollingPartIndex = 0;
    std::string greenButtonImage;
    std::string silverButtonImage;

    void SetUpRollingPart(bool locked);
};

} // namespace game
