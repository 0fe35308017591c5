/*
 * Loads generated opponent records from JSON, writes them to the log and rewrites a part of their
 * picture links.
 */
#include "game/liveops/BotsData.h"

#include "engine/core/JsonRecord.h"
#include "engine/log/Log.h"

namespace game {

bool BotsData::LoadJson(const std::string& dataAsJson) {
    // Read into a local first, so a failed read cannot leave the current records half overwritten.
    AllBotsData read;
    if (!engine::fromJsonOverwrite(dataAsJson, read)) {
        engine::Log::error("BotsData", "opponent records not read; the current ones stay");
        return false;
    }
    allBotsData = std::move(read);
    return true;
}

void BotsData::SetUpJson() const { engine::Log::info("BotsData", engine::toJson(allBotsData)); }

void BotsData::FixAvatarLinks() {
    static const std::string from = "s1600", to = "s128";
    // Searching on from behind the new text keeps a replacement from being scanned again.
    for (SingleBotData& bot : allBotsData.listOfBots)
        for (std::size_t at = bot.Image_URL.find(from); at != std::string::npos; at = bot.Image_URL.find(from, at + to.size()))
            bot.Image_URL.replace(at, from.size(), to);
}

} // namespace game
