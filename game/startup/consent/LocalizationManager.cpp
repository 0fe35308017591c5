/*
 * Resolves one language for the consent step and serves texts and a font for it. The language sits
 * in the shared startup state, while the texts are cached per manager and loaded on the first
 * request. Changing the language leaves that cache alone, so SetupLocalization() has to follow
 * before the new texts show.
 */
#include "game/startup/consent/LocalizationManager.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "platform/Services.h"

#include <pugixml.hpp>

namespace game {

namespace {

constexpr const char* kTag = "gdpr ";

using Lang = LocalizationManager::LaguageEnums;

// Gives nullopt for an unreadable or malformed file, which lets the caller fall back; a
// well-formed root without child elements gives an empty list and counts as loaded.
std::optional<std::vector<std::string>> parseTexts(const std::string& address) {
    std::string error;
    std::optional<std::string> text = readContentText(address, error);
    if (!text) return std::nullopt;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_string(text->c_str());
    if (!parsed) {
        engine::Log::error(kTag, address + ": " + parsed.description());
        return std::nullopt;
    }
    std::vector<std::string> texts;
    // Only elements take an index, so loose text between them shifts nothing, and an element
    // without text still fills its slot with an empty string.
    for (pugi::xml_node child : doc.document_element().children())
        if (child.type() == pugi::node_element) texts.emplace_back(child.text().get());
    return texts;
}

} // namespace

Lang LocalizationManager::LanguageOfCode(std::string code) {
    if (code.size() > 2) code.resize(2);
    std::optional<Lang> language = engine::parseEnum<Lang>(code);
    return language && *language != Lang::NotDefined ? *language : Lang::en;
}

Lang LocalizationManager::deviceLanguageLocalization() {
    if (!systemLangDetected) {
        startupStatics.systemDeviceLang = static_cast<int>(LanguageOfCode(platform::services().device->localeLanguage()));
        systemLangDetected = true;
    }
    return static_cast<Lang>(startupStatics.systemDeviceLang);
}

void LocalizationManager::setDeviceLanguageLocalization(Lang language) {
    startupStatics.systemDeviceLang = static_cast<int>(language);
    // Marks the language as settled, so the next read does not replace this choice with the device
    // locale.
    systemLangDetected = true;
}

void LocalizationManager::start() { SetupLocalization(); }

void LocalizationManager::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void LocalizationManager::SetupLocalization() {
    // The cache must be dropped before the event is raised, or listeners asking for texts would
    // get the old language's.
    InvalidateXmlNode();
    LocalizeUITexts.raise();
}

void LocalizationManager::LoadTexts() {
    const std::string folder = std::string(kTextFolder) + "/";
    xmlHolder = parseTexts(folder + engine::enumName(deviceLanguageLocalization()));
    if (!xmlHolder) xmlHolder = parseTexts(folder + "en");
    if (!xmlHolder) {
        engine::Log::error(kTag, "no consent-step texts could be read");
        // An empty list records that loading was tried: later requests warn and return an empty
        // string without reading files again, until InvalidateXmlNode().
        xmlHolder.emplace();
    }
}

std::string LocalizationManager::ReturnLocalizedText(int index) {
    if (!xmlHolder) LoadTexts();
    if (index < 0 || index >= static_cast<int>(xmlHolder->size())) {
        engine::Log::warning(kTag, "no consent-step text " + std::to_string(index));
        return {};
    }
    return (*xmlHolder)[static_cast<size_t>(index)];
}

const std::string& LocalizationManager::ReturnAppropriateFont() const {
    switch (deviceLanguageLocalization()) {
    case Lang::ar: return arabicFont;
    case Lang::ja: return japanFont;
    case Lang::ko: return koreanFont;
    case Lang::zh: return chineseFont;
    // Languages without their own case, such as ru or vi, share this font.
    default: return universalFont;
    }
}

} // namespace game
