#include "app/tool/ContentCheckCommand.h"

#include "app/common/AppTypes.h"
#include "engine/content/AssetReader.h"
#include "engine/content/Catalogue.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"

#include <string>
#include <vector>

namespace app {

namespace {

// Problems of a template or scene, built into a scratch World.
std::vector<std::string> checkObjects(const std::filesystem::path& file, const std::string& label) {
    std::vector<std::string> reasons;
    engine::LogCapture capture;
    std::vector<engine::LoadProblem> problems = engine::SceneLoader::check(file, label);
    for (const engine::LoadProblem& p : problems) reasons.push_back(p.path.empty() ? p.message : p.path + ": " + p.message);
    if (reasons.empty())
        for (const engine::LogEntry& e : capture.entries())
            if (e.level == engine::LogLevel::Error) reasons.push_back(e.message);
    return reasons;
}

// Why the entry is bad; empty when it is fine.
std::vector<std::string> checkEntry(const engine::Catalogue& catalogue, const engine::ContentLocation& entry) {
    using engine::ContentType;
    std::filesystem::path file = catalogue.sourcePath(entry);
    std::string error;
    switch (entry.type) {
    case ContentType::JsonDocument: {
        engine::Json json;
        if (!engine::AssetReader::readJson(file, json, error)) return {error};
        return {};
    }
    case ContentType::Text: {
        std::string text;
        if (!engine::AssetReader::readText(file, text, error)) return {error};
        return {};
    }
    case ContentType::Template:
    case ContentType::Scene: {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return {"file not found: " + file.string()};
        return checkObjects(file, entry.file);
    }
    case ContentType::Sprite: {
        std::string problem;
        engine::AssetReader::readSprite(entry, file, &problem);
        if (!problem.empty()) return {problem};
        return {};
    }
    case ContentType::Audio:
        return {}; // present, or a silent clip
    case ContentType::Font:
        if (!engine::AssetReader::checkFont(file, error)) return {error};
        return {};
    }
    return {"unknown type"};
}

std::string join(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : "; ") + p;
    return out;
}

} // namespace

int runContentCheck(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err) {
    registerAllTypes();
    engine::FakeClock clock;
    engine::FrameLoop loop(&clock, 1);
    loop.setFixedFrameStep(1 / 60.0f);

    engine::Catalogue catalogue(contentDir);
    if (!catalogue.initialize()) {
        err << "content check: " << (catalogue.errors().empty() ? "cannot read the catalogue" : catalogue.errors().front())
            << "\n";
        return 1;
    }
    size_t bad = catalogue.errors().size();
    for (const std::string& e : catalogue.errors()) out << "bad: " << e << "\n";
    for (const engine::ContentLocation& entry : catalogue.entries()) {
        std::vector<std::string> reasons = checkEntry(catalogue, entry);
        if (reasons.empty()) continue;
        ++bad;
        out << "bad: " << entry.address << " (" << (entry.file.empty() ? "no file" : entry.file) << "): " << join(reasons)
            << "\n";
    }
    size_t total = catalogue.entries().size() + catalogue.errors().size();
    out << "content check: " << total << " entries, " << bad << " bad\n";
    return bad > 0 ? 1 : 0;
}

} // namespace app
