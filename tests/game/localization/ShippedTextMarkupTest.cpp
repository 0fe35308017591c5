// The shipped texts' markup: every text the game shows (the language files
// as the game reads them, the consent texts, the story table and dialogue,
// the scenes' labels) holds only tags the text layout knows and no tag
// written with entities, and the line with a break (text 4601) is laid out
// on two lines with no markup drawn, in every shipped language.
#include "support/TestPaths.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "game/localization/LanguageFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ShippedText {
    std::string where; // file and place
    std::string text;
};

fs::path content() { return fs::path(DESKBOUND_SOURCE_DIR) / "content"; }

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<fs::path> filesIn(const fs::path& dir, const std::string& extension, bool recursive) {
    std::vector<fs::path> out;
    if (recursive) {
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path());
    } else {
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Every string under one of `keys`, anywhere in the document.
void collectStrings(const nlohmann::json& json, const std::vector<std::string>& keys, const std::string& where,
                    std::vector<ShippedText>& out) {
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (it.value().is_string() && std::find(keys.begin(), keys.end(), it.key()) != keys.end())
                out.push_back({where + " \"" + it.key() + "\"", it.value().get<std::string>()});
            else collectStrings(it.value(), keys, where, out);
        }
    } else if (json.is_array()) {
        for (const nlohmann::json& item : json) collectStrings(item, keys, where, out);
    }
}

std::map<std::int32_t, std::string> languageTexts(const fs::path& file) {
    std::string error;
    auto texts = game::LanguageFile::read(readAll(file), error);
    EXPECT_TRUE(texts) << file << ": " << error;
    return texts ? *texts : std::map<std::int32_t, std::string>{};
}

std::vector<ShippedText> shippedTexts() {
    std::vector<ShippedText> out;
    for (const fs::path& file : filesIn(content() / "localization", ".xml", false))
        for (const auto& [id, text] : languageTexts(file))
            out.push_back({file.filename().string() + " id " + std::to_string(id), text});
    // The consent texts: one <text> element each.
    for (const fs::path& file : filesIn(content() / "localization" / "gdpr", ".xml", false)) {
        const std::string xml = readAll(file);
        for (size_t at = xml.find("<text>"); at != std::string::npos; at = xml.find("<text>", at + 1)) {
            const size_t end = xml.find("</text>", at);
            if (end == std::string::npos) break;
            out.push_back({"gdpr/" + file.filename().string(), xml.substr(at + 6, end - at - 6)});
        }
    }
    // The dialogue scripts: "speaker: line".
    for (const fs::path& file : filesIn(content() / "story", ".txt", false)) {
        std::ifstream in(file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (line.starts_with("#")) continue;
            out.push_back({"story/" + file.filename().string() + ":" + std::to_string(number), line});
        }
    }
    for (const fs::path& file : {content() / "config" / "story_table.json", content() / "localization" / "MinigameHints.json"})
        collectStrings(nlohmann::json::parse(readAll(file)), {"storyTexts", "text"}, file.filename().string(), out);
    for (const fs::path& file : filesIn(content() / "scenes", ".json", true))
        collectStrings(nlohmann::json::parse(readAll(file)), {"text"}, fs::relative(file, content()).string(), out);
    return out;
}

TEST(ShippedTextMarkupTest, EveryShippedTextHoldsOnlyTagsTheLayoutKnows) {
    const std::vector<ShippedText> texts = shippedTexts();
    ASSERT_GT(texts.size(), 500u) << "the language files, scenes and story were found";
    for (const ShippedText& t : texts) {
        for (const std::string& tag : engine::RichText::unknownTags(t.text))
            ADD_FAILURE() << t.where << ": the tag " << tag << " is not one the text layout knows: " << t.text;
        for (const std::string& tag : engine::RichText::escapedTags(t.text))
            ADD_FAILURE() << t.where << ": the tag " << tag << " is escaped and would show as written: " << t.text;
    }
}

class ShippedLineBreakTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The shipped fonts under their catalogue addresses, fallbacks first,
        // as the catalogue registers them; the library as it was (its default
        // and language fonts too) comes back after the suite.
        before() = engine::FontLibrary::shared();
        for (const char* name : {"Latin", "Arabic", "CJK", "Sans"})
            ASSERT_TRUE(engine::FontLibrary::shared().load(std::string("Fonts/") + name,
                                                           content() / "fonts" / (std::string(name) + ".font.json")))
                << name;
    }
    static void TearDownTestSuite() { engine::FontLibrary::shared() = before(); }

private:
    static engine::FontLibrary& before() {
        static engine::FontLibrary library;
        return library;
    }
};

TEST_F(ShippedLineBreakTest, TheStoryLineWithABreakIsTwoLinesWithoutMarkupInEveryLanguage) {
    engine::TextSettings settings;
    settings.font = engine::FontLibrary::shared().find("Fonts/Sans");
    ASSERT_TRUE(settings.font);
    settings.size = 32;
    const std::vector<fs::path> files = filesIn(content() / "localization", ".xml", false);
    const nlohmann::json shipped = nlohmann::json::parse(readAll(content() / "localization" / "Languages.json"));
    ASSERT_EQ(files.size(), shipped.at("languages").size()) << "one table for each shipped language";
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const auto texts = languageTexts(file);
        ASSERT_TRUE(texts.count(4601));
        const std::string& text = texts.at(4601);
        const engine::TextLayoutResult layout = engine::TextLayout::layout(text, settings, {4000, 400});
        ASSERT_EQ(layout.lines.size(), 2u) << text;
        for (const engine::StyledChar& c : layout.chars) {
            EXPECT_NE(c.codePoint, U'<') << text;
            EXPECT_NE(c.codePoint, U'>') << text;
            EXPECT_NE(c.codePoint, U'&') << text;
        }
        // Both lines carry glyphs: the break is between the sentences.
        EXPECT_GT(layout.lines[0].width, 0) << text;
        EXPECT_GT(layout.lines[1].width, 0) << text;
    }
}

} // namespace
