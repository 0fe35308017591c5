/*
 * Applies the current language's font to whichever text component LocalizedLabel finds on the
 * object. Rich labels take the language's special slot, or a default chosen by the font they were
 * authored with; plain labels take the standard font. Arabic also changes the text itself, by
 * shaping or by explicit line breaks.
 */
#include "game/localization/OnlyLocalizeFont.h"

#include "engine/core/GameObject.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LocalizedLabel.h"
#include "game/localization/RightToLeftText.h"
#include "game/localization/ScriptableTextContainer.h"

namespace game {

void OnlyLocalizeFont::Apply() {
    LocalizedLabel label = LocalizedLabel::find(*gameObject());
    engine::TextFields* fields = label.fields();
    if (!fields) return;
    // The authored font name is captured once, before the first overwrite. Captured on a later
    // call, it would be a font set here, and the lookup by original font would use the wrong name.
    if (!didSetNameOfFont) {
        nameOfOriginalFont = fields->font;
        didSetNameOfFont = true;
    }
    ScriptableTextContainer* texts = ScriptableTextContainer::instance.get();
    if (!LanguageManager::instance.get() || !texts) return;
    const std::string& language = texts->currentLanguage;
    if (label.rich()) {
        if (const std::string* slot = texts->specialSlot(language)) {
            if (fields->font != *slot) fields->font = *slot;
            // Shaping returns text that already starts with the right-to-left mark unchanged, so
            // applying again adds no second mark.
            if (sameLanguage(language, "Arabic")) fields->text = RightToLeftText::shape(fields->text);
        } else if (const std::string* font = defaultFontFor(*texts, nameOfOriginalFont, FontRows::Other)) {
            fields->font = *font;
        }
        return;
    }
    fields->font = texts->standardFont;
    if (label.kind == LocalizedLabel::Kind::PlainUi && language == "Arabic") label.fixArab(LineEnding);
}

} // namespace game
