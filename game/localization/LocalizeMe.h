#pragma once
// Keeps the text component beside it in the player's language: it shows its
// text (or several texts, each followed by a blank), fills placeholders in
// rule order (the code " >>" ends the rules and the text), applies a case
// rule and the current language's font and direction, and shows it again
// whenever the text it registered with is refreshed. Texts are named by
// their id in the language files. The original font and style are recorded
// on the first enabling, so a label can go back to its own family after a
// language with a font of its own.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class ScriptableText;

class LocalizeMe : public engine::Behaviour {
public:
    struct ReplaceText {
        std::string code;
        std::string replaceText;
    };
    enum class CaseChange { NO_CHANGE = 0, TO_UPPERCASE, TO_LOWERCASE, CAPITAL_FIRST_WORD, CAPITAL_EVERY_WORD, SET_UP_FONT_ONLY };
    struct FontStyle {
        bool bold = false;
        bool italic = false;
        bool operator==(const FontStyle&) const = default;
    };

    std::vector<ReplaceText> replaceTexts;
    CaseChange changeCaseType = CaseChange::NO_CHANGE;
    int textId = -1;                     // the text shown; -1 for none
    std::vector<int> textIdsNew;         // when not empty, the texts shown one after another
    engine::Event<> didFinishLocalizationEvent;
    // Puts `owner`'s `method` on the finish event of the localiser on
    // `label`'s object (on), or takes `owner` off it; `listening` keeps which
    // is done, so that each happens once. Nothing without a localiser.
    template <class T>
    static void follow(const engine::Component* label, T* owner, void (T::*method)(), bool on, bool& listening) {
        LocalizeMe* localizer = label ? label->gameObject()->getComponent<LocalizeMe>() : nullptr;
        if (on == listening || !localizer) return;
        if (on) localizer->didFinishLocalizationEvent.add(owner, method);
        else localizer->didFinishLocalizationEvent.removeAll(owner);
        listening = on;
    }
    std::string nameOfOriginalFont;
    bool didSetNameOfFont = false;
    FontStyle startingFontStyle;
    bool getStartingFontStyle = false;
    char LineEnding = '\n';

    void onEnable() override;
    void start() override;
    void onDisable() override;

    void RefreshMe();
    void SetReplaceText(int index, std::string newReplaceText);
    void SetReplaceText(int index, int newReplaceText) { SetReplaceText(index, std::to_string(newReplaceText)); }
    void ResetFontsFromDialog();

    // The text after placeholders and case, before it is put on the label.
    std::string composedText() const;
    static std::string applyCase(std::string text, CaseChange rule, std::string_view culture);

private:
    std::shared_ptr<ScriptableText> registeredText() const;
    void recordStyle();
    void setUpRichFont(bool world);

    std::shared_ptr<ScriptableText> registered_;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::LocalizeMe::CaseChange, NO_CHANGE, TO_UPPERCASE, TO_LOWERCASE, CAPITAL_FIRST_WORD,
                     CAPITAL_EVERY_WORD, SET_UP_FONT_ONLY);
