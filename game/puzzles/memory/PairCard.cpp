#include "game/puzzles/memory/PairCard.h"

#include "engine/core/GameObject.h"
#include "game/puzzles/memory/OverlayFade.h"

namespace game {

void PairCard::ImageShow() { startRoutine(Fade("ShowImage", true), "ShowImage"); }
void PairCard::ImageHide() { startRoutine(Fade("HideImage", false), "HideImage"); }

std::string PairCard::SymbolName() const {
    const engine::GameObject* symbol = gameObject() ? gameObject()->child(0) : nullptr;
    return symbol ? symbol->name() : std::string{};
}

float PairCard::coverAlpha() const {
    const engine::SpriteRenderer* cover = gameObject() ? gameObject()->getComponent<engine::SpriteRenderer>() : nullptr;
    return cover ? cover->color.a : 0.0f;
}

engine::Routine PairCard::Fade(std::string block, bool show) {
    engine::Handle<engine::SpriteRenderer> cover{gameObject()->getComponent<engine::SpriteRenderer>()};
    blockClick_ = true;
    if (MiniGameInputController* o = owner.get()) o->BlockAnimation(block);
    if (show) co_await fadeOverlay(cover, 1, 0, kShowSeconds);
    else co_await fadeOverlay(cover, 0, 1, kHideSeconds);
    if (MiniGameInputController* o = owner.get()) o->UnblockAnimation(block);
    blockClick_ = false;
}

} // namespace game
