/*
 * Decides at start-up whether to offer the font pack, and downloads it on request. InitCor waits
 * for the content system and sets initFinished or initFailed; CheckForSpecialFonts may come
 * earlier, in which case callAfterInitFinised makes InitCor carry the request on. CheckForFontCor
 * then either goes straight on or shows the dialog, after which start-up rests until
 * StartFontDownload or ContinueToApp is called.
 */
#include "game/startup/SpecialFontController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/util/EnumNames.h"
#include "game/EngineAccess.h"
#include "game/startup/AddressablesServerController.h"
#include "game/startup/DownloadFontDialog.h"
#include "game/startup/GDPRController.h"
#include "game/startup/PackDownloadOperation.h"
#include "platform/Services.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace game {

namespace {
constexpr const char* kTag = "SpecialFontController";
}

// "Chinese" and "ChineseSimplified" share one key and the traditional name has its own; any other
// name is lowered, so "Korean" gives "special_font_korean".
std::string SpecialFontController::KeyFor(std::string_view language) {
    if (language == "Chinese" || language == "ChineseSimplified") return "special_font_chinese";
    if (language == "ChineseTraditional") return "special_font_taiwan";
    std::string out = "special_font_";
    // tolower needs an unsigned char value; a negative char would be undefined behaviour.
    for (char c : language) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void SpecialFontController::awake() { _instance = this; }

void SpecialFontController::onDestroy() {
    // Another controller may have taken the handle in its awake since; only the one still held
    // there clears it.
    if (_instance.get() == this) _instance = nullptr;
}

void SpecialFontController::start() { startRoutine(InitCor(), "InitCor"); }

engine::Routine SpecialFontController::InitCor() {
    co_await engine::NextFrame{}; // the server choice ends after one frame
    while (AddressablesServerController::waitUntilCatalogIsLoaded()) co_await engine::NextFrame{};
    co_await engine::WaitSeconds{0.1f};
    std::string problem = AddressablesServerController::contentProblem();
    if (!problem.empty()) {
        initFinished = false;
        initFailed = true;
        engine::Log::error(kTag, "content system failed to start (" + problem + "); start-up goes on without the font");
        // Answers a request that came in during the wait; later ones see initFailed and continue
        // by themselves.
        if (callAfterInitFinised) ContinueToApp();
        co_return;
    }
    co_await engine::WaitSeconds{0.1f};
    initFinished = true;
    if (callAfterInitFinised) startRoutine(CheckForFontCor(), "CheckForFont");
}

void SpecialFontController::CheckForSpecialFonts() {
    if (initFinished) startRoutine(CheckForFontCor(), "CheckForFont");
    else if (initFailed) ContinueToApp();
    else callAfterInitFinised = true;
}

engine::Routine SpecialFontController::CheckForFontCor() {
    const std::string language(engine::enumName(platform::services().device->systemLanguage()));
    engine::Log::info(kTag, "AssetManagementProfile, Font CheckForFont: " + language);
    if (std::find(specialFontsLang.begin(), specialFontsLang.end(), language) == specialFontsLang.end()) {
        ContinueToApp();
        co_return;
    }
    key = KeyFor(language);
    engine::Log::info(kTag, "AssetManagementProfile, Font CheckForFont key: " + key);
    // Shared with the callback, so it stays valid even if this routine ends first; the optional
    // tells "no answer yet" from an answer of 0 bytes.
    auto answer = std::make_shared<std::optional<uint64_t>>();
    platform::services().packs->requestStates({kFontPack}, [answer](const std::vector<platform::PackStatus>& states) {
        *answer = PackDownloadOperation::BytesLeft(states);
    });
    while (!answer->has_value()) co_await engine::NextFrame{};
    const uint64_t size = **answer;
    engine::Log::info(kTag, "AssetManagementPlayDeliveryController, Font CheckForFont size: " + std::to_string(size));
    // One marker stands for the whole pack because DownloadCor stores them all together; with it
    // set, bytes left no longer bring up the offer.
    const bool needed = size != 0 && !settingsStore().hasKey(kPackMarker);
    co_await engine::NextFrame{};
    if (!needed) {
        ContinueToApp();
        co_return;
    }
    if (DownloadFontDialog* dialog = downloadFontDialog.get()) dialog->SetUpInfoText(key);
    if (engine::GameObject* d = downloadDialog.get()) d->setActive(true);
    else ContinueToApp(); // nothing to offer it with
}

void SpecialFontController::ContinueToApp() {
    if (GDPRController* gdpr = GDPRController::instance.get()) gdpr->JustLoad();
    else engine::Log::error(kTag, "no consent controller to load the main scene");
}

void SpecialFontController::StartFontDownload() { startRoutine(DownloadCor(), "StartFontDownload"); }

engine::Routine SpecialFontController::DownloadCor() {
    // The list holds one pack, so start doesn't return null here.
    std::shared_ptr<PackDownloadOperation> op = PackDownloadOperation::start({kFontPack});
    while (!op->isDone()) {
        if (DownloadFontDialog* dialog = downloadFontDialog.get()) dialog->SetProgress(op->progress());
        co_await engine::NextFrame{};
    }
    // A failure ends here with no marker stored and without ContinueToApp, so start-up waits for
    // the next call from outside this routine.
    if (!op->complete()) {
        engine::Log::error(kTag, std::string("AssetManagementPlayDeliveryController, font pack download failed: ") + kFontPack);
        if (DownloadFontDialog* dialog = downloadFontDialog.get()) dialog->DownloadFailed();
        co_return;
    }
    engine::Log::info(kTag, "font pack downloaded");
    engine::SettingsStore& store = settingsStore();
    for (std::string_view marker : kMarkerKeys) {
        store.setString(std::string(marker), kMarkerValue);
        engine::Log::info(kTag, "AssetManagementProfile, Font Download SaveTOPrefs : " + std::string(marker));
    }
    // The markers are saved before ContinueToApp, ahead of the load it asks for.
    store.save();
    co_await engine::NextFrame{};
    if (engine::GameObject* d = downloadDialog.get()) d->setActive(false);
    ContinueToApp();
}

bool SpecialFontController::dialogShown() const {
    engine::GameObject* d = downloadDialog.get();
    return d && d->activeInHierarchy();
}

} // namespace game
