/*
 * Loads the localisable texts, switches them between languages and answers which font a language
 * uses. Waking builds the text list once; a language switch then rewrites those same
 * ScriptableText objects in place, so labels holding them stay connected. Every switch, by name or
 * by stepping, ends in LoadTextFromXML, which parses the whole file before it changes any state.
 * The special-font lookups share specialIndex, whose result is the slot number.
 */
#include "game/localization/ScriptableTextContainer.h"

#include "engine/Engine.h"
#include "engine/content/AssetReader.h"
#include "engine/content/Catalogue.h"
#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "engine/text/FontLibrary.h"
#include "game/localization/LanguageFile.h"

#include <algorithm>
#include <cctype>

namespace game {

bool sameLanguage(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast matters because tolower is undefined for negative char values, which
               // UTF-8 bytes can be where char is signed.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void ScriptableTextContainer::awake() {
    instance = this;
    // A list that is already filled is kept, and an empty textsLanguage means nothing is read.
    if (!scriptableTexts.empty() || textsLanguage.empty()) return;
    std::string error;
    std::optional<std::string> xml = read(std::string(pathToLocalizationFile) + textsLanguage, error);
    if (!xml) {
        engine::Log::error("Localization", "no texts: " + error);
        return;
    }
    std::string parseError;
    std::optional<std::map<std::int32_t, std::string>> texts = LanguageFile::read(*xml, parseError);
    if (!texts) {
        engine::Log::error("Localization", "no texts: " + textsLanguage + ": " + parseError);
        return;
    }
    // The map iterates by ascending id, so the separate id list is what keeps the file's order.
    for (std::int32_t id : LanguageFile::idsInOrder(*xml)) {
        auto text = std::make_shared<ScriptableText>();
        text->SetData(id, (*texts)[id]);
        text->SaveOriginal();
        scriptableTexts.push_back(std::move(text));
    }
}

void ScriptableTextContainer::onDestroy() {
    if (instance.get() == this) instance = nullptr;
    currentLanguage.clear();
    // The texts are shared and can outlive the container through other owners, so their listener
    // lists are emptied here.
    for (auto& t : scriptableTexts) t->listeners.clear();
}

std::optional<std::string> ScriptableTextContainer::read(const std::string& address, std::string& error) const {
    if (readFile) return readFile(address, error);
    return readContentText(address, error);
}

bool ScriptableTextContainer::LoadTextFromXMLString(std::string_view languageName) {
    for (size_t i = 0; i < languagesSos.size(); ++i)
        if (languagesSos[i].languageID == languageName) return LoadTextFromXML(i);
    return false;
}

// The index is not checked here; callers pass one below languagesSos.size().
bool ScriptableTextContainer::LoadTextFromXML(size_t languageIndex) {
    const LanguagesSO& language = languagesSos[languageIndex];
    const std::string address = std::string(pathToLocalizationFile) + language.languageID;
    std::string error;
    std::optional<std::string> xml = read(address, error);
    std::optional<std::map<std::int32_t, std::string>> texts;
    if (xml) texts = LanguageFile::read(*xml, error);
    if (!texts) {
        // The texts keep the language they show, and so does every font rule.
        engine::Log::error("Localization", "language file " + address + " not applied: " + error);
        return false;
    }
    // Index, name and font library are all updated before the first Refresh, because labels read
    // the current language while they refresh. Set later, they would show the new text with the
    // old language's font.
    currentLangIndex = static_cast<int>(languageIndex);
    currentLanguage = language.languageID;
    engine::FontLibrary::shared().setCurrentLanguage(currentLanguage);
    for (const auto& text : scriptableTexts) {
        // An id absent from the new file keeps the text it had, yet is still refreshed so that its
        // label takes the new font.
        if (auto it = texts->find(text->numberInXML); it != texts->end()) text->textData = it->second;
        text->Refresh();
    }
    return true;
}

std::optional<size_t> ScriptableTextContainer::specialIndex(std::string_view language) {
    for (size_t i = 0; i < specialFontLanguages.size(); ++i)
        if (sameLanguage(specialFontLanguages[i], language)) return i;
    return std::nullopt;
}

std::string* ScriptableTextContainer::specialSlot(std::string_view language) {
    std::optional<size_t> i = specialIndex(language);
    return i ? &specialFonts[*i] : nullptr;
}

const std::string* ScriptableTextContainer::specialSlot(std::string_view language) const {
    std::optional<size_t> i = specialIndex(language);
    return i ? &specialFonts[*i] : nullptr;
}

const std::string* ScriptableTextContainer::optimizedFont(std::string_view language) const {
    std::optional<size_t> i = specialIndex(language);
    // The optimized list is filled separately and may be shorter than the special languages, so
    // the index is checked against it; beyond its end the answer is null.
    return i && *i < optimizedFonts.size() ? &optimizedFonts[*i] : nullptr;
}

std::string ScriptableTextContainer::GetFontAsset(bool outline) const {
    if (const std::string* slot = specialSlot(currentLanguage)) return *slot;
    // Hungarian takes the plain default font even when an outline is asked for.
    if (outline && !sameLanguage(currentLanguage, "Hungarian")) return tmProFontAsset_defaultOutline;
    return tmProFontAsset_default;
}

// One above the highest id, so gaps are not reused: ids 3, 9 and 4 give 10. An empty list gives 0.
int ScriptableTextContainer::GetNextScriptableTextNumber() const {
    if (scriptableTexts.empty()) return 0;
    std::int32_t highest = scriptableTexts.front()->numberInXML;
    for (const auto& t : scriptableTexts) highest = std::max(highest, t->numberInXML);
    return highest + 1;
}

// Finds an existing text whose current content matches exactly, case included, and shares it. Null
// for empty input or no match; nothing is added to the list.
std::shared_ptr<ScriptableText> ScriptableTextContainer::CreateNewScriptableText(std::string_view currentText) const {
    if (currentText.empty()) return nullptr;
    for (const auto& t : scriptableTexts)
        if (t->textData == currentText) return t;
    return nullptr;
}

std::shared_ptr<ScriptableText> ScriptableTextContainer::find(std::int32_t id) const {
    for (const auto& t : scriptableTexts)
        if (t->numberInXML == id) return t;
    return nullptr;
}

void ScriptableTextContainer::NextLang() {
    if (languagesSos.empty()) return;
    const size_t n = languagesSos.size();
    // Wraps past the end: with 3 languages, index 2 gives (2 + 1) % 3 = 0. If the file does not
    // apply, the index stays where it was.
    LoadTextFromXML((static_cast<size_t>(currentLangIndex) + 1) % n);
}

void ScriptableTextContainer::PrevLang() {
    if (languagesSos.empty()) return;
    const size_t n = languagesSos.size();
    // Adding n before subtracting keeps the unsigned value from going below zero: with 3
    // languages, index 0 gives (0 + 3 - 1) % 3 = 2.
    LoadTextFromXML((static_cast<size_t>(currentLangIndex) + n - 1) % n);
}

void ScriptableTextContainer::FixMissingContainers() {
    // Runs from the back, so an erase shifts only entries already visited.
    for (size_t i = scriptableTexts.size(); i-- > 0;)
        if (!scriptableTexts[i]) scriptableTexts.erase(scriptableTexts.begin() + static_cast<std::ptrdiff_t>(i));
}

std::string ScriptableTextContainer::CreateXMLFromTexts() const {
    std::vector<LanguageFileEntry> entries;
    // Exports the text as it stands now, thus in the language currently applied.
    for (const auto& t : scriptableTexts) entries.push_back({t->numberInXML, t->textData});
    std::string xml = LanguageFile::write(entries);
    engine::Log::info("Localization", xml);
    return xml;
}

std::string ScriptableTextContainer::CreateCSVFromTexts() const {
    std::string out;
    for (const auto& t : scriptableTexts) {
        std::string line = t->textData;
        // Line breaks become spaces so that each text fills exactly one output line; "a\r\nb"
        // comes out with two spaces.
        std::replace(line.begin(), line.end(), '\n', ' ');
        std::replace(line.begin(), line.end(), '\r', ' ');
        out += line + "\n";
    }
    engine::Log::info("Localization", out);
    return out;
}

} // namespace game
