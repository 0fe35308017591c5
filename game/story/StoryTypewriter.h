#pragma once
// The monologue's typewriter rules on one line of text: "<b>", "<i>" and
// their closings are kept and "<br>" becomes a line break, both taking no
// time; any other tag is dropped; "[...]" with a closing bracket appears at
// once together with the character after it; every other character is one
// timed step. Pure text work, so the dialog's routine only waits.

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

class StoryTypewriter {
public:
    explicit StoryTypewriter(std::string text) : text_(std::move(text)) {}

    // "<br/>" and "<br />" as "<br>".
    static std::string FixText(std::string_view text);
    // The time per letter: base, or the voice-over's length spread over the
    // line's characters + 50 when the voice-over has a positive length.
    static float LetterTime(float base, float voiceLength, std::size_t textLength);

    // Types up to and including the next timed character; false once done.
    bool Step();
    bool Done() const { return position_ >= text_.size(); }
    void Complete(); // the whole text as written, markup and all

    const std::string& typed() const { return typed_; }
    const std::string& text() const { return text_; }
    std::size_t position() const { return position_; }

private:
    bool appendTag();
    std::string text_;
    std::string typed_;
    std::size_t position_ = 0;
};

} // namespace game
