// The mini-game text hints: the table the controller reads at wake-up, and
// the shipped content, in which every mini-game of every room of the play
// order has a table entry whose number no other text uses and a text in
// every language.
#include "support/LevelTestUtil.h"

#include "engine/log/Log.h"
#include "game/hints/MinigameHintController.h"
#include "game/localization/LanguageFile.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Roots the shipped-content test in the source tree, so it reads the real files whatever the
// working directory is. That test collects the mini-games from the room packages, asks a woken
// controller for their numbers and looks those numbers up in the language files. The table test
// above it writes its own small documents and uses none of these paths.
const fs::path kShipped = fs::path(DESKBOUND_SOURCE_DIR) / "content";
// The names double as file names: "German" is read from localization/German.xml. A language
// missing from this list goes unchecked below.
const std::vector<std::string> kLanguages{"English", "German", "Turkish", "Russian", "Japanese", "Chinese", "Arabic"};

// Reads the whole file as text. A file that cannot be opened gives an empty string, so the failure
// shows up in whatever parses the result.
std::string fileText(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The false argument turns parse exceptions off: malformed or empty text gives a discarded value,
// which is neither an object nor an array. minigamesIn adds nothing for such a value, while at()
// on it throws.
Json jsonFile(const fs::path& path) { return Json::parse(fileText(path), nullptr, false); }

// The interactable names of the mini-games (objects with a MinigameObject) in a package.
void minigamesIn(const Json& value, std::vector<std::string>& out) {
    if (value.is_object()) {
        if (value.contains("components") && value.at("components").is_array()) {
            // Both facts are gathered over the whole component list before anything is added, so
            // it does not matter whether the MinigameObject or the InteractableCollection comes
            // first.
            bool minigame = false;
            // The object's own name is the fallback. An InteractableCollection with an
            // interactableName replaces it, so an object "Panel_01" whose collection says "Hand"
            // is listed as "Hand".
            std::string name = value.value("name", std::string());
            for (const Json& c : value.at("components")) {
                if (!c.is_object()) continue;
                if (c.value("type", std::string()) == "MinigameObject") minigame = true;
                if (c.value("type", std::string()) == "InteractableCollection" && c.contains("fields"))
                    name = c.at("fields").value("interactableName", name);
            }
            if (minigame) out.push_back(name);
        }
        // The search goes on below an object that has already matched, so nested objects are found
        // at whatever depth the package keeps them.
        for (const auto& [key, child] : value.items()) minigamesIn(child, out);
    } else if (value.is_array()) {
        for (const Json& child : value) minigamesIn(child, out);
    }
}

// One expected table entry: the key to look up, and where to look when it is missing.
struct ShippedMinigame {
    std::string key;  // "MinigameHint_Room K5_Hand"
    std::string room; // its folder, for the messages
};

// Every mini-game of the rooms of the play order, read from the rooms' packages.
std::vector<ShippedMinigame> shippedMinigames() {
    // Maps a catalogue address to its file, because the level list names levels by address and not
    // by path.
    std::map<std::string, std::string> files;
    const Json catalogue = jsonFile(kShipped / "catalogue.json");
    const Json listing = jsonFile(kShipped / "levels/LevelList.json");
    for (const Json& entry : catalogue.at("entries"))
        files[entry.value("address", std::string())] = entry.value("file", std::string());
    std::vector<ShippedMinigame> out;
    for (const Json& address : listing.at("levels")) {
        const Json level = jsonFile(kShipped / files[address.get<std::string>()]);
        std::string folder = level.value("room", std::string());
        // tolower is undefined for negative values, which a plain char can hold, hence the cast
        // through unsigned char. A room "K5" becomes the folder "k5".
        for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const fs::path dir = kShipped / "rooms" / folder;
        // A level without a room, or whose room has no folder, adds no mini-games. The size check
        // in the test keeps a wrong path from passing as an empty result.
        if (folder.empty() || !fs::is_directory(dir)) continue;
        std::vector<std::string> names;
        for (const auto& file : fs::recursive_directory_iterator(dir)) {
            const std::string name = file.path().filename().string();
            // These three names are left out wherever they stand under the room's folder; the
            // other .json files there are searched as packages.
            if (file.path().extension() != ".json" || name == "room.json" || name == "walkthrough.json" ||
                name == "hints.json")
                continue;
            minigamesIn(jsonFile(file.path()), names);
        }
        // Names are not made unique. A mini-game found twice in a room gives the same key twice,
        // therefore the same number twice, and the ownership check in the test reports it.
        for (const std::string& name : names)
            out.push_back({game::MinigameHintController::Key(level.value("levelName", std::string()), name), folder});
    }
    return out;
}

// Adds one way of waking a hint controller to the level fixture. Both tests go through it, one
// with written content and one with the shipped content.
class MinigameTextHintsTest : public level_test::LevelFixture {
protected:
    // A controller woken with `address` as its table and `scene` as the scene's own entries.
    game::MinigameHintController* wake(const std::string& address,
                                       std::vector<game::MinigameHintController::MinigameHintLocObj> scene = {}) {
        engine::GameObject* object = world().createObject("MinigameHintController");
        // The object is switched off while the component is added and its fields are filled,
        // because the controller reads its table on waking. Added to an active object, it would
        // wake before the address is set.
        object->setActive(false);
        auto* table = object->addComponent<game::MinigameHintController>();
        table->minigameHint = std::move(scene);
        table->minigameHintsJson = address;
        object->setActive(true);
        return table;
    }
};

TEST_F(MinigameTextHintsTest, TheControllerAppendsTheTableItReadsWhenItWakes) {
    writeContent("hints.json", R"({"minigameHint": [{"minigameName": "MinigameHint_Room K5_Hand", "localizationID": 30541},
        {"minigameName": "MinigameHint_Room A1_Drawer", "localizationID": 30001}]})");
    // The number is given as a string here, which is enough to have the whole table refused.
    writeContent("bad.json", R"({"minigameHint": [{"minigameName": "MinigameHint_Room K5_Hand", "localizationID": "30541"}]})");
    writeContent("catalogue.json", R"({"entries": [{"address": "Hints", "file": "hints.json", "type": "json"},
        {"address": "Bad", "file": "bad.json", "type": "json"}]})");
    startEngine();

    // The scene and the table both name A1_Drawer, with 7 and 30001. The table's entries are
    // appended behind the scene's, and the lookup gives the first match, 7.
    const std::vector<game::MinigameHintController::MinigameHintLocObj> scene{{"MinigameHint_Room A1_Drawer", 7}};
    game::MinigameHintController* table = wake("Hints", scene);
    EXPECT_EQ(game::MinigameHintController::instance.get(), table);
    EXPECT_EQ(table->GetMinigameHintLocalizationID("MinigameHint_Room K5_Hand"), 30541);
    EXPECT_EQ(table->GetMinigameHintLocalizationID("MinigameHint_Room A1_Drawer"), 7) << "the scene's entry comes first";
    // A key without an entry gives 0, so 0 cannot serve as a real text number.
    EXPECT_EQ(table->GetMinigameHintLocalizationID("MinigameHint_Room K5_Card"), 0);

    struct Refused {
        const char* address;
        const char* logged;
    } refused[] = {{"Bad", "mini-game hints Bad: an entry without"}, {"Missing", "mini-game hints Missing: no content entry"}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.address);
        // A fresh capture for each round, so a message from the round before cannot satisfy this
        // one.
        engine::LogCapture log;
        game::MinigameHintController* other = wake(r.address, scene);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, r.logged));
        EXPECT_EQ(other->minigameHint.size(), 1u) << "a table that cannot be read adds nothing";
    }
    engine::LogCapture log;
    // Valid JSON of the wrong shape: an array where an object with minigameHint is expected.
    EXPECT_FALSE(table->ReadTable("[1, 2]"));
    // 9999999999 is above 2147483647, the largest 32-bit signed number, so the entry is refused
    // and not cut down to some other number.
    EXPECT_FALSE(table->ReadTable(R"({"minigameHint": [{"minigameName": "x", "localizationID": 9999999999}]})"));
    // One entry from the scene plus two from hints.json. The two refused reads left nothing
    // behind.
    EXPECT_EQ(table->minigameHint.size(), 3u);
}

