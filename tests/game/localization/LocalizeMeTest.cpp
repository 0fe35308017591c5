// Localised labels: placeholders, case rules, fonts by language and by the
// label's own font, right to left for Arabic, several texts, registration.
#include "game/localization/LocalizationTestUtil.h"

#include "engine/text/TextLayout.h"
#include "engine/text/WorldText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/localization/ArabSimpleFlip.h"
#include "game/localization/LocalizeMe.h"
#include "game/localization/OnlyLocalizeFont.h"

namespace {

using game::LocalizeMe;
using localization_test::LocalizationFixture;

class LocalizeMeTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        start();
        texts = container();
        languages = manager();
    }
    // A label object with its text component and a localiser, enabled last.
    template <class Text = engine::UiText>
    std::pair<Text*, LocalizeMe*> label(int textId, std::string font = "Text-Bold", bool rich = true,
                                        std::vector<LocalizeMe::ReplaceText> rules = {}) {
        auto* go = world().createObject("Label");
        go->setActive(false);
        auto* t = go->addComponent<Text>();
        t->font = font;
        t->richText = rich;
        t->bold = true;
        auto* l = go->addComponent<LocalizeMe>();
        l->textId = textId;
        l->replaceTexts = std::move(rules);
        go->setActive(true);
        return {t, l};
    }
    void switchTo(const char* language) {
        languages->SwitchToLanguage(language, true);
        frames(5);
        ASSERT_EQ(texts->currentLanguage, language);
    }

    game::ScriptableTextContainer* texts = nullptr;
    game::LanguageManager* languages = nullptr;
};

TEST_F(LocalizeMeTest, PlaceholdersAreFilledInRuleOrderUntilTheStopCode) {
    texts->find(7)->LocalizeAsset("Level [x] of [y]");
    auto [text, me] = label(7, "Text-Bold", true, {{"[x]", "3"}, {" >>", ""}, {"[y]", "9"}});
    EXPECT_EQ(text->text, "Level 3 of [y] >>");
    me->SetReplaceText(0, 12);
    EXPECT_EQ(text->text, "Level 12 of [y] >>");

    texts->find(2)->LocalizeAsset("Salt &amp; pepper");
    engine::LogCapture log;
    auto [repaired, unused] = label(2);
    EXPECT_EQ(repaired->text, "Salt & pepper");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "escaped ampersand"));
}

