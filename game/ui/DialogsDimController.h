#pragma once
// The dim layer behind dialogs: ShowDim and HideDim set the "ShowDim" and
// "HideDim" triggers of its own animator; dialog animations call them.

#include "game/ui/UiStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class DialogsDimController : public engine::Behaviour {
public:
    static inline engine::Handle<DialogsDimController>& instance = uiStatics.dimController;

    void awake() override { instance = this; }
    void onDestroy() override;
    void ShowDim();
    void HideDim();
};

} // namespace game
