/*
 * Puts a value into a dialog text, through the localisation rule where one applies and by direct
 * replacement otherwise.
 */
#include "game/startup/PlaceholderText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/localization/LocalizeMe.h"
#include "game/localization/ScriptableTextContainer.h"

namespace game {

void PlaceholderText::Fill(engine::UiText* text, std::string& authored, const std::string& value) {
    if (!text) return;
    LocalizeMe* localized = text->gameObject()->getComponent<LocalizeMe>();
    ScriptableTextContainer* texts = ScriptableTextContainer::instance.get();
    if (localized && texts && texts->find(localized->textId)) {
        for (size_t i = 0; i < localized->replaceTexts.size(); ++i)
            if (localized->replaceTexts[i].code == "#") {
                localized->SetReplaceText(static_cast<int>(i), value);
                return;
            }
    }
    // Kept from the first fill, since the shown text loses its "#": "Get #" filled with 5 and
    // later with 7 reads "Get 7".
    if (authored.empty()) authored = text->text;
    std::string filled = authored;
    if (size_t at = filled.find('#'); at != std::string::npos) filled.replace(at, 1, value);
    text->text = filled;
}

std::string PlaceholderText::Megabytes(float megabytes) {
    // 3.9 gives 3MB, 0.4 gives 1MB, and 0 stays 0MB.
    const int whole = static_cast<int>(megabytes);
    return std::to_string(whole == 0 && megabytes > 0 ? 1 : whole) + "MB";
}

} // namespace game
