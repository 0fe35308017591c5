// JSON text reaches a tree only through engine::JsonText, which refuses a
// document nested deeper than its limit: no source of the game, its tools,
// the driver or the fuzz targets parses with the JSON library itself.
// (Tests and benchmarks parse their own literals.)

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Json::parse(, json::parse(, nlohmann::ordered_json::sax_parse(, ProtocolValue::accept( ...
const std::regex kDirectParse(R"(\b(?:[Jj]son|ordered_json|ProtocolValue|basic_json<[^>]*>)\s*::\s*(?:parse|sax_parse|accept)\s*\()");

// The line without a trailing // comment (a comment may name the call).
std::string code(const std::string& line) {
    const size_t comment = line.find("//");
    return comment == std::string::npos ? line : line.substr(0, comment);
}

std::vector<std::string> directParses(const fs::path& source, const std::vector<std::string>& folders,
                                      const std::set<std::string>& allowed) {
    std::vector<std::string> found;
    for (const std::string& folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            const std::string relative = fs::relative(entry.path(), source).generic_string();
            if (allowed.count(relative)) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number)
                if (std::regex_search(code(line), kDirectParse)) found.push_back(relative + ":" + std::to_string(number) + ": " + line);
        }
    }
    return found;
}

} // namespace

TEST(JsonReadersTest, OnlyJsonTextParsesJsonText) {
    const fs::path source = DESKBOUND_SOURCE_DIR;
    const std::vector<std::string> found = directParses(source, {"engine", "platform", "game", "app", "driver", "fuzz"},
                                                        {"engine/core/JsonText.h", "engine/core/JsonText.cpp"});
    std::string listed;
    for (const std::string& f : found) listed += "\n  " + f;
    EXPECT_TRUE(found.empty()) << "parse JSON text with engine::JsonText::read / readObject instead:" << listed;
}

TEST(JsonReadersTest, TheCheckFindsEachFormOfTheCall) {
    for (const char* line : {"Json j = Json::parse(text);", "auto d = nlohmann::json::parse(in, nullptr, false);",
                             "json root = json::parse (text);", "nlohmann::ordered_json::sax_parse(text, &sax);",
                             "ProtocolValue::parse(text)", "if (Json::accept(text)) {"})
        EXPECT_TRUE(std::regex_search(code(line), kDirectParse)) << line;
    for (const char* line : {"engine::JsonText::read(text, where);", "ProtocolJson::parseObject(text, &error);",
                             "item_json::parseObject(json, what);", "catch (const Json::parse_error& e) {",
                             "x = 1; // not Json::parse(text) any more"})
        EXPECT_FALSE(std::regex_search(code(line), kDirectParse)) << line;
}
