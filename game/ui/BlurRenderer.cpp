#include "game/ui/BlurRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace game {

namespace {

// A phase counted frame by frame with the frame time.
engine::Routine phase(float seconds) {
    for (float t = 0; t < seconds; t += engine::Time::deltaTime()) co_await engine::NextFrame{};
}

} // namespace

void BlurRenderer::awake() {
    instance = this;
    if (!blurMaterial) {
        if (engine::Renderer* target = blurTarget.get(); target && target->sharedMaterial)
            blurMaterial = target->sharedMaterial;
        else
            blurMaterial = std::make_shared<engine::Material>("Blur");
    }
    if (engine::Renderer* target = blurTarget.get()) target->sharedMaterial = blurMaterial;
}

void BlurRenderer::onDestroy() {
    if (blurMaterial) blurMaterial->setColor("_TintColor", resetColor);
    if (instance.get() == this) instance = nullptr;
}

engine::Vec2 BlurRenderer::textureSize(float maxSize, int screenWidth, int screenHeight) {
    if (screenWidth <= 0) return {0, 0};
    const float width = static_cast<float>(static_cast<int>(maxSize));
    const float height = static_cast<float>(static_cast<int>(maxSize / static_cast<float>(screenWidth) *
                                                             static_cast<float>(screenHeight)));
    return {width, height};
}

void BlurRenderer::GetTextureForBlue() {
    if (disableBlur) return;
    engine::Camera* camera = blurCamera.get();
    if (camera) camera->targetTexture.reset();
    matColor_ = blurMaterial->getColor("_TintColor", engine::Color{1, 1, 1, 1});
    const engine::Vec2 size = textureSize(maxTextureSize, engine::Screen::width(), engine::Screen::height());
    auto texture = engine::RenderTexture::make(static_cast<int>(size.x), static_cast<int>(size.y));
    if (camera) camera->targetTexture = texture;
    blurMaterial->setTexture("_RenTex", texture->texture());
}

void BlurRenderer::HideBlurImmediately() {
    engine::Color hidden = matColor_;
    hidden.a = 0;
    blurMaterial->setColor("_TintColor", hidden);
    if (engine::Camera* camera = blurCamera.get()) camera->gameObject()->setActive(false);
}

void BlurRenderer::ShowTransitionAnimation(float duration, bool leftRightTransition) {
    if (animCalled_) return;
    animCalled_ = true;
    startRoutine(Transition(duration, leftRightTransition), "Transition");
}

engine::Routine BlurRenderer::Transition(float duration, bool leftRightTransition) {
    co_await phase(leftRightTransition ? 0.2f : 0.1f);
    co_await engine::WaitSeconds{duration};
    co_await phase(leftRightTransition ? 0.1f : 0.05f);
    animCalled_ = false;
}

} // namespace game
