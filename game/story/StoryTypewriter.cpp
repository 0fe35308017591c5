/*
 * Moves position_ through text_ and builds typed_ on the way: Step advances to the next timed
 * character and leaves tags to appendTag, while Complete jumps to the end.
 */
#include "game/story/StoryTypewriter.h"

namespace game {

std::string StoryTypewriter::FixText(std::string_view text) {
    std::string out(text);
    for (const std::string_view from : {std::string_view("<br/>"), std::string_view("<br />")})
        for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + 4)) out.replace(at, from.size(), "<br>");
    return out;
}

float StoryTypewriter::LetterTime(float base, float voiceLength, std::size_t textLength) {
    if (voiceLength <= 0) return base;
    // A 6 s voice-over on 70 characters gives 6 / 120 = 0.05 s per letter. The 50 also keeps the
    // divisor above zero for an empty line.
    return voiceLength / static_cast<float>(textLength + 50);
}

bool StoryTypewriter::appendTag() {
    const size_t close = text_.find('>', position_);
    // Without a closing bracket the tag runs to the end of the text.
    const size_t end = close == std::string::npos ? text_.size() : close + 1;
    const std::string_view tag(text_.data() + position_, end - position_);
    if (tag == "<b>" || tag == "<i>" || tag == "</b>" || tag == "</i>")
        typed_ += tag;
    else if (tag == "<br>")
        typed_ += '\n';
    position_ = end;
    return true;
}

bool StoryTypewriter::Step() {
    while (!Done()) {
        const char c = text_[position_];
        if (c == '<') {
            appendTag();
            continue;
        }
        if (c == '[') {
            const size_t close = text_.find(']', position_);
            // An unclosed bracket is typed as an ordinary character.
            if (close != std::string::npos) {
                typed_.append(text_, position_, close + 1 - position_);
                position_ = close + 1;
                if (Done()) return true;
            }
        }
        // One character, with the rest of its UTF-8 sequence.
        size_t length = 1;
        while (position_ + length < text_.size() && (static_cast<unsigned char>(text_[position_ + length]) & 0xC0) == 0x80) ++length;
        typed_.append(text_, position_, length);
        position_ += length;
        return true;
    }
    // Closing tags at the end may have been appended by this very call, so typed() can change
    // although the result is false.
    return false;
}

void StoryTypewriter::Complete() {
    typed_ = text_;
    position_ = text_.size();
}

} // namespace game
