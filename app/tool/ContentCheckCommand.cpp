/*
 * Runs the game's readers over a content folder and prints a line per problem, then a summary.
 * runContentCheck opens the catalogue, clears the layer names and hands over to ContentCheck,
 * which goes through the app configuration, the catalogue entries by type, the level lists and
 * last the text ids. The entry pass gathers level names, list addresses, language files and shown
 * texts in shared maps that the two later passes compare, so the order matters. Errors that some
 * readers only log are captured and reported as well.
 */
#include "app/tool/ContentCheckCommand.h"

#include "engine/content/PackManifest.h"

#include "app/common/AppConfig.h"
#include "app/common/AppTypes.h"
#include "app/common/CommandLine.h"
#include "app/common/VersionLine.h"
#include "engine/content/AssetReader.h"
#include "engine/content/Catalogue.h"
#include "engine/audio/AudioFileDecoder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/PackManifest.h"
#include "engine/content/PngHeader.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageBudget.h"
#include "engine/render/PngIO.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneIncludes.h"
#include "engine/scene/SceneLoader.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelOrder.h"
#include "game/level/tasks/TaskCollectionCheck.h"
#include "game/localization/LanguageFile.h"
#include "game/localization/LocalizeMe.h"
#include "game/story/script/StoryScript.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace app {

namespace {

using engine::ContentLocation;
using engine::ContentType;

// The largest image the check lets through: the renderer's budget per image.
constexpr long long kMaxImagePixels = static_cast<long long>(engine::ImageBudget::kMaxImagePixels);

// The error lines logged while it lives.
class ErrorLines {
public:
    // Returns copies, so the messages outlast the capture. Entries of other levels, such as
    // warnings, are left out and do not make content bad.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const engine::LogEntry& e : capture_.entries())
            if (e.level == engine::LogLevel::Error) out.push_back(e.message);
        return out;
    }

private:
    // Capturing begins and ends with this member, so the scope an ErrorLines is declared in
    // decides which calls it hears.
    engine::LogCapture capture_;
};

// "Root/Child" below the check's holder object.
std::string objectPath(const engine::GameObject* object, const engine::GameObject* holder) {
    // Walks up from the object and puts each parent's name in front: Button below Panel gives
    // "Button", then "Panel/Button". The holder is left out, because it is not part of the
    // content.
    std::string path;
    for (const engine::GameObject* o = object; o && o != holder; o = o->parent())
        path = path.empty() ? o->name() : o->name() + "/" + path;
    return path;
}

// JSON has no form for NaN or infinity, so these are spelled out here; other values are written as
// JSON writes them.
std::string floatText(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return engine::Json(f).dump();
}

// Keeps references to the catalogue and the report stream, so both must outlive it. Meant for one
// run(): the sets and maps fill up on the way and are not cleared.
class ContentCheck {
public:
    ContentCheck(const std::filesystem::path& contentDir, engine::Catalogue& catalogue, std::ostream& out)
        : contentDir_(contentDir), catalogue_(catalogue), out_(out) {}

    // The configuration comes first because it sets the layer names in use while scenes are built.
    // Level lists wait for the entries, which record level names and add lists, and text ids wait
    // until the language files and the screens have been read.
    void run() {
        checkAppConfig();
        // These errors share one file name in the report, so each gets a key of its own: two
        // errors become catalogue.json#0 and catalogue.json#1 and count as two bad items.
        for (size_t i = 0; i < catalogue_.errors().size(); ++i)
            bad("catalogue.json", catalogue_.errors()[i], "catalogue.json#" + std::to_string(i));
        for (const ContentLocation& entry : catalogue_.entries()) checkEntry(entry);
        for (const std::string& address : levelLists_) checkLevelList(address);
        checkTextIds();
    }

    size_t badCount() const { return badEntries_.size(); }

private:
    // One report line; `where` names the entry (or file) it belongs to, `key`
    // the bad item it counts for (default: the entry).
    void bad(const std::string& where, const std::string& problem, const std::string& key = {}) {
        // A set, so an item counts once however many lines it gets: a scene with three problems
        // prints three lines and adds one to badCount().
        badEntries_.insert(key.empty() ? where : key);
        out_ << "bad: " << where << ": " << problem << "\n";
    }
    // The text is both what the report shows and the key in badEntries_ and languages_. Checks on
    // the same entry must build it the same way, or the entry would be counted twice.
    static std::string nameOf(const ContentLocation& entry) {
        return entry.address + " (" + (entry.file.empty() ? "no file" : entry.file) + ")";
    }
    void bad(const ContentLocation& entry, const std::string& problem) { bad(nameOf(entry), problem); }
    void badAll(const ContentLocation& entry, const std::vector<std::string>& problems) {
        for (const std::string& p : problems) bad(entry, p);
    }

