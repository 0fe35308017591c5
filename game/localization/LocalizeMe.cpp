/*
 * Composes a label's text and writes it, with a matching font and direction, to whichever text
 * component LocalizedLabel finds. onEnable records the label's own look, registers with a text and
 * calls RefreshMe, which runs composedText and then the font step for the label's kind. The
 * recording has to come first, because the font step overwrites the very values it saves.
 * onDisable ends the registration.
 */
#include "game/localization/LocalizeMe.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/UiText.h"
#include "engine/text/TextCase.h"
#include "engine/text/Utf32.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LocalizedLabel.h"
#include "game/localization/ScriptableText.h"
#include "game/localization/ScriptableTextContainer.h"
#include "platform/Services.h"

namespace game {

// Runs from both onEnable and start, and the flag lets only the first call record. A later call
// would pick up a style that setUpRichFont had already cleared.
void LocalizeMe::recordStyle() {
    if (getStartingFontStyle) return;
    LocalizedLabel label = LocalizedLabel::find(*gameObject());
    if (label.rich()) startingFontStyle = {label.fields()->bold, label.fields()->italic};
    getStartingFontStyle = true;
}

// A label listens to one text only: textId if it is set, else the first of textIdsNew. With ids 12
// and 15 and no textId, a refresh of 12 updates the label and a refresh of 15 alone does not.
std::shared_ptr<ScriptableText> LocalizeMe::registeredText() const {
    ScriptableTextContainer* texts = ScriptableTextContainer::instance.get();
    if (!texts) return nullptr;
    if (textId >= 0) return texts->find(textId);
    if (!textIdsNew.empty()) return texts->find(textIdsNew.front());
    return nullptr;
}

void LocalizeMe::onEnable() {
    recordStyle();
    if (textId < 0 && textIdsNew.empty()) return;
    if (!didSetNameOfFont) {
        if (engine::TextFields* f = LocalizedLabel::find(*gameObject()).fields()) nameOfOriginalFont = f->font;
        didSetNameOfFont = true;
    }
    registered_ = registeredText();
    if (registered_) registered_->RegisterNewListener(this);
    RefreshMe();
}

void LocalizeMe::start() { recordStyle(); }

void LocalizeMe::onDisable() {
    if (registered_) registered_->DeleteListener(this);
    registered_.reset();
}

// Both capital rules lower the whole text first: "hELLO wORLD" becomes "Hello world" or "Hello
// World". Only a blank starts a new word, so a letter after a hyphen or line break stays small.
// The work is done on code points, so that a multi-byte letter is changed as a whole.
// SET_UP_FONT_ONLY returns the text as it came.
std::string LocalizeMe::applyCase(std::string text, CaseChange rule, std::string_view culture) {
    using engine::TextCase;
    switch (rule) {
    case CaseChange::TO_UPPERCASE: return TextCase::toUpper(text, culture);
    case CaseChange::TO_LOWERCASE: return TextCase::toLower(text, culture);
    case CaseChange::CAPITAL_FIRST_WORD:
    case CaseChange::CAPITAL_EVERY_WORD: {
        std::u32string chars = engine::decodeUtf8(TextCase::toLower(text, culture));
        for (size_t i = 0; i < chars.size(); ++i) {
            const bool first = i == 0 || (rule == CaseChange::CAPITAL_EVERY_WORD && chars[i - 1] == U' ');
            if (first && chars[i] != U' ') chars[i] = TextCase::toUpper(chars[i], culture);
        }
        return engine::encodeUtf8(chars);
    }
    default: return text;
    }
}

// The list wins over the registered text. Texts "Play" and "Now" give "Play Now " with a closing
// blank, and an id that is not found adds nothing.
std::string LocalizeMe::composedText() const {
    ScriptableTextContainer* texts = ScriptableTextContainer::instance.get();
    std::string text;
    if (!textIdsNew.empty() && texts) {
        for (int id : textIdsNew)
            if (auto t = texts->find(id)) text += t->textData + " ";
    } else if (registered_) {
        text = registered_->textData;
    }
    if (text.find("&amp;") != std::string::npos) {
        engine::Log::error("Localization", "escaped ampersand in text: " + text);
        // The search goes on behind the new ampersand, so one level of escaping is removed:
        // "&amp;amp;" becomes "&amp;".
        for (size_t at = text.find("&amp;"); at != std::string::npos; at = text.find("&amp;", at + 1))
            text.replace(at, 5, "&");
    }
    for (const ReplaceText& rule : replaceTexts) {
        if (rule.code == " >>") {
            text += " >>";
            break;
        }
        if (rule.code.empty()) continue;
        // Searching on behind the inserted text keeps a replacement that contains its own code
        // from being replaced again without end. An empty code is skipped above because it would
        // match at every position.
        for (size_t at = text.find(rule.code); at != std::string::npos;
             at = text.find(rule.code, at + rule.replaceText.size()))
            text.replace(at, rule.code.size(), rule.replaceText);
    }
    return applyCase(std::move(text), changeCaseType, platform::services().device->localeLanguage());
}

// Expects the freshly composed text on the label, since the Arabic branch converts it in place; a
// second run on the same text would convert it twice.
void LocalizeMe::setUpRichFont(bool world) {
    LanguageManager* manager = LanguageManager::instance.get();
    ScriptableTextContainer* texts = ScriptableTextContainer::instance.get();
    engine::TextFields* label = LocalizedLabel::find(*gameObject()).fields();
    if (!manager || !texts || !label) return;
    const std::string& language = texts->currentLanguage;
    label->rightToLeft = false;
    label->language = language;
    if (sameLanguage(language, "Arabic")) {
        if (const std::string* slot = texts->specialSlot("Arabic"); slot && label->font != *slot) label->font = *slot;
        if (world) label->bold = label->italic = false;
        label->text = manager->GetFixedArabicText(label->text);
        label->rightToLeft = true;
        label->bold = label->italic = false;
        return;
    }
    // The style is cleared only when the font changes to the language's own; below, a return to a
    // default font brings the recorded style back.
    if (const std::string* slot = texts->specialSlot(language)) {
        if (label->font != *slot) {
            label->font = *slot;
            label->bold = label->italic = false;
        }
        return;
    }
    if (const std::string* font =
            defaultFontFor(*texts, nameOfOriginalFont, world ? FontRows::Other : FontRows::LocalizeRichUi)) {
        label->font = *font;
        label->bold = startingFontStyle.bold;
        label->italic = startingFontStyle.italic;
    }
}

// The text is written before the font step and fixArab, which both work on what the label holds.
// The finish event is raised even when the object has no text component.
void LocalizeMe::RefreshMe() {
    LocalizedLabel label = LocalizedLabel::find(*gameObject());
    const std::string text = composedText();
    ScriptableTextContainer* texts = ScriptableTextContainer::instance.get();
    const bool managed = LanguageManager::instance.get() != nullptr;
    switch (label.kind) {
    case LocalizedLabel::Kind::RichUi:
    case LocalizedLabel::Kind::RichWorld:
        label.fields()->text = text;
        setUpRichFont(label.kind == LocalizedLabel::Kind::RichWorld);
        break;
    case LocalizedLabel::Kind::PlainUi:
        label.fields()->text = text;
        if (managed && texts) label.fields()->font = texts->standardFont;
        if (texts && texts->currentLanguage == "Arabic") {
            label.fixArab(LineEnding);
            didFinishLocalizationEvent.raise();
        }
        break;
    case LocalizedLabel::Kind::PlainWorld:
        label.fields()->text = text;
        if (managed && texts) label.fields()->font = texts->standardFont;
        break;
    case LocalizedLabel::Kind::None: break;
    }
    didFinishLocalizationEvent.raise();
}

void LocalizeMe::SetReplaceText(int index, std::string newReplaceText) {
    if (index < 0 || static_cast<size_t>(index) >= replaceTexts.size()) {
        engine::Log::warning("Localization", "no placeholder rule " + std::to_string(index));
        return;
    }
    replaceTexts[static_cast<size_t>(index)].replaceText = std::move(newReplaceText);
    RefreshMe();
}

// Touches UI labels only; a world label keeps its font.
void LocalizeMe::ResetFontsFromDialog() {
    LocalizedLabel label = LocalizedLabel::find(*gameObject());
    if (ScriptableTextContainer* texts = ScriptableTextContainer::instance.get(); texts && label.ui)
        label.ui->font = texts->tmProFontAsset_default;
}

} // namespace game
