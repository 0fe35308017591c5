/*
 * Turns a language id into displayed texts, with a font load in between where the language needs
 * one. awake picks the id and hands it to SwitchToLanguage, which either calls applyTexts at once
 * or starts LoadSpecialFontsCor, which calls it after the font has passed. The container's
 * special-font slots are the shared state: the load routine fills them, labels take their font
 * from them, and UnloadFonts or a switch from outside the dialog empties them. LoadAllFonts runs
 * the same routine in preload mode, which fills slots and leaves the language alone.
 */
#include "game/localization/LanguageManager.h"

#include "engine/Engine.h"
#include "engine/content/Catalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "game/localization/LanguageChoice.h"
#include "game/localization/RightToLeftText.h"
#include "game/localization/ScriptableTextContainer.h"
#include "game/ui/ChooseLanguageDialog.h"
#include "game/ui/DialogIDs.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

engine::SettingsStore* settings() {
    engine::Engine* e = engine::Engine::current();
    return e ? &e->settings() : nullptr;
}

std::string trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

} // namespace

// Keeps one manager: a second one destroys its own object and leaves the first untouched. The
// instance is set before the switch at the end, because LocalizeMe assigns fonts only while a
// manager is registered.
void LanguageManager::awake() {
    if (instance && instance.get() != this) {
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
    finalText.reserve(2048);
    std::string language;
    if (engine::SettingsStore* store = settings(); store && store->hasKey(kCurrentLanguageKey)) {
        language = store->getString(kCurrentLanguageKey);
    } else {
        const platform::DeviceServices& device = *platform::services().device;
        language = useSystemLanguageOnFirstEntry
                       ? LanguageChoice::languageFor(device.systemLanguage(), device.localeLanguage())
                       : LanguageChoice::languageFor(predefinedLanguage, device.localeLanguage());
        // Only a first start is checked against the container's list; a stored id is used as it
        // is. Storing comes after the check, so a device language without texts is saved as
        // "English" and the next start finds that.
        language = shippedOrEnglish(language);
        if (store) store->setString(kCurrentLanguageKey, language);
    }
    SwitchToLanguage(language, false);
}

// The duplicate destroyed in awake also ends here, so the handle is cleared only by the manager it
// points to.
void LanguageManager::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

ScriptableTextContainer* LanguageManager::container() const {
    if (ScriptableTextContainer* c = sTextContainer.get()) return c;
    return ScriptableTextContainer::instance.get();
}

std::string LanguageManager::shippedOrEnglish(const std::string& language) const {
    static constexpr const char* kFallback = "English";
    const ScriptableTextContainer* texts = container();
    if (!texts || language == kFallback) return language;
    for (const LanguagesSO& l : texts->languagesSos)
        if (l.languageID == language) return language;
    engine::Log::warning("Localization", "no texts ship for the device language " + language + ": showing English");
    return kFallback;
}

// The id has to match a listed language exactly, case included; only the key is lowered. With
// "Arabic" in the list, its key is "special_font_arabic". The cast to unsigned char matters
// because tolower is undefined for negative char values.
std::string LanguageManager::specialFontKey(std::string_view language) {
    for (std::string_view special : ScriptableTextContainer::specialFontLanguages) {
        if (special != language) continue;
        std::string key = "special_font_";
        for (char c : language) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return key;
    }
    return {};
}

std::string LanguageManager::ReturnCurrentLanguage() {
    engine::SettingsStore* store = settings();
    return store ? store->getString(kCurrentLanguageKey, "English") : std::string("English");
}

void LanguageManager::busy(bool on) {
    if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->UILoaderState(on);
}

void LanguageManager::applyTexts(const std::string& language) {
    if (engine::SettingsStore* store = settings()) store->setString(kCurrentLanguageKey, language);
    ScriptableTextContainer* texts = container();
    if (texts && texts->LoadTextFromXMLString(language)) languageApplied.raise(language);
}

void LanguageManager::SwitchToLanguage(std::string language, bool fromDialog) {
    ScriptableTextContainer* texts = container();
    // A switch from outside the dialog empties the slots, so a special font has to be loaded
    // again; a switch from the dialog keeps what LoadAllFonts put there.
    if (!fromDialog) {
        if (texts) texts->specialFonts.fill({});
        sp_font_active_id.clear();
    }
    // The switch before this one, still waiting for its font, is dropped.
    if (switchRoutine_) {
        // A stopped routine does not reach its own busy(false), so the loading panel is released
        // here.
        stopRoutine(switchRoutine_);
        busy(false);
    }
    const std::string key = specialFontKey(language);
    if (key.empty()) {
        sp_font_active_id.clear();
        applyTexts(language);
        return;
    }
    // Set before the load starts, so that UnloadFonts skips this font while it is still loading.
    sp_font_active_id = key;
    switchRoutine_ = startRoutine(LoadSpecialFontsCor(key, language, false), "LoadSpecialFontsCor");
}

bool LanguageManager::fontPasses(const std::string& key, const std::string& language) const {
    std::shared_ptr<const engine::Font> font = engine::FontLibrary::shared().find(key);
    if (!font) return false;
    // A font that does not draw the language's own name is not the font it asked for.
    if (ScriptableTextContainer* texts = container())
        for (const LanguagesSO& l : texts->languagesSos)
            if (l.languageID == language && !l.nativeName.empty() && !font->covers(l.nativeName, false)) return false;
    return true;
}

// The strings are taken by value because the coroutine outlives the caller's locals across its
// waits.
engine::Routine LanguageManager::LoadSpecialFontsCor(std::string key, std::string language, bool preload) {
    if (!preload) busy(true);
    engine::Engine* e = engine::Engine::current();
    std::string error = "no content";
    bool loaded = false;
    if (e) {
        auto op = engine::FontLibrary::shared().loadAsync(e->content(), trimmed(key));
        co_await op;
        loaded = op.succeeded();
        error = op.error();
        if (loaded && !fontPasses(trimmed(key), language)) {
            loaded = false;
            error = "the font does not draw " + language;
        }
    }
    if (loaded) {
        // The slot is filled before applyTexts, since labels refreshed with the new texts read
        // their font from it.
        if (ScriptableTextContainer* texts = container())
            if (std::string* slot = texts->specialSlot(language)) *slot = trimmed(key);
        co_await engine::NextFrame{};
        if (!preload) {
            applyTexts(language);
            busy(false);
        }
        co_return;
    }
    engine::Log::warning("Localization", "font " + key + " not used: " + error);
    if (!preload) {
        platform::services().device->showToast(kConnectionToast);
        busy(false);
    }
}

void LanguageManager::LoadAllFonts() {
    stopRoutine("LoadAllFontsCor");
    startRoutine(LoadAllFontsCor(), "LoadAllFontsCor");
}

// The 30 seconds cover the whole list, as the fonts load one after another; a font that fails is
// logged and the next one follows. The list is copied so that a change to sp_fonts_data during a
// wait does not disturb the loop.
engine::Routine LanguageManager::LoadAllFontsCor() {
    busy(true);
    invoke("LoaderTimeOut", 30.0f);
    const std::vector<SPData> fonts = sp_fonts_data;
    for (const SPData& font : fonts) co_await startRoutine(LoadSpecialFontsCor(font.sp_fonts_ids, font.language, true));
    co_await engine::NextFrame{};
    co_await engine::WaitSeconds{0.1f};
    // Left pending, the timeout would later hide a loading panel shown for something else. When it
    // fires in time, this routine is stopped and the dialog does not open.
    cancelInvoke("LoaderTimeOut");
    busy(false);
    UIManager::Close(DialogIDs::MainSettings);
    UIManager::Show(DialogIDs::ChooseLanguageDialog);
}

void LanguageManager::LoaderTimeOut() {
    stopRoutine("LoadAllFontsCor");
    busy(false);
}

void LanguageManager::UnloadFonts() {
    ScriptableTextContainer* texts = container();
    if (!texts) return;
    if (ChooseLanguageDialog* dialog = chooseLanguage.get()) dialog->UnloadSpecialFonts();
    for (const SPData& font : sp_fonts_data) {
        if (font.sp_fonts_ids == sp_font_active_id) continue;
        if (specialFontKey(font.language).empty()) continue; // not a special-font language
        // The slot is used without a null check, which is why languages without a font key are
        // skipped first.
        std::string* slot = texts->specialSlot(font.language);
        if (!slot->empty()) engine::FontLibrary::shared().remove(*slot);
        slot->clear();
    }
}

std::string LanguageManager::GetLocalizedTextByNumberInXML(int id) const {
    if (ScriptableTextContainer* texts = container())
        if (auto t = texts->find(id)) return t->textData;
    return {};
}

// Each conversion overwrites finalText, so the result is returned as a copy that later calls
// cannot change.
std::string LanguageManager::GetFixedArabicText(const std::string& input) {
    if (input.empty()) return input;
    RightToLeftText::convertRich(input, finalText);
    return std::string(finalText);
}

std::optional<std::string> LanguageManager::GetFixedArabicText(const std::optional<std::string>& input) {
    if (!input) return input;
    return GetFixedArabicText(*input);
}

std::string LanguageManager::GetAllTextForLanguage() const {
    ScriptableTextContainer* texts = container();
    if (!texts) return {};
    std::string all;
    for (const auto& t : texts->scriptableTexts) all += t->textData + " ";
    return texts->currentLanguage == "Arabic" ? RightToLeftText::shape(all) : all;
}

} // namespace game
