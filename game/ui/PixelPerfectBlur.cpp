#include "game/ui/PixelPerfectBlur.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace game {

PixelPerfectBlur::Amounts PixelPerfectBlur::amounts(float blurAmount, float aspect) {
    if (aspect > 1) return {blurAmount / aspect, blurAmount};
    return {blurAmount, blurAmount * aspect};
}

void PixelPerfectBlur::start() {
    engine::Renderer* renderer = target.get();
    if (!renderer || !renderer->sharedMaterial || engine::Screen::height() <= 0) return;
    const Amounts a = amounts(m_blurAmount, static_cast<float>(engine::Screen::width()) /
                                                static_cast<float>(engine::Screen::height()));
    renderer->sharedMaterial->setFloat("BlurX", a.x);
    renderer->sharedMaterial->setFloat("BlurY", a.y);
}

} // namespace game
