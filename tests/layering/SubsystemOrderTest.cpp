// The game's subsystems (the folders under game/) include only subsystems at
// or below their own place in the order that docs/code-structure.md gives
// under "Subsystem order". The statics records (`*Statics.h`) and their
// holder (game/Constants.h) are values, not code: any file may include them.
// The files directly in game/ are the base beneath every subsystem, except
// the type registration (GameTypes), which is above them all. The known
// exceptions are listed below, each with its reason; one that no longer
// occurs fails too, so the list only shrinks.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Scans the quoted game/ includes of the headers and sources under game/, turns both ends of each
// include into a unit, and compares the units' ranks. The order comes from a markdown document
// through readOrder, bottom first; Order turns positions into ranks and decides whether an include
// reaches up; readIncludes supplies the includes. The last test joins these and sorts each upward
// include into a shared header, a listed exception or a failure. The two tests before it check the
// order's parts on fixed input, without reading the tree.
const std::string kBase = "(base)";
// Stands for no folder, so Order finds it in no list and ranks it one past the last subsystem.
const std::string kTop = "(top)";

// Subsystems a lower one still includes although they sit above it.
struct Exception {
    // Has to be a unit the order knows, which the last test checks.
    std::string from;
    // Each pair of `from` and one of these is tracked by itself: a target that no include needs
    // any more fails even while the entry's other targets are still in use.
    std::set<std::string> to;
    std::string reason;
};

// A permission covers a pair of subsystems, not single files: with "shop" to "offers" listed, any
// shop file may include any offers header. It does not carry on through a chain: "offers" to
// "liveops" gives shop no right to liveops.
const std::vector<Exception> kExceptions = {
    {"localization", {"ui"},
     "LanguageManager opens the language dialog (registered with the localization types) and the loading panel"},
    {"economy", {"level", "startup", "ui"},
     "the purchase and reward dialogs open through UIManager; EconomyManager plays the coin sound and tells game "
     "services and notifications"},
    {"level", {"hints", "liveops", "room", "startup", "story", "ui"},
     "the level order's finish and choose-level flow (LevelOrder, SingleLevel), the level rules, multiple scenes "
     "and mini-games driving the room's interactables (MinigameObject is an InteractableObject), and reaction "
     "responses that run hints, story and dialogs"},
    {"room", {"ads", "hints", "puzzles", "ui"},
     "interactables show the hint hand and highlights, the asset bar and close-ups offer rewarded ads and "
     "dialogs, and the asset bar finishes the open keypad puzzle"},
    {"puzzles", {"hints", "ui"},
     "three rooms' puzzles drive the hint hand and ui presentation pieces (speech bubble, scene object)"},
    {"hints", {"liveops", "ui"},
     "the hint controllers open the help dialog, drive the HUD's hint button and listen for the remote config's fetch"},
    {"story", {"startup", "ui"},
     "story dialogs open through UIManager and drive the HUD; the diary reports to game services"},
    {"ui", {"ads", "liveops", "offers", "startup"},
     "menus, the level-done dialog and the settings show ads, offers, saves and game services"},
    {"ads", {"startup", "wheel"}, "AdsManager asks consent, notifications and game services, and opens the wheel"},
    {"shop", {"offers"}, "shop cards show the running special offer's discount"},
    {"offers", {"liveops"}, "the special-offer widgets read NewSpecialOffersManager, which lives in liveops"},
    {"liveops", {"startup"}, "live events read the app version, the cloud save, toasts and the icon-work lifecycle"},
};

// Headers above their includer that any subsystem may include.
const std::map<std::string, std::string> kSharedHeaders = {
    {"testing/ids/CorvaneTestId.h",
     "the test id widgets carry for the driver; it registers itself in the test-id registry, which needs the rest "
     "of game/testing (the protocol's object records)"},
};

