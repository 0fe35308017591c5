#pragma once
// A stepped fade of a list of UI graphics (by default the active ones on
// its first child and below, collected when it starts): a fade in starts
// them at 0 and adds fadeSpeed each frame until the first reaches
// fadeInMax, then sets all to it; a fade out starts at fadeInMax and ends
// at 0, deactivating the object first when asked. With AnimatorFade every
// graphic takes `alpha` (an animated field) each frame.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class Graphic;
}

namespace game {

class FadeInOutImage : public engine::Behaviour {
public:
    bool fadeIn = false, fadeOut = false;
    float fadeSpeed = 0.03f;
    bool FadeInOnEnable = false;
    bool DisableAfterFadeOut = false;
    bool fadeOnlySelected = false;
    std::vector<engine::Handle<engine::Graphic>> images;
    bool AnimatorFade = false;
    float alpha = 1;
    float fadeInMax = 1;

    void FadeInImage();
    void FadeOutImage();
    void SetImageAlpha(float value);

    void start() override;
    void onEnable() override;
    void update() override;

private:
    void collect();
    float firstAlpha() const;
};

} // namespace game
