#pragma once
// The blurred copy of the room behind dialogs: `blurCamera` renders the room
// into a texture `maxTextureSize` wide (its height keeping the screen's
// shape) that the blur material draws ("_RenTex"), tinted by "_TintColor".
// The texture is rebuilt after every level load, the old one given up first.
// It also times the short transition of a two-scene room: a first phase
// (0.1 s, 0.2 s left-right), the wait asked for, a second phase (0.05 s,
// 0.1 s left-right); a second request while one runs is ignored. When the
// component goes, the tint is set back to `resetColor`.

#include "game/ui/UiStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

#include <memory>

namespace engine {
class Camera;
class Material;
class Renderer;
} // namespace engine

namespace game {

class BlurRenderer : public engine::Behaviour {
public:
    static inline engine::Handle<BlurRenderer>& instance = uiStatics.blurRenderer;

    engine::Handle<engine::Camera> blurCamera;
    engine::Handle<engine::Renderer> blurTarget; // draws the blur material
    float maxTextureSize = 1024;
    engine::Color resetColor{1, 1, 1, 1};
    bool disableBlur = false;
    std::shared_ptr<engine::Material> blurMaterial;

    void awake() override;
    void onDestroy() override;

    void GetTextureForBlue();
    void HideBlurImmediately();
    void ShowTransitionAnimation(float duration, bool leftRightTransition);
    bool isTransitioning() const { return animCalled_; }

    // The blur texture's size for a screen: maxTextureSize wide, truncated.
    static engine::Vec2 textureSize(float maxTextureSize, int screenWidth, int screenHeight);

private:
    engine::Routine Transition(float duration, bool leftRightTransition);
    engine::Color matColor_{1, 1, 1, 1};
    bool animCalled_ = false;
};

} // namespace game