// The order listed top to bottom in the first code block under the heading.
std::vector<std::string> readOrder(std::istream& in, const std::string& heading) {
    // The loop passes through three states: looking for the heading, looking for the first fence
    // after it, and collecting names until the closing fence.
    std::string line;
    bool inSection = false;
    bool inBlock = false;
    std::vector<std::string> topDown;
    while (std::getline(in, line)) {
        if (!inSection) {
            // The whole line has to equal the heading. A trailing space is enough to miss it, and
            // the result is then empty.
            inSection = line == heading;
            continue;
        }
        // Only the start of the line is compared, so a fence with a language tag counts too, while
        // an indented one does not.
        if (line.rfind("```", 0) == 0) {
            if (inBlock) break;
            inBlock = true;
            continue;
        }
        if (!inBlock) {
            // The next heading of the same level ends the search, so a section without a block
            // gives an empty order instead of borrowing a later section's block. A "### " heading
            // does not match and is passed over.
            if (line.rfind("## ", 0) == 0) break;
            continue;
        }
        std::istringstream words(line);
        std::string name;
        // Only the first word is the name: "ui        screens" gives "ui". A blank line has no
        // word and adds nothing.
        if (words >> name) topDown.push_back(name);
    }
    // The document lists the top first but Order wants the bottom first, so ui, room, level is
    // returned as level, room, ui.
    return {topDown.rbegin(), topDown.rend()};
}

// The unit of a path relative to game/: its folder, the base or the top.
std::string unitOf(const std::string& relative) {
    // The first slash decides, so level/rules/Rules.cpp belongs to level and nested folders have
    // no rank of their own.
    const size_t slash = relative.find('/');
    if (slash != std::string::npos) return relative.substr(0, slash);
    // The dot is part of the match: a base file whose name merely begins with GameTypes stays in
    // the base.
    return relative.rfind("GameTypes.", 0) == 0 ? kTop : kBase;
}

bool isValues(const std::string& relative) {
    const std::string name = fs::path(relative).filename().string();
    // "Statics.h" has nine characters, so the size test keeps a file with just that name an
    // ordinary header. Constants.h is compared as a whole relative path, so one inside a
    // subsystem's folder is not exempt.
    return relative == "Constants.h" || (name.size() > 9 && name.ends_with("Statics.h"));
}

class Order {
public:
    // The position in the list becomes the rank, so the lowest subsystem has to come first.
    explicit Order(std::vector<std::string> bottomUp) : units_(std::move(bottomUp)) {}

    bool knows(const std::string& unit) const {
        return unit == kBase || unit == kTop || std::find(units_.begin(), units_.end(), unit) != units_.end();
    }

    // True when a file of `from` including `header` (both relative to game/)
    // reaches above its place.
    bool reachesUp(const std::string& from, const std::string& header) const {
        // This has to come before the ranks are compared, or a statics record in a higher
        // subsystem would count as upward.
        if (isValues(header)) return false;
        // Strictly greater, so includes within one unit pass.
        return rank(unitOf(header)) > rank(unitOf(from));
    }

private:
    int rank(const std::string& unit) const {
        if (unit == kBase) return -1;
        auto it = std::find(units_.begin(), units_.end(), unit);
        // An unlisted unit gets the same rank as the top, 3 with three subsystems. Its own
        // includes would then never count as upward, which is why the last test first checks that
        // each folder is known.
        return it == units_.end() ? static_cast<int>(units_.size()) : static_cast<int>(it - units_.begin());
    }

    std::vector<std::string> units_;
};

struct Include {
    std::string file;   // relative to game/
    int line = 0;
    std::string header; // relative to game/
};

