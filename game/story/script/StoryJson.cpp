/*
 * Keeps one parsed script in memory and replaces it when the language changes. Waking and the
 * language event both go through Load, which tries the wanted language and then the fallback;
 * tryLoad reads the text and ParseText fills the script and logs its errors.
 */
#include "game/story/script/StoryJson.h"

#include "engine/Engine.h"
#include "engine/content/AssetReader.h"
#include "engine/log/Log.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/ScriptableText.h"
#include "game/localization/ScriptableTextContainer.h"

namespace game {

namespace {

std::optional<std::string> readContent(const std::string& address, std::string& error) {
    engine::Engine* e = engine::Engine::current();
    const engine::ContentLocation* entry = e ? e->content().find(address) : nullptr;
    // Set in advance to cover a missing engine or catalogue entry; the later steps receive the
    // same string for their own message.
    error = "no content entry " + address;
    std::filesystem::path file = entry ? e->content().resolve(*entry, &error) : std::filesystem::path{};
    std::string text;
    if (file.empty() || !engine::AssetReader::readText(file, text, error)) return std::nullopt;
    return text;
}

} // namespace

void StoryJson::awake() {
    instance = this;
    if (LanguageManager* languages = LanguageManager::instance.get()) {
        languages->languageApplied.add(this, &StoryJson::languageApplied);
        listening_ = true;
    }
    const std::string current = LanguageManager::ReturnCurrentLanguage();
    Load(current.empty() ? fallbackLanguage : current);
}

void StoryJson::onDestroy() {
    // The subscription holds this object, so it must be removed before the object goes away.
    if (listening_)
        if (LanguageManager* languages = LanguageManager::instance.get()) languages->languageApplied.removeAll(this);
    // A newer instance may have taken the handle already and must keep it.
    if (instance.get() == this) instance = nullptr;
}

bool StoryJson::ParseText(std::string_view text, const std::string& file) {
    script.charsToTrim = charsToTrim;
    // The error list grows across calls, so only the entries added by this parse are logged.
    const size_t before = script.errors.size();
    const bool clean = script.ParseText(text, file);
    for (size_t i = before; i < script.errors.size(); ++i) engine::Log::error("Story", script.errors[i].text());
    return clean;
}

bool StoryJson::tryLoad(const std::string& language) {
    const std::string address = textAsset + language;
    std::string error;
    std::optional<std::string> text = readFile ? readFile(address, error) : readContent(address, error);
    // Cleared before the result is checked: a failed read leaves an empty script, and a rejected
    // one leaves nothing behind for the fallback to be appended to.
    script = StoryScript{};
    loadedLanguage = language;
    if (!text) {
        engine::Log::error("Story", "story script " + address + ": " + error);
        return false;
    }
    return ParseText(*text, address);
}

void StoryJson::Load(const std::string& language) {
    // The fallback is not retried after its own failure. If "German" fails, "English" is read
    // next; if "English" fails, loading ends there.
    if (tryLoad(language) || language == fallbackLanguage) return;
    engine::Log::warning("Story", "story script of " + language + " not used; reading " + fallbackLanguage);
    tryLoad(fallbackLanguage);
}

void StoryJson::GenerateLocalizedLines() {
    ScriptableTextContainer* texts = ScriptableTextContainer::instance.get();
    if (!texts) return;
    // Links that are already set are kept, so calling this again only fills gaps.
    for (StoryScript::LineStructure& line : script.lineStructures)
        if (!line.localizedLineText && !line.lineText.empty())
            line.localizedLineText = texts->CreateNewScriptableText(line.lineText);
}

} // namespace game
