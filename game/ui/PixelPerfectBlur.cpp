/*
 * Splits one blur amount into horizontal and vertical shares by the screen's aspect and writes
 * them to the blur material at start.
 */
#include "game/ui/PixelPerfectBlur.h"

#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "game/ui/BlurRenderer.h"

namespace game {

// An amount of 0.005 at aspect 2 gives x 0.0025 and y 0.005; at aspect 0.5 it gives 0.005 and
// 0.0025.
PixelPerfectBlur::Amounts PixelPerfectBlur::amounts(float blurAmount, float aspect) {
    if (aspect > 1) return {blurAmount / aspect, blurAmount};
    return {blurAmount, blurAmount * aspect};
}

void PixelPerfectBlur::start() {
    BlurRenderer* blur = target.get();
    if (!blur) blur = BlurRenderer::instance.get();
    if (!blur || !blur->blurMaterial || engine::Screen::height() <= 0) return;
    const Amounts a = amounts(m_blurAmount, static_cast<float>(engine::Screen::width()) /
                                                static_cast<float>(engine::Screen::height()));
    blur->blurMaterial->setFloat("BlurX", a.x);
    blur->blurMaterial->setFloat("BlurY", a.y);
}

} // namespace game