std::vector<Include> readIncludes(const fs::path& root) {
    // Only quoted paths that begin with game/ match, and the capture drops that prefix. The match
    // works on plain text, so an include inside an inactive #if counts as well.
    static const std::regex include(R"(^\s*#\s*include\s*"game/([^"]+)\")");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        // generic_string gives forward slashes on every platform, which unitOf relies on to find
        // the folder.
        const std::string file = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        for (int number = 1; std::getline(in, line); ++number)
            if (std::regex_search(line, m, include)) found.push_back({file, number, m[1].str()});
    }
    return found;
}

const fs::path kSource = fs::path(DESKBOUND_SOURCE_DIR);

TEST(SubsystemOrderTest, TellsAnUpwardIncludeFromADownwardOne) {
    // The ranks here are level 0, room 1, ui 2, with the base at -1 and the top at 3. From ui to
    // GameTypes.h is 3 > 2, upward; from room to level is 0 > 1, not upward.
    const Order order({"level", "room", "ui"});
    struct Case {
        std::string from;
        std::string header;
        bool up;
    };
    const std::vector<Case> cases = {
        {"room/Door.cpp", "level/LevelManager.h", false},
        {"level/LevelManager.cpp", "room/Door.h", true},
        {"level/rules/Rules.cpp", "ui/UIManager.h", true},
        {"ui/UIManager.cpp", "ui/book/Book.h", false},
        {"level/LevelManager.cpp", "ui/UiStatics.h", false},   // a statics record: values
        {"level/LevelManager.cpp", "Constants.h", false},      // their holder
        {"level/LevelManager.cpp", "EngineAccess.h", false},   // the base
        {"EngineAccess.cpp", "level/LevelManager.h", true},    // the base sees no subsystem
        {"GameTypes.cpp", "ui/UiTypes.h", false},              // the top sees all
        {"ui/UIManager.cpp", "GameTypes.h", true},
        {"level/Statics.cpp", "ui/Statics.h", true},           // only a name ending in Statics.h is a record
    };
    for (const Case& c : cases) EXPECT_EQ(order.reachesUp(c.from, c.header), c.up) << c.from << " -> " << c.header;
}

TEST(SubsystemOrderTest, ReadsTheOrderFromTheDocumentTopDown) {
    // Decoy blocks stand under another heading and later in the same section, so taking the wrong
    // block shows in the result. The blank line inside the wanted block must add no name.
    std::istringstream doc("# Code\n\n## Other\n\n```\nnot this\n```\n\n"
                           "## Subsystem order\n\nText.\n\n```\nui        screens\nroom      objects\n\n"
                           "level     the model\n```\n\n```\nnot this either\n```\n");
    EXPECT_EQ(readOrder(doc, "## Subsystem order"), (std::vector<std::string>{"level", "room", "ui"}));
    std::istringstream without("# Code\n\n## Other\n\n```\nui\n```\n");
    EXPECT_TRUE(readOrder(without, "## Subsystem order").empty());
}

TEST(SubsystemOrderTest, GameSubsystemsIncludeNothingAboveThem) {
    std::ifstream doc(kSource / "docs/code-structure.md");
    const std::vector<std::string> bottomUp = readOrder(doc, "## Subsystem order");
    // An unreadable document or a lost heading gives an empty order; stopping here avoids one
    // misleading failure for each folder and include.
    ASSERT_GT(bottomUp.size(), 1u) << "docs/code-structure.md has no order under \"## Subsystem order\"";
    const Order order(bottomUp);
    const fs::path root = kSource / "game";

    // Folders are checked against the order here and the order against the folders below, so a
    // renamed folder is reported from both sides.
    for (const auto& entry : fs::directory_iterator(root)) {
        if (!entry.is_directory()) continue;
        EXPECT_TRUE(order.knows(entry.path().filename().string()))
            << "game/" << entry.path().filename().string() << " has no place in the subsystem order";
    }
    for (const std::string& unit : bottomUp) EXPECT_TRUE(fs::is_directory(root / unit)) << "no folder game/" << unit;
    for (const Exception& e : kExceptions) {
        EXPECT_TRUE(order.knows(e.from)) << e.from;
        EXPECT_FALSE(e.reason.empty()) << e.from;
    }

    std::set<std::pair<std::string, std::string>> used;
    std::set<std::string> sharedUsed;
    std::string unexpected;
    for (const Include& inc : readIncludes(root)) {
        if (!order.reachesUp(inc.file, inc.header)) continue;
        const std::string from = unitOf(inc.file);
        const std::string to = unitOf(inc.header);
        // Shared headers are taken out before the exceptions are searched, so such an include
        // never marks a pair as used and cannot keep an outdated exception alive.
        if (kSharedHeaders.count(inc.header)) {
            sharedUsed.insert(inc.header);
            continue;
        }
        auto listed = std::find_if(kExceptions.begin(), kExceptions.end(),
                                   [&](const Exception& e) { return e.from == from && e.to.count(to); });
        if (listed != kExceptions.end()) {
            used.insert({from, to});
            continue;
        }
        // Gathered into one string so that a single run reports every upward include that is not
        // allowed.
        unexpected += "\n  game/" + inc.file + ":" + std::to_string(inc.line) + " includes game/" + inc.header + " (" +
                      from + " is below " + to + ")";
    }
    EXPECT_TRUE(unexpected.empty()) << "includes above their subsystem's place:" << unexpected;

    for (const Exception& e : kExceptions)
        for (const std::string& to : e.to)
            EXPECT_TRUE(used.count({e.from, to})) << e.from << " no longer includes " << to << ": drop the exception";
    for (const auto& [header, reason] : kSharedHeaders)
        EXPECT_TRUE(sharedUsed.count(header)) << header << " is no longer included from below: drop the exception";
}

} // namespace
