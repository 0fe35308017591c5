/*
 * A single pass over the text builds the tree, with the current group, story and line as the
 * parser's position. Settings and parts attach to the current line, and spoken lines also go to
 * the flat `lineStructures` list, which carries the titles needed to find them again. Structural
 * errors end the pass, while bad numbers only mark the result as failed. The lookups afterwards
 * are linear searches that return pointers into these vectors, so parsing more text can invalidate
 * them.
 */
#include "game/story/script/StoryScript.h"

#include "game/localization/ScriptableText.h"

#include <array>
#include <charconv>
#include <optional>

namespace game {

namespace {

// The markers from the longest to the shortest: part, parts header, line, story, group.
constexpr std::array<std::string_view, 5> kMarkers{"————— ", "———— ", "——— ", "—— ", "— "};

std::string_view trimSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The rest of the line after "key:", when the line starts with it.
std::optional<std::string_view> keyed(std::string_view line, std::string_view key) {
    line = trimSpaces(line);
    // The length test comes first so that reading the character after the key stays in range.
    // "spine: 3" gives "3", while "spines: 3" does not match because an "s" stands where the colon
    // must be.
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ':') return std::nullopt;
    return trimSpaces(line.substr(key.size() + 1));
}

template <class T> std::optional<T> number(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "2s" is refused, and so is "1.5" when a whole number is
    // wanted.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

// Removes every occurrence of the marker, not just the first, and then trims both ends: "——
// *Morning*" becomes "*Morning*" and then "Morning". A line with nothing else on it gives an empty
// name.
std::string StoryScript::name(std::string_view line, std::string_view marker) const {
    std::string out;
    for (size_t at = 0; at < line.size();) {
        if (line.substr(at, marker.size()) == marker) {
            at += marker.size();
        } else {
            if (line[at] != '\n' && line[at] != '\r') out += line[at];
            ++at;
        }
    }
    const size_t first = out.find_first_not_of(charsToTrim);
    if (first == std::string::npos) return {};
    return out.substr(first, out.find_last_not_of(charsToTrim) - first + 1);
}

bool StoryScript::ParseText(std::string_view text, const std::string& file) {
    // These point into vectors that grow. Adding a group or story clears the pointers below it, so
    // none outlives a move of its vector. It also means that a set `line` implies a set `story`
    // and `group`.
    ListOfStories* group = nullptr;
    Story* story = nullptr;
    Line* line = nullptr;
    bool catParts = true;
    int lineNumber = 0;
    // Always returns false, so a caller can either return it to stop or assign it to `clean` and
    // go on. The line number is captured by reference and is therefore the current one.
    auto fail = [&](std::string message) {
        errors.push_back({file, lineNumber, std::move(message)});
        return false;
    };
    bool clean = true;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view raw = text.substr(start, end - start);
        // Advanced before any `continue` below, so skipped lines cannot repeat. At the end of the
        // text it becomes size + 1, which ends the loop; empty text counts as one blank line.
        start = end + 1;
        ++lineNumber;
        const std::string_view trimmed = trimSpaces(raw);
        if (trimmed.empty() || trimmed.front() == '#') continue;

        // Settings are tested before markers, so a dash inside spoken text does not start a new
        // group.
        const auto cat = keyed(raw, "cat"), girl = keyed(raw, "girl");
        const auto spine = keyed(raw, "spine"), delay = keyed(raw, "continue");
        if (cat || girl || spine || delay) {
            if (!line) return fail("a setting before any line");
            if (cat || girl) {
                // `group` and `story` need no check of their own, since `line` is set only beneath
                // both.
                LineStructure spoken{group->storyGroup, story->storyTitle, line->lineTitle,
                                     cat ? Character::Cat : Character::Dod, std::string(cat ? *cat : *girl), nullptr, 0};
                spoken.localizedLineText = std::make_shared<ScriptableText>();
                spoken.localizedLineText->textData = spoken.lineText;
                lineStructures.push_back(std::move(spoken));
            } else if (spine) {
                if (auto v = number<int>(*spine)) line->spineID = *v;
                else clean = fail("spine needs a whole number, not \"" + std::string(*spine) + "\"");
            } else if (auto v = number<float>(*delay)) {
                line->autoContinueBlockDelay = *v;
            } else {
                clean = fail("continue needs a number of seconds, not \"" + std::string(*delay) + "\"");
            }
            continue;
        }

        // Longer markers end in the shorter ones: "——— Hello" also contains "—— " and "— ".
        // Testing from the longest down makes it a line, not a story or a group.
        size_t kind = 0;
        while (kind < kMarkers.size() && raw.find(kMarkers[kind]) == std::string_view::npos) ++kind;
        if (kind == kMarkers.size()) continue;
        const std::string title = name(raw, kMarkers[kind]);
        switch (kind) {
        case 0: // part
            if (!line) return fail("a part before any line");
            (catParts ? line->cat_delovi : line->devojcica_delovi).push_back(title);
            break;
        case 1: // parts header
            // The choice stays in force for later lines and stories until another header changes
            // it.
            catParts = raw.find("cat_delovi") != std::string_view::npos;
            break;
        case 2: // line
            if (!story) return fail("a line before any story of its group");
            story->lines.push_back({title, {}, {}, -1, -1});
            line = &story->lines.back();
            break;
        case 3: // story
            if (!group) return fail("a story before any group");
            group->stories.push_back({title, {}});
            story = &group->stories.back();
            line = nullptr;
            break;
        default: // group
            allStories.push_back({title, {}});
            group = &allStories.back();
            story = nullptr;
            line = nullptr;
            break;
        }
    }
    return clean;
}

// Groups without stories are passed over, so a later group of the same name can still be found.
const StoryScript::ListOfStories* StoryScript::group(std::string_view name) const {
    for (const ListOfStories& g : allStories)
        if (g.storyGroup == name && !g.stories.empty()) return &g;
    return nullptr;
}

// The story is not compared: if two stories of a group share a line title, the one parsed first is
// returned. The same holds for several spoken entries under one line.
const StoryScript::LineStructure* StoryScript::lineStructure(std::string_view groupId, std::string_view lineId) const {
    for (const LineStructure& s : lineStructures)
        if (s.lineId == lineId && s.groupId == groupId) return &s;
    return nullptr;
}

} // namespace game
