/*
 * Drives the blurred backdrop from two sides: dialog events, which lead to Refresh, and the timed
 * Transition, during which animCalled_ makes Refresh stand back. Both draw through Show and Hide,
 * which switch the camera and the backdrop together. GetTextureForBlue builds the texture and
 * copy_ they rely on and stores the material's tint in matColor_, the base for later alphas.
 */
#include "game/ui/BlurRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/BlurredCopy.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/ui/RawImage.h"
#include "game/hints/HintManager.h"
#include "game/level/scenes/MultipleScenesController.h"
#include "game/level/scenes/MultipleScenesController_SingleScene.h"
#include "game/room/InteractionController.h"
#include "game/story/StorySystemController.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

// The story's objects, placed under another object (kept where they are).
void moveStoryUnder(engine::GameObject* parent) {
    StorySystemController* story = StorySystemController::instance.get();
    if (story && parent) story->gameObject()->setParent(parent);
}

} // namespace

void BlurRenderer::awake() {
    instance = this;
    // Later code uses blurMaterial without a check, so one is made here when none was set.
    if (!blurMaterial) blurMaterial = std::make_shared<engine::Material>("Blur");
}

void BlurRenderer::start() {
    if (UIManager* ui = UIManager::instance.get()) {
        // Both events share one handler that ignores the id, since Refresh works out the state
        // from the dialogs open now.
        shown_ = ui->showDialog.add(this, &BlurRenderer::Dialog);
        closed_ = ui->closeDialog.add(this, &BlurRenderer::Dialog);
    }
    // Refresh alone would not do: backdropShown_ starts false, so with nothing wanted it returns
    // early and would leave a camera that began active running.
    if (!wanted()) Hide(); // the blur camera runs only under a dialog
    Refresh();
}

void BlurRenderer::onDestroy() {
    if (UIManager* ui = UIManager::instance.get()) {
        ui->showDialog.remove(shown_);
        ui->closeDialog.remove(closed_);
    }
    if (blurMaterial) blurMaterial->setColor("_TintColor", resetColor);
    // Cleared only if it still points here, so that another renderer that has since registered
    // itself stays reachable.
    if (instance.get() == this) instance = nullptr;
}

// The height follows the screen's shape: 1024 on a 2048 x 1536 screen gives 0.5 x 1536 = 768. A
// width of zero or less returns an empty size instead of dividing by it.
engine::Vec2 BlurRenderer::textureSize(float maxSize, int screenWidth, int screenHeight) {
    if (screenWidth <= 0) return {0, 0};
    const float width = static_cast<float>(static_cast<int>(maxSize));
    const float height = static_cast<float>(static_cast<int>(maxSize / static_cast<float>(screenWidth) *
                                                             static_cast<float>(screenHeight)));
    return {width, height};
}

// Step times span times size, rounded: 0.005 x 4 x 1024 = 20.48 gives 20 texels, and 768 high
// gives 15. Negative steps count as 0.
std::pair<int, int> BlurRenderer::radii(float blurX, float blurY, int textureWidth, int textureHeight) {
    const auto reach = [](float step, int size) {
        return static_cast<int>(std::lround(std::max(0.0f, step) * kTapSpan * static_cast<float>(size)));
    };
    return {reach(blurX, textureWidth), reach(blurY, textureHeight)};
}

void BlurRenderer::GetTextureForBlue() {
    if (disableBlur) return;
    engine::Camera* camera = blurCamera.get();
    if (camera) camera->targetTexture.reset();
    copy_.reset();
    // Takes the tint the material has at this moment, alpha included, and Show uses it from then
    // on.
    matColor_ = blurMaterial->getColor("_TintColor", engine::Color{1, 1, 1, 1});
    const float width = static_cast<float>(engine::RenderQuality::current().scaled(maxTextureSize));
    const engine::Vec2 size = textureSize(width, engine::Screen::width(), engine::Screen::height());
    auto texture = engine::RenderTexture::make(static_cast<int>(size.x), static_cast<int>(size.y));
    if (camera) camera->targetTexture = texture;
    blurMaterial->setTexture("_RenTex", texture->texture());
    copy_ = engine::BlurredCopy::make(texture);
    if (engine::RawImage* backdrop = blurTarget.get()) backdrop->picture = copy_->texture();
    // A backdrop already on screen needs the new copy's radii and tint now, because Refresh sees
    // no change and would not call Show.
    if (backdropShown_) Show(matColor_.a);
}

// Unlike Hide, this also sets the material's alpha to 0. matColor_ keeps its own alpha, so a later
// Show can bring the tint back.
void BlurRenderer::HideBlurImmediately() {
    engine::Color hidden = matColor_;
    hidden.a = 0;
    blurMaterial->setColor("_TintColor", hidden);
    if (engine::Camera* camera = blurCamera.get()) camera->gameObject()->setActive(false);
    if (engine::RawImage* backdrop = blurTarget.get()) backdrop->gameObject()->setActive(false);
    backdropShown_ = false;
}

