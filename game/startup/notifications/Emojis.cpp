/*
 * Turns emoji indexes into UTF-8 text and puts it around notification texts. Frame picks a set and
 * has Emoji build the part before and the part after; Emoji joins the encoded form of each index
 * from EmojiFromResource and decodes the joined string in one go. The component publishes itself
 * through emojisInstance while it lives, and callers reach Frame through that handle.
 */
#include "game/startup/notifications/Emojis.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/startup/MiscellaneousHelper.h"

#include <pugixml.hpp>

namespace game {

namespace {

constexpr const char* kTag = "Emojis";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

void Emojis::awake() { emojisInstance = this; }

void Emojis::onDestroy() {
    // A newer instance may have taken the handle in the meantime; clearing it then would cut
    // callers off from a live component.
    if (emojisInstance.get() == this) emojisInstance = nullptr;
}

std::string Emojis::EmojiFromResource(int type) {
    std::string error;
    std::optional<std::string> text = readContentText(kResource, error);
    if (!text) {
        engine::Log::warning(kTag, std::string(kResource) + ": " + error);
        return {};
    }
    pugi::xml_document doc;
    if (!doc.load_string(text->c_str())) {
        engine::Log::warning(kTag, std::string(kResource) + " is not XML");
        return {};
    }
    int index = 0;
    for (pugi::xml_node child : doc.document_element().children()) {
        if (child.type() != pugi::node_element) continue;
        // The counter moves on element children alone, so comments between them do not shift the
        // numbering. A negative type matches none and ends in the warning below.
        if (index++ != type) continue;
        std::string raw = child.text().get();
        for (size_t at = raw.find("\\x"); at != std::string::npos; at = raw.find("\\x", at + 1)) raw.replace(at, 2, "%");
        return raw;
    }
    engine::Log::warning(kTag, std::string(kResource) + " has no emoji " + std::to_string(type));
    return {};
}

std::string Emojis::PercentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // "%41" has i + 2 = 2 below its size 3, so it is read as 4 * 16 + 1 = 65, the letter A; a
        // cut-off "%4" is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string Emojis::Emoji(const std::vector<OneEmoji>& list) const {
    std::string encoded;
    for (const OneEmoji& e : list) encoded += EmojiFromResource(e.oneEmoji);
    // Without this return an empty list would still produce the trailing space.
    if (encoded.empty()) return {};
    std::optional<std::string> decoded;
    if (MiscellaneousHelper* helper = MiscellaneousHelper::_instance.get()) decoded = helper->EmojiDecoder(encoded);
    return (decoded ? *decoded : PercentDecode(encoded)) + " ";
}

std::string Emojis::Frame(int set, const std::string& text) const {
    if (set < 0 || set >= static_cast<int>(notifEmotikoni.size())) return text;
    const Emotikoni& e = notifEmotikoni[static_cast<size_t>(set)];
    return Emoji(e.nizEmotikonaPreNotifikacije) + text + Emoji(e.nizEmotikonaPosleNotifikacije);
}

} // namespace game