    void checkAppConfig() {
        std::vector<std::string> problems;
        std::optional<AppConfig> config = AppConfig::read(contentDir_ / "config" / "app.json", problems);
        const std::string where = "config/app.json";
        for (std::string& p : problems) {
            // Name the file as it is named in the content folder.
            const std::string prefix = (contentDir_ / "config" / "app.json").string() + ": ";
            // rfind with position 0 tests whether the message starts with the prefix. "<content
            // folder>/config/app.json: text" is cut to "text", since bad() puts the short file
            // name in front again.
            bad(where, p.rfind(prefix, 0) == 0 ? p.substr(prefix.size()) : p);
        }
        // Without a configuration there are no scene names or manifest to look up; run() still
        // goes on to the entries.
        if (!config) return;
        for (const auto& [layer, name] : config->layers) engine::Layers::setName(layer, name); // as the game does
        for (auto [key, name] : {std::pair{"startScene", config->startScene}, std::pair{"loadingScene", config->loadingScene}}) {
            // An empty name means the scene is not configured, which is not reported here.
            if (name.empty()) continue;
            const ContentLocation* scene = catalogue_.find(name);
            if (!scene || scene->type != ContentType::Scene)
                bad(where, std::string(key) + ": \"" + name + "\" is not a scene entry of the catalogue");
        }
        if (!config->packManifest.empty()) checkPackManifest(config->packManifest);
    }

    // Every label of an on-demand pack is carried by some entry.
    void checkPackManifest(const std::string& file) {
        std::vector<std::string> problems;
        std::optional<engine::PackManifest> manifest = engine::PackManifest::read(contentDir_ / file, problems);
        for (const std::string& p : problems) bad(file, p);
        // Problems are printed before this test, because the reader can report some and still
        // return a manifest.
        if (!manifest) return;
        // An entry of whatever type can carry the label. Each label without one gets its own line,
        // but they count together as one bad item, the manifest file.
        for (const engine::PackManifest::Pack& pack : manifest->packs)
            for (const std::string& label : pack.labels)
                if (std::none_of(catalogue_.entries().begin(), catalogue_.entries().end(),
                                 [&](const ContentLocation& e) { return e.hasLabel(label); }))
                    bad(file, pack.info.name + ": no catalogue entry carries the label \"" + label + "\"");
    }

