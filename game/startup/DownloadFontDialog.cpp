/*
 * Runs the dialog that offers a special font: it shows the texts of one language and passes the
 * player's choice to SpecialFontController. Download and try again start the same font download,
 * while later hides the dialog and lets the app go on. Progress and failure calls change only what
 * is shown.
 */
#include "game/startup/DownloadFontDialog.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/util/Format.h"
#include "game/startup/SpecialFontController.h"

#include <array>
#include <functional>
#include <utility>

namespace game {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kVariants{
    {{"special_font_korean", "KO"},
     {"special_font_japanese", "JP"},
     {"special_font_chinese", "ZH"},
     {"special_font_taiwan", "TC"},
     {"special_font_thai", "TH"},
     {"special_font_arabic", "AR"},
     {"special_font_vietnamese", "VI"}}};
// EN has no entry in kVariants because VariantOf falls back to it. A new language needs an entry
// in both lists, or its texts are never switched.
constexpr std::array<std::string_view, 8> kAllVariants{"EN", "JP", "KO", "ZH", "TC", "AR", "TH", "VI"};
constexpr std::array<std::string_view, 4> kGroups{"info", "download", "downloading", "header"};

// Visits the whole tree below root, but not root itself, so the texts may sit at any depth.
void eachDescendant(engine::GameObject* root, const std::function<void(engine::GameObject*)>& visit) {
    for (engine::GameObject* child : root->children()) {
        visit(child);
        eachDescendant(child, visit);
    }
}

} // namespace

std::string DownloadFontDialog::VariantOf(const std::string& key) {
    for (const auto& [k, v] : kVariants)
        if (k == key) return std::string(v);
    return "EN";
}

void DownloadFontDialog::onEnable() {
    showProgress(0, "0%");
    EnablePart(0);
}

// Takes a fraction, not a percentage: 0.5 is shown as "50%".
void DownloadFontDialog::SetProgress(float p) {
    showProgress(p, engine::formatValue(static_cast<double>(p) * 100.0, "0") + "%");
}

// For "special_font_korean" this switches info_KO on and info_EN, info_JP and the other variants
// off. Objects whose names match no pair of group and variant keep their state.
void DownloadFontDialog::SetUpInfoText(const std::string& key) {
    const std::string chosen = VariantOf(key);
    eachDescendant(gameObject(), [&](engine::GameObject* object) {
        for (std::string_view group : kGroups)
            for (std::string_view variant : kAllVariants)
                if (object->name() == std::string(group) + "_" + std::string(variant)) object->setActive(variant == chosen);
    });
}

void DownloadFontDialog::DownloadButtonClicked() {
    EnablePart(1);
    if (SpecialFontController* fonts = SpecialFontController::_instance.get()) fonts->StartFontDownload();
}

void DownloadFontDialog::TryAgainButtonClicked() { DownloadButtonClicked(); }

void DownloadFontDialog::LaterButtonClicked() {
    if (SpecialFontController* fonts = SpecialFontController::_instance.get()) {
        if (engine::GameObject* d = fonts->downloadDialog.get()) d->setActive(false);
        fonts->ContinueToApp();
    }
}

void DownloadFontDialog::DownloadFailed() {
    engine::Log::info("DownloadFontDialog", "Font DownloadFailed ");
    EnablePart(2);
}

} // namespace game
