/*
 * Answers the game's message and settings queries by choosing a JSON document anew at each call
 * and turning the requested part back into text. The constructor settles the file path once;
 * document() picks between that file and the section, and both queries go through it, so they
 * share one fallback. Reported button presses go the other way, into the log and a list that grows
 * for the object's life.
 */
#include "platform/liveops/LocalLiveOps.h"
#include "engine/core/JsonText.h"

#include "engine/files/FileIO.h"
#include "engine/log/Log.h"

namespace platform {

namespace {

constexpr const char* kTag = "LiveOps";

} // namespace

LocalLiveOps::LocalLiveOps(const Json& section, std::filesystem::path dataDir)
    : section_(section.is_object() ? section : Json::object()) {
    const std::string file = profileValue<std::string>(section_, "file", "");
    if (file.empty()) return;
    const std::filesystem::path relative(file);
    // Only a plain relative name under the data folder is read.
    bool inside = !dataDir.empty() && relative.is_relative();
    // The test is on path parts, not on where they lead: "live/ops.json" passes,
    // "live/../ops.json" is refused although it would end in the data folder.
    for (const auto& part : relative)
        if (part == "..") inside = false;
    if (inside) file_ = dataDir / relative;
    else engine::Log::warning(kTag, "the live-ops file " + file + " is not a name under the data folder; not read");
}

Json LocalLiveOps::document() const {
    if (file_.empty()) return section_;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return section_;
    std::string error;
    std::optional<std::string> text = engine::readFile(file_, &error);
    if (!text) {
        engine::Log::warning(kTag, "cannot read " + file_.string() + ": " + error);
        return section_;
    }
    engine::JsonText::Result<Json> read = engine::JsonText::readObject(*text, file_.string());
    if (!read.json) {
        engine::Log::warning(kTag, read.error + "; the profile's section serves");
        return section_;
    }
    // The move is explicit because *read.json is part of a local, which a plain return would copy.
    return std::move(*read.json);
}

std::string LocalLiveOps::messages() {
    const Json doc = document();
    auto it = doc.find("messages");
    // A missing key and an explicit null both answer empty text, while an empty array answers
    // "[]".
    return it == doc.end() || it->is_null() ? std::string() : it->dump();
}

std::string LocalLiveOps::featureSettings(const std::string& key) {
    const Json doc = document();
    auto settings = doc.find("featureSettings");
    if (settings == doc.end() || !settings->is_object()) return {};
    auto it = settings->find(key);
    return it == settings->end() || it->is_null() ? std::string() : it->dump();
}

void LocalLiveOps::reportButtonAction(const LiveOpsButtonReport& report) {
    engine::Log::info(kTag, "button " + report.buttonKey + " (" + report.action + ") of message " + report.messageId +
                                " (" + report.templateKey + ")");
    reports_.push_back(report);
}

} // namespace platform
