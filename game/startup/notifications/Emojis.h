#pragma once
// Emoji that frame notification texts. Each set names the emoji put before
// and after a text by their index in the "Emoji/Emoji" text resource: an
// XML document whose root's element child n holds emoji n as its UTF-8
// bytes written "\xHH". A text is framed as before + " " + text + after + " "
// (each part empty when the set has none); the emoji come out of the
// resource percent-encoded and are decoded through the phone's helper when
// it decodes, else here (every framing decodes: a notification never shows
// the encoded bytes).

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class Emojis : public engine::Behaviour {
public:
    static constexpr int kEmojiCount = 825;
    static constexpr const char* kResource = "Emoji/Emoji";
    static inline engine::Handle<Emojis>& emojisInstance = startupStatics.emojisInstance;

    struct OneEmoji {
        int oneEmoji = 0; // Emojis::EmojiType
        bool operator==(const OneEmoji&) const = default;
    };
    struct Emotikoni {
        std::string ime_notifikacije;
        std::vector<OneEmoji> nizEmotikonaPreNotifikacije;
        std::vector<OneEmoji> nizEmotikonaPosleNotifikacije;
        bool operator==(const Emotikoni&) const = default;
    };

    std::vector<Emotikoni> notifEmotikoni;
    std::vector<Emotikoni> notifTitleEmotikoni;

    void awake() override;
    void onDestroy() override;

    // The percent-encoded UTF-8 bytes of emoji `type` from the resource
    // ("" when the resource or the entry is missing, logged).
    static std::string EmojiFromResource(int type);
    // "%F0%9F%98%80" → the character; bytes that are not "%HH" stay.
    static std::string PercentDecode(const std::string& text);
    // The text framed with set `set` of notifEmotikoni; unchanged when
    // there is no such set.
    std::string Frame(int set, const std::string& text) const;

private:
    std::string Emoji(const std::vector<OneEmoji>& list) const;
};

} // namespace game
