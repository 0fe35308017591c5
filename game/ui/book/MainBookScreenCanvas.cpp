/*
 * Fits the level preview to the screen's shape: start() delays SetAspect, which gives the camera
 * and the image one shared texture of PreviewWidth's width.
 */
#include "game/ui/book/MainBookScreenCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Rounding.h"

namespace game {

int MainBookScreenCanvas::PreviewWidth(int screenWidth, int screenHeight) {
    // Avoids dividing by zero; the preview is then square.
    if (screenHeight <= 0) return kPreviewHeight;
    // The casts keep the fraction: 1920 x 1080 gives 1.7778 * 937 = 1665.8, rounded to 1666, where
    // integer division would give 937.
    const float width = static_cast<float>(screenWidth) / static_cast<float>(screenHeight) * static_cast<float>(kPreviewHeight);
    return static_cast<int>(engine::roundHalfEven(static_cast<double>(width)));
}

void MainBookScreenCanvas::start() { invoke("SetAspect", 0.05f); }

void MainBookScreenCanvas::SetAspect() {
    engine::Camera* camera = levelPreviewCamera.get();
    if (!camera) return;
    const int width = PreviewWidth(engine::Screen::width(), engine::Screen::height());
    camera->targetTexture = engine::RenderTexture::make(width, kPreviewHeight); // the old one is released
    if (engine::RawImage* preview = levelPreview.get()) {
        preview->renderTexture = camera->targetTexture;
        if (auto* rect = preview->gameObject()->getComponent<engine::RectTransform>())
            rect->sizeDelta = {static_cast<float>(width), static_cast<float>(kPreviewHeight)};
    }
}

} // namespace game
