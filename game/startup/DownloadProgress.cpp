/*
 * Writes one percentage to a bar and a text, so that the two agree.
 */
#include "game/startup/DownloadProgress.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <string>

namespace game {

// 50 gives a fill of 0.5 and "50%", 99 a full bar.
void DownloadProgress::Show(int percent, engine::UiImage* bar, engine::UiText* text) {
    percent = Shown(percent);
    if (bar) bar->fillAmount = static_cast<float>(percent) / 100.0f;
    if (text) text->text = std::to_string(percent) + "%";
}

} // namespace game
