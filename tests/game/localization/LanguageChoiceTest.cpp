// The first language of a new player, from the device's language and locale.
#include "game/localization/LanguageChoice.h"

#include "engine/text/FontLibrary.h"

#include <gtest/gtest.h>

namespace {

using platform::SystemLanguage;

TEST(LanguageChoiceTest, DeviceLanguagesMapToSupportedIds) {
    // The locale matters only for SerboCroatian in these rows: "hr" and "hr_HR" give Croatian,
    // while "sr", "bs" and an empty locale give Serbian. Hindi, Finnish, Hebrew and Unknown have
    // no id of their own here and end at English.
    struct Case {
        SystemLanguage device;
        const char* locale;
        const char* expected;
    } cases[] = {
        {SystemLanguage::ChineseSimplified, "zh-CN", "Chinese"},
        {SystemLanguage::Chinese, "zh", "Chinese"},
        {SystemLanguage::ChineseTraditional, "zh-TW", "Taiwan"},
        {SystemLanguage::Hindi, "hi", "English"},
        {SystemLanguage::Finnish, "fi", "English"},
        {SystemLanguage::Hebrew, "he", "English"},
        {SystemLanguage::Unknown, "", "English"},
        {SystemLanguage::SerboCroatian, "hr", "Croatian"},
        {SystemLanguage::SerboCroatian, "hr_HR", "Croatian"},
        {SystemLanguage::SerboCroatian, "sr", "Serbian"},
        {SystemLanguage::SerboCroatian, "bs", "Serbian"},
        {SystemLanguage::SerboCroatian, "", "Serbian"},
        {SystemLanguage::German, "de", "German"},
        {SystemLanguage::Arabic, "ar", "Arabic"},
        {SystemLanguage::Turkish, "tr", "Turkish"},
        {SystemLanguage::Vietnamese, "vi", "Vietnamese"},
    };
    for (const Case& c : cases) {
        // The device language alone would not identify a failing row, as five rows share
        // SerboCroatian.
        SCOPED_TRACE(engine::enumName(c.device) + " " + c.locale);
        EXPECT_EQ(game::LanguageChoice::languageFor(c.device, c.locale), c.expected);
    }
}

TEST(LanguageChoiceTest, APredefinedLanguageIsMappedTheSameWay) {
    // This overload takes the language as text. "ChineseSimplified" is a device name and not a
    // language id, so it must become "Chinese"; "Russian" is already an id and passes through, and
    // an unknown word gives English.
    EXPECT_EQ(game::LanguageChoice::languageFor("ChineseSimplified", ""), "Chinese");
    EXPECT_EQ(game::LanguageChoice::languageFor("Russian", ""), "Russian");
    EXPECT_EQ(game::LanguageChoice::languageFor("Klingon", ""), "English");
}

} // namespace

TEST(LanguageChoiceTest, EveryLanguageIdShapesWithItsTag) {
    // The tags have to be registered before languageTag can answer for the game's ids, which are
    // words such as "Taiwan" and not standard tags.
    game::LanguageChoice::registerLanguageTags();
    engine::FontLibrary& fonts = engine::FontLibrary::shared();
    // The font library is shared by the whole process, so a current language set by an earlier
    // test is cleared first.
    fonts.setCurrentLanguage("");
    // Finnish is the negative case: an id without a registered tag gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"English", "en"},  {"Chinese", "zh-Hans"}, {"Taiwan", "zh-Hant"}, {"Japanese", "ja"}, {"Arabic", "ar"},
        {"Croatian", "hr"}, {"Serbian", "sr"},      {"Norwegian", "nb"},   {"Turkish", "tr"},  {"Finnish", ""},
    };
    for (const auto& [id, tag] : cases) EXPECT_EQ(fonts.languageTag(id), tag) << id;
}