    // Picks the reader by content type. Unreadable files are reported and go no further; labels
    // then choose the extra checks for levels, level lists, stories and languages.
    void checkEntry(const ContentLocation& entry) {
        const std::filesystem::path file = catalogue_.sourcePath(entry);
        std::string error;
        switch (entry.type) {
        case ContentType::JsonDocument: {
            engine::Json json;
            if (!engine::AssetReader::readJson(file, json, error)) return bad(entry, error);
            if (entry.hasLabel("SingleLevel")) checkLevel(entry, json);
            // Only remembered here: a list names levels that may come later in the catalogue, and
            // their names are needed to find duplicates.
            if (entry.hasLabel("LevelList")) levelLists_.insert(entry.address);
            return;
        }
        case ContentType::Text: {
            std::string text;
            if (!engine::AssetReader::readText(file, text, error)) return bad(entry, error);
            if (entry.hasLabel("Story")) checkStoryScript(entry, text);
            if (entry.hasLabel("Localization")) readLanguage(entry, text);
            return;
        }
        case ContentType::Template:
        case ContentType::Scene:
            return checkObjects(entry, file);
        case ContentType::Sprite:
            return checkImage(entry, file);
        case ContentType::Audio: {
            // A missing file plays as a silent clip; a present one must decode.
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) return;
            if (!engine::AudioFileDecoder::decodeFile(file, engine::AudioSystem::kSampleRate, error)) bad(entry, error);
            return;
        }
        case ContentType::Font:
            if (!engine::AssetReader::checkFont(file, error)) bad(entry, error);
            return;
        }
        // Each case above returns, so this is reached only by a type value that matches none of
        // them.
        bad(entry, "unknown type");
    }

    // A story script as the dialogues read it: each error with its line.
    void checkStoryScript(const ContentLocation& entry, const std::string& text) {
        game::StoryScript script;
        // The parser collects its errors in the script instead of stopping at the first, so one
        // pass reports them together.
        script.ParseText(text, entry.file);
        for (const game::StoryScript::Error& e : script.errors) bad(entry, "line " + std::to_string(e.line) + ": " + e.message);
    }

    // Built under an inactive holder in a scratch World, so nothing wakes.
    void checkObjects(const ContentLocation& entry, const std::filesystem::path& file) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return bad(entry, "file not found: " + file.string());
        // Declared before the file is read and alive through the build, so errors logged during
        // either are caught.
        ErrorLines logged;
        std::vector<engine::LoadProblem> problems;
        std::optional<engine::Json> json = engine::SceneLoader::readFile(file, entry.file, problems);
        // Changes the JSON in place, so it has to run before the build below reads it.
        if (json) engine::SceneIncludes::expand(*json, file.parent_path(), entry.file, problems);
        engine::World scratch;
        engine::GameObject* holder = scratch.createObject("check");
        // Must happen before anything is built below the holder, or the objects would be created
        // under an active parent.
        holder->setActive(false);
        engine::SceneLoader::Options options;
        options.parent = holder;
        engine::SceneLoader::Result built;
        // A document with an "objects" key is built as a scene, otherwise its single template root
        // is built as a list of one. When neither can be had, built stays empty and the scans
        // below find no content objects.
        if (json && json->is_object() && json->contains("objects"))
            built = engine::SceneLoader::buildScene(scratch, *json, entry.file, options);
        else if (const engine::Json* root = json ? engine::SceneLoader::templateRoot(*json, entry.file, problems) : nullptr)
            built = engine::SceneLoader::build(scratch, std::span<const engine::Json>(root, 1), entry.file, options);
        problems.insert(problems.end(), built.problems.begin(), built.problems.end());
        for (const engine::LoadProblem& p : problems) bad(entry, p.path.empty() ? p.message : p.path + ": " + p.message);
        // Logged errors count only when the loader returned no problem of its own, so a fault that
        // is both returned and logged is not listed twice.
        if (problems.empty())
            for (const std::string& line : logged.lines()) bad(entry, line);

        // This scan and the two below also run after a build with problems, on the objects that
        // were made.
        for (engine::Camera* camera : scratch.findObjectsOfType<engine::Camera>(true)) {
            const float size = camera->orthographicSize;
            // Written as !(size > 0) because a comparison with NaN is false, so NaN is caught
            // along with 0 and negative sizes; isfinite then catches infinity.
            if (!(size > 0) || !std::isfinite(size))
                bad(entry, objectPath(camera->gameObject(), holder) + "/Camera.orthographicSize: " + floatText(size) +
                               " is not a positive finite size");
        }
        for (game::LocalizeMe* localized : scratch.findObjectsOfType<game::LocalizeMe>(true)) {
            std::vector<int> ids = localized->textIdsNew;
            ids.push_back(localized->textId);
            // Negative ids are skipped as no text. emplace keeps the first object found for an id,
            // so a missing text is reported once per language file, with that object as its place.
            for (int id : ids)
                if (id >= 0) usedTexts_.emplace(id, nameOf(entry) + ": " + objectPath(localized->gameObject(), holder));
        }
        for (game::LevelOrder* order : scratch.findObjectsOfType<game::LevelOrder>(true)) {
            const std::string& list = order->levelList.address;
            if (list.empty()) continue;
            // A list used by a scene is checked even without the "LevelList" label. The set holds
            // addresses, so a list found both ways, or by several scenes, is checked once.
            const ContentLocation* target = catalogue_.find(list);
            if (!target || target->type != ContentType::JsonDocument)
                bad(entry, objectPath(order->gameObject(), holder) + "/LevelOrder.levelList: \"" + list +
                               "\" is not a JSON entry of the catalogue");
            else levelLists_.insert(list);
        }
    }

    void checkImage(const ContentLocation& entry, const std::filesystem::path& file) {
        std::string problem;
        engine::Sprite sprite = engine::AssetReader::readSprite(entry, file, &problem);
        if (!problem.empty()) return bad(entry, problem);
        if (sprite.placeholder) return; // no image: drawn as a placeholder
        // The header is read before the pixels, so a file declaring a huge size is refused without
        // decoding it.
        std::optional<engine::PngSize> header = engine::PngHeader::read(file, &problem);
        if (!header) return bad(entry, problem);
        // Widened before multiplying: 65536 x 65536 is 4294967296, which does not fit in 32 bits.
        const long long pixels = static_cast<long long>(header->width) * header->height;
        if (header->width <= 0 || header->height <= 0 || pixels > kMaxImagePixels)
            return bad(entry, file.string() + ": image size " + std::to_string(header->width) + "x" +
                                  std::to_string(header->height) + " is outside 1 to " +
                                  std::to_string(kMaxImagePixels) + " pixels");
        std::optional<engine::Image> image = engine::PngIO::read(file, &problem);
        if (!image) return bad(entry, problem);
        // The limit above was tested on the header's numbers, so it holds for the decoded image
        // only when both sizes agree.
        if (image->width() != header->width || image->height() != header->height)
            bad(entry, file.string() + ": decoded size " + std::to_string(image->width()) + "x" +
                           std::to_string(image->height()) + " differs from the header's");
    }

    void readLanguage(const ContentLocation& entry, const std::string& xml) {
        std::string error;
        std::optional<std::map<std::int32_t, std::string>> texts = game::LanguageFile::read(xml, error);
        // An unreadable file gets this one line and no place in languages_, so it is not also
        // reported for each text it lacks.
        if (!texts) return bad(entry, error);
        // Makes the set even when the file holds no texts, so an empty language file is reported
        // for each text in use.
        std::set<int>& ids = languages_[nameOf(entry)];
        for (const auto& [id, text] : *texts) ids.insert(id);
    }

    // Every text a screen's LocalizeMe shows is in every language file: a
    // missing one keeps the text of the language shown before.
    void checkTextIds() {
        for (const auto& [language, ids] : languages_)
            for (const auto& [id, where] : usedTexts_)
                if (!ids.contains(id)) bad(language, "text " + std::to_string(id) + " is missing (shown by " + where + ")");
    }

    // A level asset through the game's reader and the set-up's task check.
    // Remembers the level's name (empty when it cannot be read) for the lists.
    void checkLevel(const ContentLocation& entry, const engine::Json& json) {
        std::shared_ptr<game::SingleLevel> level;
        {
            // The inner scope ends the capture before the task check, whose problems are returned
            // and reported separately.
            ErrorLines logged;
            level = game::LevelAssets::ReadLevel(json, entry.address);
            badAll(entry, logged.lines());
        }
        // Stored before the early return, so checkLevelList can tell a level that was tried and
        // failed from one not looked at yet.
        levelNames_[entry.address] = level ? level->levelName : std::string();
        if (!level) return;
        for (const game::TaskProblem& p : game::TaskCollectionCheck::Find(level->taskCollection))
            bad(entry, p.path + ": collection " + p.collection + ": " + p.message);
    }

    // A level list through the game's reader; each level it names must be
    // a readable level asset with a name no earlier level has.
    void checkLevelList(const std::string& address) {
        // Not null: addresses enter levelLists_ from a catalogue entry or after a successful
        // find().
        const ContentLocation* entry = catalogue_.find(address);
        engine::Json json;
        std::string error;
        if (!engine::AssetReader::readJson(catalogue_.sourcePath(*entry), json, error)) return; // reported with the entries
        std::vector<std::string> levels;
        size_t playCount = 0; // the test levels follow the play order's
        {
            ErrorLines logged;
            levels = game::LevelAssets::ReadLevelList(json, address);
            // Taken before the test levels are added, so positions can be told apart. With 3 play
            // levels and 2 test levels, index 3 is reported as testLevels[0].
            playCount = levels.size();
            for (std::string& test : game::LevelAssets::ReadTestLevelList(json, address)) levels.push_back(std::move(test));
            badAll(*entry, logged.lines());
        }
        // Made anew for each list, so two lists may name the same level; within one list, play and
        // test levels share the names.
        std::map<std::string, size_t> seen; // level name -> first position
        for (size_t i = 0; i < levels.size(); ++i) {
            const std::string at = i < playCount ? "levels[" + std::to_string(i) + "]: "
                                                 : "testLevels[" + std::to_string(i - playCount) + "]: ";
            const ContentLocation* level = catalogue_.find(levels[i]);
            if (!level || level->type != ContentType::JsonDocument) {
                bad(*entry, at + "\"" + levels[i] + "\" is not a JSON entry of the catalogue");
                continue;
            }
            // Levels without the "SingleLevel" label were not checked in the entry pass, so they
            // are checked here on first use. Either branch stores a name, so a level in several
            // lists is not read or reported again.
            if (!levelNames_.count(levels[i])) {
                // A JSON entry that cannot be read is reported with the entries.
                engine::Json levelJson;
                if (engine::AssetReader::readJson(catalogue_.sourcePath(*level), levelJson, error))
                    checkLevel(*level, levelJson);
                else levelNames_[levels[i]] = std::string();
            }
            const std::string& name = levelNames_[levels[i]];
            if (name.empty()) {
                bad(*entry, at + "\"" + levels[i] + "\" cannot be read as a level");
                continue;
            }
            // emplace leaves an existing name alone, so the first position stays. If levels 0, 2
            // and 4 are all called "Intro", the lines for 2 and 4 both point to levels[0].
            auto [first, added] = seen.emplace(name, i);
            if (!added)
                bad(*entry, at + "the level name \"" + name + "\" is taken by levels[" + std::to_string(first->second) +
                                "]; left out");
        }
    }

    std::filesystem::path contentDir_;
    engine::Catalogue& catalogue_;
    std::ostream& out_;
    // Keys of the bad items, not of the lines printed; its size is the count in the summary and
    // decides the exit code.
    std::set<std::string> badEntries_;
    std::set<std::string> levelLists_;              // addresses, checked after the entries
    std::map<std::string, std::string> levelNames_; // level address -> its levelName
    std::map<std::string, std::set<int>> languages_; // language file entry -> its text ids
    std::map<int, std::string> usedTexts_;           // text id -> the first object showing it
};

