/*
 * Both fades run as routines with one shared body, which counts itself in fading_ and holds the
 * owner's block from before the optional delay until the sprite has its end value. BlockClick
 * reads that count, so a card still waiting to be covered already refuses taps.
 */
#include "game/puzzles/memory/PairCard.h"

#include "engine/core/GameObject.h"
#include "game/puzzles/memory/OverlayFade.h"

namespace game {

void PairCard::ImageShow(float seconds, bool spriteIsFace) {
    startRoutine(Fade("ShowImage", spriteIsFace ? 0.0f : 1.0f, spriteIsFace ? 1.0f : 0.0f, seconds, 0), "ShowImage");
}

void PairCard::ImageHide(float seconds, bool spriteIsFace, float delay) {
    startRoutine(Fade("HideImage", spriteIsFace ? 1.0f : 0.0f, spriteIsFace ? 0.0f : 1.0f, seconds, delay), "HideImage");
}

std::string PairCard::SymbolName() const {
    const engine::GameObject* symbol = gameObject() ? gameObject()->child(0) : nullptr;
    return symbol ? symbol->name() : std::string{};
}

float PairCard::coverAlpha() const {
    const engine::SpriteRenderer* cover = gameObject() ? gameObject()->getComponent<engine::SpriteRenderer>() : nullptr;
    return cover ? cover->color.a : 0.0f;
}

engine::Routine PairCard::Fade(std::string block, float from, float to, float seconds, float delay) {
    engine::Handle<engine::SpriteRenderer> sprite{gameObject()->getComponent<engine::SpriteRenderer>()};
    // A count and not a flag, because a show and a delayed hide can overlap on one card, and the
    // first to end must not reopen taps.
    ++fading_;
    if (MiniGameInputController* o = owner.get()) o->BlockAnimation(block);
    if (delay > 0) co_await engine::WaitSeconds{delay};
    co_await fadeOverlay(sprite, from, to, seconds);
    if (MiniGameInputController* o = owner.get()) o->UnblockAnimation(block);
    --fading_;
}

} // namespace game