TEST_F(MinigameTextHintsTest, EveryMiniGameOfThePlayOrderHasItsOwnNumberAndATextInEveryLanguage) {
    shippedContent = kShipped;
    startEngine();
    // No scene entries are passed, so the size comparison further down counts the shipped table
    // alone.
    game::MinigameHintController* table = wake("Localization/MinigameHints");
    const std::vector<ShippedMinigame> minigames = shippedMinigames();
    // Without this guard an empty list would skip the loop below, and its checks would pass
    // without having looked at a mini-game.
    ASSERT_GT(minigames.size(), 200u) << "the rooms' mini-games were not found";

    std::map<std::string, std::map<std::int32_t, std::string>> texts;
    // The numbers as idsInOrder gives them, kept beside the parsed texts for the line count at the
    // end.
    std::map<std::string, std::vector<std::int32_t>> order;
    for (const std::string& language : kLanguages) {
        const std::string xml = fileText(kShipped / "localization" / (language + ".xml"));
        std::string error;
        const auto read = game::LanguageFile::read(xml, error);
        ASSERT_TRUE(read) << language << ": " << error;
        texts[language] = *read;
        order[language] = game::LanguageFile::idsInOrder(xml);
    }
    // Remembers which key took a number first. emplace refuses a number already present, and the
    // message then names both mini-games.
    std::map<int, std::string> owner;
    for (const ShippedMinigame& m : minigames) {
        SCOPED_TRACE(m.key + " (content/rooms/" + m.room + "/hints.json)");
        const int id = table->GetMinigameHintLocalizationID(m.key);
        ASSERT_NE(id, 0) << "no table entry";
        EXPECT_TRUE(owner.emplace(id, m.key).second) << "number " << id << " is also " << owner[id] << "'s";
        for (const std::string& language : kLanguages) {
            // A text made up of spaces, tabs and line breaks counts as missing, since
            // find_first_not_of then finds nothing.
            const auto text = texts[language].find(id);
            EXPECT_TRUE(text != texts[language].end() && text->second.find_first_not_of(" \n\t") != std::string::npos)
                << "no " << language << " text under " << id;
        }
    }
    // Each mini-game has an entry by now, and shared numbers have been reported. Equal sizes then
    // rule out leftovers: 201 entries for 200 mini-games would mean one entry that belongs to
    // none.
    EXPECT_EQ(table->minigameHint.size(), minigames.size()) << "an entry for a mini-game that is not there";
    for (const std::string& language : kLanguages) {
        const std::vector<std::int32_t>& ids = order[language];
        const std::string xml = fileText(kShipped / "localization" / (language + ".xml"));
        std::size_t lines = 0;
        // Counts the line tags in the raw text, independently of the reader. Searching on from at
        // + 1 steps past the tag just found and ends at npos.
        for (std::size_t at = xml.find("<line"); at != std::string::npos; at = xml.find("<line", at + 1)) ++lines;
        EXPECT_EQ(lines, ids.size()) << language << ": a text number is used by two lines";
    }
}

} // namespace