// The returned command line is tied to the caller's contentDir, which parsing fills in, so that
// variable must outlive it.
CommandLine contentCommandLine(std::filesystem::path& contentDir) {
    CommandLine line("deskbound-tool content", {"check --content DIR"}, toolVersionLine);
    line.takesWords()
        .about("Reads every piece of content with the game's own readers: one \"bad: <entry> (<file>): <what>\"\n"
               "line per problem, then a summary; exit 1 when anything is bad.")
        .path("--content", "DIR", "the content folder (holding catalogue.json)", "a folder", contentDir);
    return line;
}

} // namespace

int runContentCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::filesystem::path contentDir;
    CommandLine line = contentCommandLine(contentDir);
    // A value here means parsing has settled the run, and it becomes the exit code; contentDir is
    // of use only after this line.
    if (std::optional<int> done = line.parse(args, out, err)) return *done;
    if (line.words() != std::vector<std::string>{"check"}) return line.usageError(err, "the command is \"check\"");
    if (contentDir.empty()) return line.usageError(err, "--content DIR is required");
    return runContentCheck(contentDir, out, err);
}

int runContentCheck(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err) {
    // The command line is made here just for its folder check, which also covers callers that come
    // straight to this function. Nothing is parsed, so this path stays empty.
    std::filesystem::path ignored;
    if (!contentCommandLine(ignored).requireFolder("content folder", contentDir, err)) return CommandLine::kExitFailed;
    // Has to come before the check builds scenes and templates, which are made of the registered
    // types.
    registerAllTypes();
    // A clock of its own, so the check does not depend on real time. The loop is declared after
    // the clock it points to and is therefore destroyed first.
    engine::FakeClock clock;
    engine::FrameLoop loop(&clock, 1);
    loop.setFixedFrameStep(1 / 60.0f);

    engine::Catalogue catalogue(contentDir);
    // Without a catalogue there is nothing to go through, so one error goes to err and no summary
    // is printed. Errors left by a successful initialize() are reported by run() instead.
    if (!catalogue.initialize()) {
        err << "content check: " << (catalogue.errors().empty() ? "cannot read the catalogue" : catalogue.errors().front())
            << "\n";
        return 1;
    }
    // Only the app configuration names layers for the scenes, as at a game's
    // start; the names in use before are put back after.
    std::vector<std::string> layerNames;
    for (int i = 0; i < engine::Layers::kCount; ++i) layerNames.push_back(engine::Layers::layerToName(i));
    // The names are global, so without the reset a name set earlier in the process could hide one
    // that the configuration lacks.
    engine::Layers::reset();
    ContentCheck check(contentDir, catalogue, out);
    check.run();
    // Must follow run(), which sets the names from the configuration. Each index gets back the
    // name saved above, including those the configuration did not touch.
    for (int i = 0; i < engine::Layers::kCount; ++i) engine::Layers::setName(i, layerNames[static_cast<size_t>(i)]);
    // The app configuration counts as one entry.
    const size_t total = catalogue.entries().size() + catalogue.errors().size() + 1;
    out << "content check: " << total << " entries, " << check.badCount() << " bad\n";
    return check.badCount() > 0 ? 1 : 0;
}

} // namespace app
