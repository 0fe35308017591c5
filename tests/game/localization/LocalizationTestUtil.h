/*
 * Turns two maps, language to XML and font address to font file, into a content folder with a
 * catalogue, starts the engine on it and builds the localisation objects in its world. SetUp fills
 * the maps with defaults, a test may then change them, and start() writes them out, so later
 * changes to the maps do not reach the engine. After start(), container() and then manager()
 * create the two components, each activated only when its fields are set. The font library is
 * shared between tests, so TearDown removes the addresses this fixture added.
 */
#pragma once
// A scratch content folder with language files and fonts, and the
// localisation managers on it: the text container (its texts read from the
// English file) and, when asked, the language manager.

#include "support/LevelTestUtil.h"

#include "engine/text/FontLibrary.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/ScriptableTextContainer.h"
#include "game/ui/LoadingPanel.h"

#include <map>
#include <string>
#include <vector>

namespace localization_test {

// These are system paths, so the tests that need real glyphs depend on the Noto and DejaVu fonts
// being installed there.
inline const char* kArabicFont = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
inline const char* kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
inline const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// id -> text, written as a language file.
inline std::string languageFile(const std::map<int, std::string>& texts) {
    std::string xml = "<root>";
    // The text goes in as it is, without escaping, so the caller passes text that is already valid
    // inside XML. The map makes the lines come out in order of id.
    for (const auto& [id, text] : texts) xml += "\n<line size=\"1.0\" id=\"" + std::to_string(id) + "\">" + text + "</line>";
    return xml + "\n</root>";
}

class LocalizationFixture : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // This flag is static and would otherwise carry over from a test that ended while the
        // panel was showing.
        game::LoadingPanel::loadingShown = false;
        files["English"] = languageFile({{1, "Play"}, {2, "Settings"}, {7, "Level [x]"}});
        // German leaves out id 2 on purpose, so that tests can see what happens to a text that a
        // language file does not contain.
        files["German"] = languageFile({{1, "Spielen"}, {7, "Level [x]"}});
        files["Japanese"] = languageFile({{1, "プレイ"}, {2, "設定"}});
        files["Korean"] = languageFile({{1, "플레이"}});
        files["Chinese"] = languageFile({{1, "开始"}});
        files["Arabic"] = languageFile({{1, "العب"}, {2, "الإعدادات"}});
        files["Hungarian"] = languageFile({{1, "Játék"}});
        fonts["Fonts/Default"] = kLatinFont;
        fonts["Fonts/Outline"] = kLatinFont;
        fonts["special_font_japanese"] = kCjkFont;
        fonts["special_font_chinese"] = kCjkFont;
        fonts["special_font_arabic"] = kArabicFont;
        // Vietnamese and Thai get no font here; tests rely on that or add the font themselves
        // before start().
        fonts["special_font_korean"] = kCjkFont;
    }
    void TearDown() override {
        // The addresses are removed from the shared library before the base class takes the engine
        // down, so the next test cannot find a font of this one.
        for (const auto& [address, file] : fonts) engine::FontLibrary::shared().remove(address);
        LevelFixture::TearDown();
    }

    // Writes the content and starts the engine.
    void start() {
        std::string entries;
        // The separator is put in front of each entry except the first, which avoids a trailing
        // comma that JSON does not allow.
        const auto add = [&](const std::string& e) { entries += (entries.empty() ? "\n" : ",\n") + e; };
        for (const auto& [language, xml] : files) {
            writeContent("localization/" + language + ".xml", xml);
            add(R"({"address": "Localization/)" + language + R"(", "file": "localization/)" + language +
                R"(.xml", "type": "text"})");
        }
        for (const auto& [address, file] : fonts) {
            // Takes the part after the last slash, so "Fonts/Default" gives "Default". Without a
            // slash the search gives npos, and adding 1 wraps it to 0, which keeps the whole
            // address. Two addresses with the same last part would share one file.
            std::string name = address.substr(address.find_last_of('/') + 1);
            writeContent("fonts/" + name + ".font.json", R"({"file": ")" + file + R"("})");
            add(R"({"address": ")" + address + R"(", "file": "fonts/)" + name + R"(.font.json", "type": "font"})");
        }
        // The catalogue is written after the files it lists and before startEngine(), and the
        // fonts are registered last because that needs the engine's content.
        writeContent("catalogue.json", "{\"entries\": [" + entries + "\n]}");
        startEngine();
        engine::FontLibrary::shared().loadCatalogue(engine->content());
    }

    game::ScriptableTextContainer* container(std::vector<std::string> languages = {"English", "German", "Japanese",
                                                                                   "Korean", "Chinese", "Arabic",
                                                                                   "Hungarian"}) {
        auto* go = world().createObject("Texts");
        go->setActive(false);
        auto* c = go->addComponent<game::ScriptableTextContainer>();
        // The native name defaults to the id, and the loop below replaces it for the languages
        // whose real name matters.
        for (const std::string& l : languages) c->languagesSos.push_back({l, l == "Arabic" ? "العربية" : l, l == "Arabic"});
        for (game::LanguagesSO& l : c->languagesSos) {
            if (l.languageID == "Japanese") l.nativeName = "日本語";
            if (l.languageID == "Chinese") l.nativeName = "简体中文";
            if (l.languageID == "Korean") l.nativeName = "한국어";
        }
        c->tmProFontAsset_default = "Fonts/Default";
        c->tmProFontAsset_defaultOutline = "Fonts/Outline";
        c->tmProFontAsset_defaultExtraBold = "Fonts/ExtraBold";
        c->standardFont = "Fonts/Default";
        // Activation comes last, so the component finds its languages and fonts already set when
        // it starts up.
        go->setActive(true);
        return c;
    }
    game::LanguageManager* manager() {
        // The stored language and the device language are read during the activation below, so a
        // test sets them before calling this.
        auto* go = world().createObject("Language");
        go->setActive(false);
        auto* m = go->addComponent<game::LanguageManager>();
        go->setActive(true);
        return m;
    }
    std::string text(game::ScriptableTextContainer* c, int id) { return c->find(id) ? c->find(id)->textData : "<none>"; }

    // Language id to file content; each key also becomes a file name and an address of the form
    // Localization/German.
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> fonts; // address -> font file
};

} // namespace localization_test