TEST_F(LocalizeMeTest, CaseRules) {
    struct Case {
        LocalizeMe::CaseChange rule;
        const char* culture;
        const char* in;
        const char* out;
    } cases[] = {
        {LocalizeMe::CaseChange::TO_UPPERCASE, "en", "Open the door", "OPEN THE DOOR"},
        {LocalizeMe::CaseChange::TO_UPPERCASE, "tr", "kilit iç", "KİLİT İÇ"},
        {LocalizeMe::CaseChange::TO_LOWERCASE, "en", "Open THE Door", "open the door"},
        {LocalizeMe::CaseChange::CAPITAL_FIRST_WORD, "en", "oPEN tHE door", "Open the door"},
        {LocalizeMe::CaseChange::CAPITAL_EVERY_WORD, "en", "oPEN  tHE door", "Open  The Door"},
        {LocalizeMe::CaseChange::CAPITAL_EVERY_WORD, "en", "", ""},
        {LocalizeMe::CaseChange::CAPITAL_FIRST_WORD, "en", "", ""},
        {LocalizeMe::CaseChange::SET_UP_FONT_ONLY, "en", "oPEN", "oPEN"},
        {LocalizeMe::CaseChange::NO_CHANGE, "en", "oPEN", "oPEN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.in) + " " + engine::enumName(c.rule));
        EXPECT_EQ(LocalizeMe::applyCase(c.in, c.rule, c.culture), c.out);
    }
    doubles.device->locale = "tr";
    auto* go = world().createObject("Upper");
    go->setActive(false);
    auto* t = go->addComponent<engine::UiText>();
    auto* l = go->addComponent<LocalizeMe>();
    l->textId = 2;
    l->changeCaseType = LocalizeMe::CaseChange::TO_UPPERCASE;
    go->setActive(true);
    EXPECT_EQ(t->text, "SETTİNGS") << "the device's culture decides";
}

TEST_F(LocalizeMeTest, RichLabelsTakeTheLanguagesFontAndGoBackToTheirOwnFamily) {
    auto [text, me] = label(1, "Text-Bold");
    switchTo("German");
    EXPECT_EQ(text->text, "Spielen");
    EXPECT_EQ(text->font, "Fonts/Outline") << "Text-Bold labels take the outline font";
    EXPECT_TRUE(text->bold);
    switchTo("Japanese");
    EXPECT_EQ(text->text, "プレイ");
    EXPECT_EQ(text->font, "special_font_japanese");
    EXPECT_FALSE(text->bold) << "a special font in normal style";
    switchTo("German");
    EXPECT_EQ(text->font, "Fonts/Outline");
    EXPECT_TRUE(text->bold) << "the starting style comes back";

    auto [other, unused] = label(1, "Fonts/Handwriting");
    EXPECT_EQ(other->font, "Fonts/Handwriting") << "a font matching no row stays";
}

TEST_F(LocalizeMeTest, ArabicRunsFromTheRightAndEnglishSwitchesItBack) {
    auto [ui, uiMe] = label(1);
    auto [world, worldMe] = label<engine::WorldText>(2, "Title-Bold");
    switchTo("Arabic");
    for (engine::TextFields* t : {static_cast<engine::TextFields*>(ui), static_cast<engine::TextFields*>(world)}) {
        EXPECT_EQ(t->font, "special_font_arabic");
        EXPECT_TRUE(t->rightToLeft);
        EXPECT_FALSE(t->bold);
    }
    EXPECT_EQ(ui->text, "العب");
    EXPECT_EQ(world->text, "الإعدادات");
    switchTo("English");
    EXPECT_FALSE(ui->rightToLeft);
    EXPECT_EQ(ui->font, "Fonts/Outline");
    EXPECT_EQ(world->font, "Fonts/Default") << "world rows: Title-Bold takes the default font";
    EXPECT_TRUE(ui->bold);
}

TEST_F(LocalizeMeTest, ArabicConversionKeepsTagsAndLongTexts) {
    EXPECT_EQ(languages->GetFixedArabicText(std::string()), "");
    EXPECT_EQ(languages->GetFixedArabicText(std::optional<std::string>()), std::nullopt);
    const std::string tagged = "افتح <b>الباب</b> <color=#ff0000>الآن</color>";
    EXPECT_EQ(languages->GetFixedArabicText(tagged), tagged) << "tags stay as tags, the engine shapes";
    std::string longText;
    while (longText.size() < 5000) longText += "نص طويل ";
    EXPECT_EQ(languages->GetFixedArabicText(longText), longText);
    EXPECT_EQ(languages->finalText, longText) << "the builder grew";
}

TEST_F(LocalizeMeTest, PlainArabicTextGetsItsWrappedLinesAsLineBreaks) {
    texts->find(2)->LocalizeAsset("");
    auto* go = world().createObject("Plain");
    go->setActive(false);
    auto* rect = go->addComponent<engine::RectTransform>();
    rect->sizeDelta = {300, 400};
    auto* t = go->addComponent<engine::UiText>();
    t->richText = false;
    t->fontSize = 32;
    auto* l = go->addComponent<LocalizeMe>();
    l->textId = 2;
    int finished = 0;
    l->didFinishLocalizationEvent.add([&] { ++finished; });
    go->setActive(true);
    switchTo("Arabic");
    // The wrapping of the text as authored, against the breaks the fix made.
    const auto linesOf = [&](const std::string& text) {
        engine::TextSettings settings = t->settings(1);
        settings.direction = engine::TextDirection::RightToLeft;
        return engine::TextLayout::layout(text, settings, {300, 400}).lines.size();
    };
    const std::string cases[] = {"الكتاب على الطاولة القديمة في الغرفة المظلمة تحت النافذة", "الباب",
                                 "السطر الأول\nوالثاني"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const size_t authoredLines = linesOf(text);
        const size_t authoredBreaks = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
        finished = 0;
        texts->find(2)->LocalizeAsset(text);
        const size_t breaks = static_cast<size_t>(std::count(t->text.begin(), t->text.end(), '\n'));
        EXPECT_EQ(breaks, authoredLines - 1) << "one break per wrapped line, none added after a break";
        EXPECT_GE(breaks, authoredBreaks);
        EXPECT_EQ(linesOf(t->text), authoredLines) << "the explicit breaks wrap as before";
        EXPECT_TRUE(t->rightToLeft);
        EXPECT_EQ(t->font, "Fonts/Default") << "plain text takes the standard font";
        EXPECT_EQ(finished, 2) << "the line fix and the label both say they finished";
    }
    EXPECT_GE(linesOf(cases[0]), 3u) << "the long text wraps";
}

TEST_F(LocalizeMeTest, SeveralTextsAndRegistration) {
    auto* go = world().createObject("Both");
    go->setActive(false);
    auto* t = go->addComponent<engine::UiText>();
    auto* l = go->addComponent<LocalizeMe>();
    l->textIdsNew = {1, 2};
    go->setActive(true);
    EXPECT_EQ(t->text, "Play Settings ");

    for (int i = 0; i < 10; ++i) {
        go->setActive(false);
        go->setActive(true);
    }
    EXPECT_EQ(texts->find(1)->listeners.size(), 1u) << "registered once while enabled";
    EXPECT_TRUE(texts->find(2)->listeners.empty()) << "only with the first of several texts";
    go->setActive(false);
    EXPECT_TRUE(texts->find(1)->listeners.empty());
    texts->find(1)->LocalizeAsset("Go");
    EXPECT_EQ(t->text, "Play Settings ") << "a disabled label is not refreshed";
    world().destroyImmediate(go);
    texts->find(1)->Refresh(); // nothing left to refresh, nothing breaks
}

TEST_F(LocalizeMeTest, FontOnlyLabelsAndTheOneTimeFlip) {
    switchTo("Arabic");
    auto* go = world().createObject("FontOnly");
    go->setActive(false);
    auto* t = go->addComponent<engine::UiText>();
    t->text = "مرحبا";
    t->font = "Title-Bold";
    t->bold = true;
    go->addComponent<game::OnlyLocalizeFont>();
    go->setActive(true);
    EXPECT_EQ(t->font, "special_font_arabic");
    EXPECT_TRUE(t->bold) << "the style is never changed";
    EXPECT_FALSE(t->rightToLeft);
    EXPECT_EQ(engine::TextLayout::layout(t->text, t->settings(1), {1000, 100}).lines.at(0).rightToLeft, true);

    switchTo("German");
    auto* flip = world().createObject("Flip");
    auto* ft = flip->addComponent<engine::UiText>();
    ft->text = "OK باب";
    flip->addComponent<game::ArabSimpleFlip>();
    frames(1);
    EXPECT_TRUE(engine::TextLayout::layout(ft->text, ft->settings(1), {1000, 100}).lines.at(0).rightToLeft)
        << "shaped whatever the language, and drawn from the right although it starts in Latin";
}

} // namespace
