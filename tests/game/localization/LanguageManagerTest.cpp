// Choosing, storing and applying the language: first and returning starts,
// languages with fonts of their own, failed files and fonts, quick switches,
// the font preload before the language list, and the text container's rules.
#include "game/localization/LocalizationTestUtil.h"

#include "engine/log/Log.h"
#include "game/ui/UIManager.h"

namespace {

using game::DialogIDs;
using localization_test::LocalizationFixture;

class LanguageManagerTest : public LocalizationFixture {};

TEST_F(LanguageManagerTest, AFirstStartTakesTheDeviceLanguageAndStoresItAtOnce) {
    // With useSystem set the device language decides and predefined is ignored: Hindi gives
    // English although German is predefined. Without it the predefined language wins over a German
    // device. In the last row the device maps to Croatian, which the container does not list, so
    // English is stored.
    struct Case {
        platform::SystemLanguage device;
        const char* locale;
        bool useSystem;
        const char* predefined;
        const char* stored;
        const char* shownText1;
    } cases[] = {
        {platform::SystemLanguage::German, "de", true, "English", "German", "Spielen"},
        {platform::SystemLanguage::Hindi, "hi", true, "German", "English", "Play"},
        {platform::SystemLanguage::German, "de", false, "Japanese", "Japanese", "プレイ"},
        {platform::SystemLanguage::SerboCroatian, "hr", true, "English", "English", "Play"}, // no Croatian texts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        start();
        doubles.device->language = c.device;
        doubles.device->locale = c.locale;
        auto* texts = container();
        auto* go = world().createObject("Language");
        // manager() is not used here because it activates the object at once, and these two
        // settings have to be in place before the language is chosen.
        go->setActive(false);
        auto* m = go->addComponent<game::LanguageManager>();
        m->useSystemLanguageOnFirstEntry = c.useSystem;
        m->predefinedLanguage = c.predefined;
        go->setActive(true);
        EXPECT_EQ(store().getString("CurrentLanguage"), c.stored) << "stored before any font loads";
        frames(5);
        EXPECT_EQ(text(texts, 1), c.shownText1);
        // Each case must be a first start again. The engine is shut down before its data folder is
        // removed, and the game's static state is reset last, so that no stored language reaches
        // the next case.
        engine.reset();
        std::filesystem::remove_all(dataDir());
        game::resetGameState();
    }
}

// A device language the container does not list (no texts ship for it) is
// not stored: the first start stores and shows English, says so once, and the
// language list marks English. A listed one, or a predefined one, is kept.
TEST_F(LanguageManagerTest, AFirstStartOnALanguageWithoutTextsFallsBackToEnglishAndSaysSo) {
    struct Case {
        platform::SystemLanguage device;
        const char* stored;
        size_t warnings;
    } cases[] = {
        {platform::SystemLanguage::French, "English", 1},
        {platform::SystemLanguage::Spanish, "English", 1},
        {platform::SystemLanguage::Vietnamese, "English", 1}, // a special-font language: no font is asked for either
        {platform::SystemLanguage::Hungarian, "Hungarian", 0},
        {platform::SystemLanguage::English, "English", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        start();
        doubles.device->language = c.device;
        auto* texts = container();
        // The capture has to exist before manager(), because the warning is written while the
        // manager is being activated.
        engine::LogCapture log;
        auto* m = manager();
        EXPECT_EQ(store().getString("CurrentLanguage"), c.stored);
        EXPECT_EQ(log.count("no texts ship for the device language"), c.warnings);
        // Read before a frame has run: a pending font would show its id here. For Vietnamese this
        // proves that the fallback to English happened before its font was asked for.
        EXPECT_EQ(m->sp_font_active_id, "");
        frames(5);
        EXPECT_EQ(texts->currentLanguage, c.stored) << "the language shown is the one stored";
        EXPECT_EQ(game::LanguageManager::ReturnCurrentLanguage(), c.stored) << "what the language list marks";
        engine.reset();
        std::filesystem::remove_all(dataDir());
        game::resetGameState();
    }
    // A returning start keeps what is stored, listed or not.
    start();
    // French is not in the container's list either, but a value that is already stored is not
    // replaced and gives no warning.
    store().setString("CurrentLanguage", "French");
    container();
    engine::LogCapture log;
    manager();
    EXPECT_EQ(store().getString("CurrentLanguage"), "French");
    EXPECT_EQ(log.count("no texts ship"), 0u);
}

TEST_F(LanguageManagerTest, SimplifiedChineseLoadsItsFontBeforeAnyTextChanges) {
    start();
    doubles.device->language = platform::SystemLanguage::ChineseSimplified;
    auto* texts = container();
    auto* m = manager();
    EXPECT_EQ(store().getString("CurrentLanguage"), "Chinese");
    // The choice is stored at once while the text waits for the font; otherwise Chinese text would
    // be shown in a font that cannot draw it.
    EXPECT_EQ(text(texts, 1), "Play") << "the font is not there yet";
    EXPECT_EQ(m->sp_font_active_id, "special_font_chinese");
    frames(5);
    EXPECT_EQ(text(texts, 1), "开始");
    // The slot is filled once the font has loaded, and GetFontAsset takes a special language's
    // font from there.
    EXPECT_EQ(*texts->specialSlot("Chinese"), "special_font_chinese");
    EXPECT_EQ(texts->currentLanguage, "Chinese");
}

TEST_F(LanguageManagerTest, AReturningStartUsesTheStoredLanguageAsStored) {
    start();
    doubles.device->language = platform::SystemLanguage::Japanese;
    store().setString("CurrentLanguage", "German");
    auto* texts = container();
    manager();
    EXPECT_EQ(text(texts, 1), "Spielen");
    EXPECT_EQ(store().getString("CurrentLanguage"), "German");

    store().setString("CurrentLanguage", "chinese"); // case matters
    // The id is compared exactly in a switch, so "chinese" finds no language and German stays in
    // place, both in the texts and in the container's current language.
    game::LanguageManager::instance->SwitchToLanguage("chinese", false);
    frames(3);
    EXPECT_EQ(text(texts, 1), "Spielen") << "no language has that id";
    EXPECT_EQ(texts->currentLanguage, "German");
}

TEST_F(LanguageManagerTest, AFileThatCannotBeReadLeavesTheOldLanguageWhole) {
    // The German file is well-formed but has a declaration, which the reader refuses; the Japanese
    // one is cut off. Both are set before start(), which writes the maps to disk.
    files["German"] = "<?xml version=\"1.0\"?>\n<root><line id=\"1\">Spielen</line></root>";
    files["Japanese"] = "<root><line id=\"1\">broken";
    start();
    auto* texts = container();
    auto* m = manager();
    ASSERT_EQ(texts->currentLanguage, "English");
    engine::LogCapture log;
    for (const char* language : {"German", "Japanese"}) {
        m->SwitchToLanguage(language, true);
        frames(5);
        EXPECT_EQ(text(texts, 1), "Play") << language;
        // The language and its index must stay together with the old texts. If they moved on
        // alone, the font for the new language would be applied to English text.
        EXPECT_EQ(texts->currentLanguage, "English") << "the font rules keep styling for the shown texts";
        EXPECT_EQ(texts->currentLangIndex, 0);
    }
    // One message for each failed switch, so neither failure is silent or reported twice.
    EXPECT_EQ(log.count("not applied"), 2u);
}

TEST_F(LanguageManagerTest, TheLaterOfTwoQuickSwitchesWins) {
    start();
    auto* texts = container();
    auto* m = manager();
    m->SwitchToLanguage("Japanese", true);
    // The Japanese font is still loading at this point. When it arrives its result has to be
    // dropped, or it would replace the texts, the stored language and the active font of the later
    // choice.
    m->SwitchToLanguage("Arabic", true); // before the Japanese font has arrived
    frames(6);
    EXPECT_EQ(texts->currentLanguage, "Arabic");
    EXPECT_EQ(store().getString("CurrentLanguage"), "Arabic");
    EXPECT_EQ(m->sp_font_active_id, "special_font_arabic");
    EXPECT_EQ(text(texts, 1), "العب");

    m->SwitchToLanguage("Korean", true);
    // German applies without waiting, so here the later switch finishes before the earlier one's
    // font does. The Korean load must not bring its language back, and the active font id must be
    // empty again.
    m->SwitchToLanguage("German", true); // a language without a font of its own
    frames(6);
    EXPECT_EQ(texts->currentLanguage, "German");
    EXPECT_EQ(m->sp_font_active_id, "");
    EXPECT_EQ(store().getString("CurrentLanguage"), "German");
}

TEST_F(LanguageManagerTest, AFontThatFailsToLoadOrItsCheckKeepsTheLanguage) {
    // Two ways to fail: the Korean font file does not exist, while the Japanese one loads but has
    // no glyphs for the language and is refused by the check.
    fonts["special_font_korean"] = "/nonexistent/font.ttf";
    fonts["special_font_japanese"] = localization_test::kLatinFont; // loads, but draws no Japanese
    start();
    auto* texts = container();
    auto* m = manager();
    for (const char* language : {"Korean", "Japanese"}) {
        SCOPED_TRACE(language);
        m->SwitchToLanguage(language, true);
        frames(6);
        // Both failures must end alike, with English stored and shown, a toast for the player and
        // an empty font slot.
        EXPECT_EQ(store().getString("CurrentLanguage"), "English");
        EXPECT_EQ(text(texts, 1), "Play");
        EXPECT_EQ(doubles.device->toasts.back(), game::LanguageManager::kConnectionToast);
        EXPECT_EQ(*texts->specialSlot(language), "") << "a font that fails is never used";
    }
}

TEST_F(LanguageManagerTest, TheBusyIndicatorShowsWhileASpecialFontLoads) {
    start();
    container();
    auto* panel = add<game::LoadingPanel>("Loading");
    auto* busy = world().createObject("Busy");
    busy->setActive(false);
    panel->uiLoader = busy;
    auto* m = manager();
    m->SwitchToLanguage("Japanese", true);
    // Checked before a frame has passed: the indicator has to be up as soon as the load is
    // requested, not when it completes.
    EXPECT_TRUE(busy->activeSelf());
    frames(6);
    EXPECT_FALSE(busy->activeSelf());
}

TEST_F(LanguageManagerTest, PreloadingFontsOpensTheLanguageListAfterAFrameAndATenthOfASecond) {
    start();
    auto* texts = container();
    auto* ui = add<game::UIManager>("UI");
    auto* m = manager();
    game::UIManager::Show(DialogIDs::MainSettings);
    // The spaces around the first key test the trimming; the catalogue address has none, so an
    // untrimmed key would find no font.
    m->sp_fonts_data = {{" special_font_arabic ", "Arabic"}, {"special_font_japanese", "Japanese"}};
    m->LoadAllFonts();
    frames(6);
    EXPECT_EQ(*texts->specialSlot("Arabic"), "special_font_arabic") << "the key is trimmed";
    EXPECT_EQ(*texts->specialSlot("Japanese"), "special_font_japanese");
    EXPECT_EQ(texts->currentLanguage, "English") << "preloading applies nothing";
    // After the fonts are in, the list opens only after one more frame and 0.1 s, so 0.2 s is
    // enough to cover the delay.
    seconds(0.2);
    EXPECT_EQ(ui->openedDialogs, (std::vector<DialogIDs>{DialogIDs::ChooseLanguageDialog}));

    game::UIManager::Show(DialogIDs::MainSettings);
    // With nothing to load the same delay still applies: after two frames the settings are still
    // open, and after a further 0.1 s they are closed.
    m->sp_fonts_data = {};
    m->LoadAllFonts();
    frames(2);
    EXPECT_TRUE(ui->IsThisDialogActive(DialogIDs::MainSettings));
    seconds(0.1);
    EXPECT_FALSE(ui->IsThisDialogActive(DialogIDs::MainSettings));

    // The slots were filled by the first preload. Unloading goes through this list and spares the
    // entry that matches the active font id, so Arabic is emptied while Japanese remains.
    m->sp_fonts_data = {{"special_font_arabic", "Arabic"}, {"special_font_japanese", "Japanese"}};
    m->sp_font_active_id = "special_font_japanese";
    m->UnloadFonts();
    EXPECT_EQ(*texts->specialSlot("Arabic"), "") << "fonts not in use are given back";
    EXPECT_EQ(*texts->specialSlot("Japanese"), "special_font_japanese") << "the font in use stays";
}

TEST_F(LanguageManagerTest, PreloadingThatTakesTooLongLeavesTheSettingsOpen) {
    start();
    container();
    auto* ui = add<game::UIManager>("UI");
    auto* m = manager();
    game::UIManager::Show(DialogIDs::MainSettings);
    m->sp_fonts_data = {{"special_font_arabic", "Arabic"}};
    m->LoadAllFonts();
    EXPECT_TRUE(m->isInvoking("LoaderTimeOut"));
    // Called directly to avoid waiting 30 s. The fonts are free to finish loading in the half
    // second that follows, which is longer than the 0.1 s delay, and the language list must still
    // not open.
    m->LoaderTimeOut(); // what the delayed call does when the 30 s are up
    seconds(0.5);
    EXPECT_EQ(ui->openedDialogs, (std::vector<DialogIDs>{DialogIDs::MainSettings}));
}

TEST_F(LanguageManagerTest, LookupsFontsAndNumbersOfTheContainer) {
    start();
    auto* texts = container();
    auto* m = manager();
    EXPECT_EQ(m->GetLocalizedTextByNumberInXML(2), "Settings");
    // A number without a text gives an empty string, so a caller can show the result without
    // checking it.
    EXPECT_EQ(m->ReturnTextForHint(404), "");
    texts->scriptableTexts.push_back(std::make_shared<game::ScriptableText>());
    // A second text with number 2 is added at the end, to show that the lookup stops at the first
    // match.
    texts->scriptableTexts.back()->SetData(2, "a second text 2");
    EXPECT_EQ(m->GetLocalizedTextByNumberInXML(2), "Settings") << "the first in the list";
    // The next number follows the highest one in use and not the count: the four texts have the
    // numbers 1, 2, 7 and 2, so the result is 8 and not 5.
    EXPECT_EQ(texts->GetNextScriptableTextNumber(), 8);
    // Empty text creates nothing, and text that exists already gives back the entry that holds it
    // instead of a duplicate.
    EXPECT_EQ(texts->CreateNewScriptableText(""), nullptr);
    EXPECT_EQ(texts->CreateNewScriptableText("Settings"), texts->find(2));

    // Hungarian uses the default font even when the outline is asked for. Japanese gives an empty
    // name while its slot is empty, not the default font, and the ids are matched here without
    // regard to case.
    struct Case {
        const char* language;
        bool outline;
        std::string font;
    } cases[] = {{"German", true, "Fonts/Outline"}, {"German", false, "Fonts/Default"},
                 {"Hungarian", true, "Fonts/Default"}, {"hungarian", true, "Fonts/Default"},
                 {"Japanese", true, ""}, {"japanese", false, ""}};
    for (const Case& c : cases) {
        texts->currentLanguage = c.language;
        EXPECT_EQ(texts->GetFontAsset(c.outline), c.font) << c.language;
    }
    // Slot 4 is the Japanese one; once it is filled, its font is used for the outline request as
    // well.
    texts->specialFonts[4] = "special_font_japanese";
    EXPECT_EQ(texts->GetFontAsset(true), "special_font_japanese");
}

TEST_F(LanguageManagerTest, TheExportKeepsTheTextIds) {
    start();
    auto* texts = container();
    // The ampersand separates the two exports: the XML has to escape it as &amp;, while the CSV
    // writes the text as it is, one text to a line.
    texts->find(2)->textData = "Fish & chips";
    const std::string xml = texts->CreateXMLFromTexts();
    EXPECT_NE(xml.find("id=\"7\">Level [x]</line>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("id=\"2\">Fish &amp; chips</line>"), std::string::npos) << xml;
    EXPECT_EQ(texts->CreateCSVFromTexts(), "Play\nFish & chips\nLevel [x]\n");
}

TEST_F(LanguageManagerTest, NextAndPreviousLanguageWrapAround) {
    start();
    auto* texts = container({"English", "German"});
    // English is at index 0, so going back has to wrap to the last entry, German at index 1, and
    // going forward from there has to wrap to 0.
    texts->PrevLang();
    EXPECT_EQ(texts->currentLanguage, "German");
    // The German file has no entry for id 2, so applying it leaves the English text standing
    // instead of clearing it.
    EXPECT_EQ(text(texts, 2), "Settings") << "a text missing from the file keeps its text";
    texts->NextLang();
    EXPECT_EQ(texts->currentLanguage, "English");
}

} // namespace
