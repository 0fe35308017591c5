/*
 * Puts a number into a label, either through the label's localisation component or by plain text
 * substitution.
 */
#include "game/ui/NumberedLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/localization/LocalizeMe.h"

namespace game {

std::string NumberedLabel::replaceMarks(std::string text, const std::string& number) {
    // The search resumes after the inserted number, so a number that itself held "###" could not
    // loop forever; "Level ###" with "12" gives "Level 12".
    for (size_t at = text.find("###"); at != std::string::npos; at = text.find("###", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

void NumberedLabel::show(engine::UiText* label, const std::string& text, const std::string& number) {
    if (!label) return;
    if (auto* localized = label->gameObject()->getComponent<LocalizeMe>(); localized && !localized->replaceTexts.empty())
        localized->SetReplaceText(0, number);
    else
        label->text = replaceMarks(text, number);
}

} // namespace game
