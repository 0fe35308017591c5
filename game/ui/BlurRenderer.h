#pragma once
// The blurred copy of the room behind dialogs: `blurCamera` renders the room
// into a texture `maxTextureSize` wide (scaled by the render quality's
// resolution factor, its height keeping the screen's shape), "_RenTex" of
// the blur material. The renderer keeps a blurred copy of that texture
// (engine::BlurredCopy: made again only when the room under it changed),
// which the backdrop `blurTarget` (a raw image at the back of the dialog
// canvas) shows as one opaque picture, so the room and the HUD under it are
// not drawn. The blur spans "BlurX" x the texture's width (and "BlurY" x its
// height) four times over each way, as nine taps "BlurX" apart would.
//
// The backdrop shows while one of `blurredDialogs` is open and the main
// menu is not (the book covers the room then); the blur camera runs only
// while the backdrop shows. The texture is rebuilt after every level load,
// the old one given up first.
//
// It also runs the short transition of a two-scene room: a first phase
// (0.1 s, 0.2 s left-right) in which the blurred room fades in, the wait
// asked for, a second phase (0.05 s, 0.1 s left-right) in which it fades
// out; meanwhile the story objects ride with the first scene. A second
// request while one runs is ignored. At its end the hint is repeated. When
// the component goes, the tint is set back to `resetColor`.

#include "game/ui/DialogIDs.h"
#include "game/ui/UiStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class BlurredCopy;
class Camera;
class Material;
class RawImage;
} // namespace engine

namespace game {

class BlurRenderer : public engine::Behaviour {
public:
    static inline engine::Handle<BlurRenderer>& instance = uiStatics.blurRenderer;
    // The blur's reach over its "BlurX" / "BlurY" step: nine taps.
    static constexpr float kTapSpan = 4;
    static constexpr float kDefaultBlurStep = 0.005f;

    engine::Handle<engine::Camera> blurCamera;
    engine::Handle<engine::RawImage> blurTarget; // the backdrop that shows the blurred room
    float maxTextureSize = 1024;
    engine::Color resetColor{1, 1, 1, 1};
    bool disableBlur = false;
    std::vector<DialogIDs> blurredDialogs;
    std::shared_ptr<engine::Material> blurMaterial;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void GetTextureForBlue();
    void HideBlurImmediately();
    void ShowTransitionAnimation(float duration, bool leftRightTransition);
    bool isTransitioning() const { return animCalled_; }

    // Shows or hides the backdrop as the open dialogs ask.
    void Refresh();
    bool backdropShown() const { return backdropShown_; }
    const std::shared_ptr<engine::BlurredCopy>& blurredCopy() const { return copy_; }

    // The blur texture's size for a screen: maxTextureSize wide, truncated.
    static engine::Vec2 textureSize(float maxTextureSize, int screenWidth, int screenHeight);
    // The blur's radii in texels of a texture for the material's steps.
    static std::pair<int, int> radii(float blurX, float blurY, int textureWidth, int textureHeight);

private:
    engine::Routine Transition(float duration, bool leftRightTransition);
    void Dialog(DialogIDs id);
    bool wanted() const;
    // Turns the blur camera and the backdrop on or off, at the tint's alpha.
    void Show(float alpha);
    void Hide();

    engine::Color matColor_{1, 1, 1, 1};
    bool animCalled_ = false;
    bool backdropShown_ = false;
    std::shared_ptr<engine::BlurredCopy> copy_;
    engine::EventConnection shown_, closed_;
};

} // namespace game
