/*
 * Switches a dialog between its parts and fills its progress bar, skipping handles that are empty.
 */
#include "game/startup/PartedDownloadDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace game {

// An n that matches no index, such as -1, hides every part.
void PartedDownloadDialog::EnablePart(int n) {
    for (size_t i = 0; i < parts.size(); ++i)
        if (engine::GameObject* part = parts[i].get()) part->setActive(static_cast<int>(i) == n);
}

int PartedDownloadDialog::shownPart() const {
    // The first active part wins if several are active.
    for (size_t i = 0; i < parts.size(); ++i)
        if (engine::GameObject* part = parts[i].get(); part && part->activeSelf()) return static_cast<int>(i);
    return -1;
}

void PartedDownloadDialog::showProgress(float fill, const std::string& text) {
    if (engine::UiImage* bar = progressBar.get()) bar->fillAmount = fill;
    if (engine::UiText* t = percentProgressText.get()) t->text = text;
}

} // namespace game
