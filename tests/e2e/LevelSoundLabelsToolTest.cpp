// The level sound-label tool on a small content folder: which component
// fields count as a level's sounds, check failing on an unlabelled sound,
// assign labelling it (and nothing else), and a sound without an audio
// entry failing both.
#include "ProcessRunner.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const std::string kTool = std::string(DESKBOUND_SOURCE_DIR) + "/tools/level_sound_labels.py";

// The temporary stream closes at the end of its statement, so the whole file is on disk before the
// tool is started.
void write(const fs::path& file, const Json& value) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << value.dump(2) << "\n";
}

// Throws on text that is not JSON, so a test with a broken catalogue has to read the raw text
// instead.
Json read(const fs::path& file) { return Json::parse(std::ifstream(file)); }

// The address prefix is nine characters long, and labelledSounds() cuts exactly that many off to
// get the name back.
Json audio(const std::string& name, std::vector<std::string> labels) {
    return {{"address", "Audio/X1/" + name}, {"file", "audio/Click.wav"}, {"type", "audio"}, {"labels", labels}};
}

// Room X1's template: a PlaySound with two random sounds, a zoom zone
// without override flags, a collectable with its own sound, an animation
// sound list, and a random spine sound that is switched off.
Json roomTemplate() {
    Json reactions = Json::array({
        {{"reactionType", "PlaySound"}, {"soundItem", "Main"}, {"playRandomSounds", true}, {"randomSounds", {"RandA", "RandB"}}},
        {{"reactionType", "SpineAnimation"}, {"playRandomSpineSound", false}, {"randomSpineSounds", {{{"randomSoundItem", "SpineOff"}}}}},
    });
    // Anim sits one level below Coin, so its sound Step is found only when nested children are
    // searched too.
    return {{"name", "Assets"},
            {"children",
             {{{"name", "Drawer"}, {"components", {{{"type", "ReactionObject"}, {"fields", {{"reactionEvents", reactions}}}}}}},
              {{"name", "Zoom"},
               {"components", {{{"type", "ZoomZoneClickObject"}, {"fields", {{"openSound", "ZoomOff"}, {"closeSound", "ZoomOff"}}}}}}},
              {{"name", "Coin"},
               {"components",
                {{{"type", "CollectableObject"}, {"fields", {{"overrideCollectSound", true}, {"overrideSound", "Pickup"}}}},
                 {{"type", "SelectableInventoryObject"}},
                 {{"type", "InventoryObjectCollection"}, {"fields", {{"interactableName", "Coin"}}}}}},
               {"children",
                {{{"name", "Anim"},
                  {"components", {{{"type", "AnimationSounds"}, {"fields", {{"animSounds", {{{"soundItem", "Step"}}}}}}}}}}}}}}}};
}

class LevelSoundLabelsTool : public ::testing::Test {
protected:
    // Leaves the catalogue unwritten: each test adjusts entries first, then calls
    // writeCatalogue().
    void SetUp() override {
        write(content / "levels/RoomX1.json", {{"levelName", "Room X1"}});
        write(content / "rooms/x1/Assets.json", roomTemplate());
        // Json::array keeps this single entry inside a list that push_back can extend. The order
        // matters to the tests: 0 is the template, 1 Main, 2 RandA, 3 RandB.
        entries = Json::array({{{"address", "Rooms/X1/Assets"}, {"file", "rooms/x1/Assets.json"}, {"type", "template"}, {"labels", {"Room X1"}}}});
        for (const char* name : {"Main", "RandA", "RandB", "Pickup", "Step", "ZoomOff", "SpineOff"})
            entries.push_back(audio(name, {"Audio"}));
        entries[1]["labels"] = {"Audio", "Room X1", "FXSounds"}; // Main is labelled already
    }
    void writeCatalogue() { write(content / "catalogue.json", {{"entries", entries}}); }
    ProcessResult run(const std::string& command) {
        return runProcess("/usr/bin/env", {"python3", kTool, command, "--content", content.string()});
    }
    // Counts a sound only when its labels are exactly Audio, Room X1, FXSounds in that order, so a
    // repeated or misplaced label drops it from the set. "Audio/X1/RandA" comes out as "RandA".
    std::set<std::string> labelledSounds() {
        std::set<std::string> out;
        // Kept in a named value because the loop refers into it. The size test in the loop must
        // come before the indexing, since reading past the end of a const array is undefined.
        const Json catalogue = read(content / "catalogue.json");
        for (const Json& e : catalogue["entries"])
            if (e["type"] == "audio" && e["labels"].size() == 3 && e["labels"][1] == "Room X1" && e["labels"][2] == "FXSounds")
                out.insert(e["address"].get<std::string>().substr(9));
        return out;
    }

    // Declared before content, whose initializer uses it; members are initialized in declaration
    // order.
    TempDir dir;
    fs::path content = dir.path() / "content";
    Json entries;
};

TEST_F(LevelSoundLabelsTool, CheckListsTheUnlabelledSoundsAndAssignLabelsExactlyThose) {
    writeCatalogue();
    ProcessResult checked = run("check");
    EXPECT_EQ(checked.exitCode, 1) << checked.output;
    // The space after the name makes the match cover the whole name, not just the start of a
    // longer one.
    for (const char* name : {"RandA", "RandB", "Pickup", "Step"})
        EXPECT_NE(checked.output.find("sound " + std::string(name) + " "), std::string::npos) << name << "\n" << checked.output;
    for (const char* name : {"Main ", "ZoomOff", "SpineOff"})
        EXPECT_EQ(checked.output.find("sound " + std::string(name)), std::string::npos) << name;
    EXPECT_NE(checked.output.find("found selectable asset: Room X1 Coin"), std::string::npos);
    EXPECT_EQ(labelledSounds(), (std::set<std::string>{"Main"})) << "check changes nothing";

    ProcessResult assigned = run("assign");
    EXPECT_EQ(assigned.exitCode, 0) << assigned.output;
    // ZoomOff and SpineOff are absent here, so assign must skip the sounds the room does not play.
    EXPECT_EQ(labelledSounds(), (std::set<std::string>{"Main", "RandA", "RandB", "Pickup", "Step"}));
    const Json after = read(content / "catalogue.json");
    // The tool changes only the file, so entries still holds what was written before the run.
    EXPECT_EQ(after["entries"][0], entries[0]) << "other entries stay as they were";
    EXPECT_EQ(run("check").exitCode, 0);
}

TEST_F(LevelSoundLabelsTool, ASoundWithoutAnAudioEntryFailsBothCommands) {
    // Done before writeCatalogue(), while the room template goes on naming RandB.
    entries.erase(entries.begin() + 3); // RandB
    writeCatalogue();
    for (const char* command : {"check", "assign"}) {
        ProcessResult r = run(command);
        EXPECT_EQ(r.exitCode, 1) << command;
        EXPECT_NE(r.output.find("sound RandB has no audio entry"), std::string::npos) << r.output;
    }
}

TEST_F(LevelSoundLabelsTool, ABrokenCatalogueIsReportedWithoutAChange) {
    fs::create_directories(content);
    // Written directly because write() can only produce valid JSON.
    std::ofstream(content / "catalogue.json") << "{ not json";
    ProcessResult r = run("assign");
    // Exit code 2 sets an unreadable catalogue apart from the 1 given for label problems.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("catalogue.json"), std::string::npos);
    std::ifstream in(content / "catalogue.json");
    // Stream buffer iterators keep whitespace, so the comparison covers every character.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{ not json");
}

} // namespace
