/*
 * Puts speech on a label, either whole or as a prefix that grows each frame. Say decides between
 * hiding, showing and typing, and both show paths end in the same helper, so the font is handled
 * alike for each.
 */
#include "game/story/dialogue/DialogText.h"

#include "engine/core/GameObject.h"
#include "engine/text/Utf32.h"
#include "game/localization/OnlyLocalizeFont.h"
#include "game/localization/ScriptableText.h"
#include "game/story/dialogue/BusRunner.h"

namespace game {

void DialogText::show(const std::string& text) {
    engine::UiText* label = dialogText.get();
    if (!label) return;
    label->text = text;
    // The font component is run again by hand after the text changes, and only while the label is
    // active.
    if (auto* font = label->gameObject()->getComponent<OnlyLocalizeFont>(); font && label->gameObject()->activeInHierarchy())
        font->onEnable();
}

std::string DialogText::shownText() const {
    const engine::UiText* label = dialogText.get();
    return label && label->gameObject()->activeInHierarchy() ? label->text : std::string();
}

// Static and given a handle, because its host may outlive this component; the handle is read again
// each frame and a null one ends the typing.
engine::Routine DialogText::Type(engine::Handle<DialogText> self, std::string text) {
    // Cutting by code point keeps a prefix from ending inside a multi-byte UTF-8 character.
    const std::u32string chars = engine::decodeUtf8(text);
    for (size_t n = 1; n <= chars.size(); ++n) {
        DialogText* d = self.get();
        if (!d) co_return;
        d->show(engine::encodeUtf8(chars.substr(0, n)));
        co_await engine::NextFrame{};
    }
}

void DialogText::Say(const ScriptableText* text, bool animated) {
    engine::UiText* label = dialogText.get();
    if (!label) return;
    if (tempCor_) stopRoutine(tempCor_);
    if (!text || text->textData.empty()) {
        label->gameObject()->setActive(false);
        return;
    }
    // Must come before show, which skips the font on an inactive label.
    label->gameObject()->setActive(true);
    if (!animated) return show(text->textData);
    show({});
    tempCor_ = busRunner(*this).startRoutine(Type(engine::Handle<DialogText>(this), text->textData));
}

} // namespace game