void BlurRenderer::Dialog(DialogIDs) { Refresh(); }

bool BlurRenderer::wanted() const {
    const UIManager* ui = UIManager::instance.get();
    if (disableBlur || !ui || ui->IsMainMenuActive()) return false;
    return std::any_of(blurredDialogs.begin(), blurredDialogs.end(),
                       [&](DialogIDs id) { return ui->IsThisDialogActive(id); });
}

void BlurRenderer::Refresh() {
    if (animCalled_) return; // the transition hands over when it ends
    const bool want = wanted();
    if (want == backdropShown_) return;
    if (want) {
        // The texture is built at the first need. backdropShown_ is still false during that call,
        // so GetTextureForBlue does not call Show a second time.
        if (!copy_) GetTextureForBlue();
        backdropShown_ = true;
        Show(matColor_.a);
    } else {
        Hide();
    }
}

void BlurRenderer::Show(float alpha) {
    // Without a copy, as when disableBlur kept it from being built, nothing is switched on.
    // backdropShown_ is left to the callers, so a transition can draw while it is false.
    if (!copy_) return;
    engine::Color tint = matColor_;
    tint.a = alpha;
    blurMaterial->setColor("_TintColor", tint);
    const auto [rx, ry] = radii(blurMaterial->getFloat("BlurX", kDefaultBlurStep),
                                blurMaterial->getFloat("BlurY", kDefaultBlurStep), copy_->source()->width(),
                                copy_->source()->height());
    copy_->setRadii(rx, ry);
    if (engine::Camera* camera = blurCamera.get()) camera->gameObject()->setActive(true);
    if (engine::RawImage* backdrop = blurTarget.get()) {
        backdrop->picture = copy_->texture();
        backdrop->color = tint;
        backdrop->gameObject()->setActive(true);
    }
}

void BlurRenderer::Hide() {
    backdropShown_ = false;
    if (engine::Camera* camera = blurCamera.get()) camera->gameObject()->setActive(false);
    if (engine::RawImage* backdrop = blurTarget.get()) backdrop->gameObject()->setActive(false);
}

void BlurRenderer::ShowTransitionAnimation(float duration, bool leftRightTransition) {
    if (animCalled_) return;
    // Set before the routine starts, so that a second request in the same frame is refused too.
    animCalled_ = true;
    startRoutine(Transition(duration, leftRightTransition), "Transition");
}

engine::Routine BlurRenderer::Transition(float duration, bool leftRightTransition) {
    if (const MultipleScenesController* scenes = MultipleScenesController::instance.get(); scenes && !scenes->scenes.empty())
        if (const auto* first = scenes->scenes.front().get()) moveStoryUnder(first->gameObject());
    if (!copy_) GetTextureForBlue();
    // The blurred room fades in, holds, and fades out, read from the tint at each phase.
    const float fadeIn = leftRightTransition ? 0.2f : 0.1f;
    const float fadeOut = leftRightTransition ? 0.1f : 0.05f;
    // A stored alpha of 0 would make the whole fade invisible, so full strength stands in for it.
    const float full = matColor_.a > 0 ? matColor_.a : 1.0f;
    engine::Log::info("Blur", "transition: in " + std::to_string(fadeIn) + " s, held " + std::to_string(duration) +
                                  " s, out " + std::to_string(fadeOut) + " s");
    for (float t = 0; t < fadeIn; t += engine::Time::deltaTime()) {
        // With a fade-in of 0.1 s, a frame at 0.05 s shows half of full. The loop ends before the
        // ratio reaches 1, so the Show after it sets the full value.
        Show(full * std::min(1.0f, t / fadeIn));
        co_await engine::NextFrame{};
    }
    Show(full);
    co_await engine::WaitSeconds{duration};
    for (float t = 0; t < fadeOut; t += engine::Time::deltaTime()) {
        Show(full * std::max(0.0f, 1 - t / fadeOut));
        co_await engine::NextFrame{};
    }
    // Cleared before the closing steps, so that dialog events after this point reach Refresh
    // again.
    animCalled_ = false;
    engine::Log::info("Blur", "transition done");
    if (InteractionController* interaction = InteractionController::instance.get())
        moveStoryUnder(interaction->gameObject());
    if (HintManager* hints = HintManager::instance.get()) hints->RepeatHint(false);
    // Calling Refresh here could leave the wrong picture: with no dialog open, wanted() and
    // backdropShown_ are both false and it would return with camera and backdrop still on. So the
    // state is set outright, which also restores the alpha that the fade-out lowered.
    if (wanted()) {
        backdropShown_ = true;
        Show(matColor_.a);
    } else {
        Hide();
    }
}

} // namespace game
