#pragma once
// The special-font step of start-up. When the device's system language
// needs a font of the font pack ("tarnwick_fonts") and the pack still has
// bytes to download while no marker says it came down before, the download
// dialog offers it, with progress and retry; every way out continues
// start-up through GDPRController::JustLoad. A download stores the marker
// of every font key the pack serves. The check waits for the content
// system; when that fails to start, start-up goes on without the font.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class DownloadFontDialog;

class SpecialFontController : public engine::Behaviour {
public:
    static inline engine::Handle<SpecialFontController>& _instance = startupStatics.specialFontController;
    static constexpr const char* kFontPack = "tarnwick_fonts";
    static constexpr const char* kPackMarker = "special_font_taiwan";
    static constexpr const char* kMarkerValue = "sss";
    // Every key the pack serves; a download stores them all.
    static constexpr std::array<std::string_view, 7> kMarkerKeys{
        "special_font_korean", "special_font_japanese", "special_font_chinese", "special_font_taiwan",
        "special_font_thai",   "special_font_arabic",   "special_font_vietnamese"};

    std::vector<std::string> specialFontsLang; // system language names
    std::string key;
    engine::Handle<engine::GameObject> downloadDialog;
    engine::Handle<DownloadFontDialog> downloadFontDialog;
    bool initFinished = false;
    bool initFailed = false;
    bool callAfterInitFinised = false;

    // The font key of a system language ("special_font_" + its name in lower case).
    static std::string KeyFor(std::string_view systemLanguage);

    void awake() override;
    void start() override;
    void onDestroy() override;

    void CheckForSpecialFonts();
    void ContinueToApp();
    void StartFontDownload();
    bool dialogShown() const;

private:
    engine::Routine InitCor();
    engine::Routine CheckForFontCor();
    engine::Routine DownloadCor();
};

} // namespace game
