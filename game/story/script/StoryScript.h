#pragma once
// The tree of girl-and-cat dialogues read from a story script: groups of
// stories of lines, each line with the sprite parts of the cat's and the
// girl's expression, and the spoken lines beside it.
//
// Script format (UTF-8, one entry a line). A line's kind is decided by the
// longest em-dash marker it contains (dashes U+2014 followed by one space):
// 1 dash a group, 2 a story, 3 a line, 4 a parts header ("cat_delovi" in it:
// the parts below are the cat's, otherwise the girl's; before any header they
// are the cat's), 5 a part name. A name is the line without its marker, line
// ends and the characters of `charsToTrim` at both ends. Lines that begin
// with a key are settings of the current line and are read before markers:
// "cat:" or "girl:" and the spoken text, "spine:" the speaking character's
// animation index, "continue:" the seconds after which the line moves on by
// itself. Blank lines, lines starting with "#" and any other line are
// ignored. A story before any group, a line before any story, or a part or
// a setting before any line stops the parse there: what came before stays
// and the error names the file and the line. A bad number is reported and
// the setting left at its default.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ScriptableText;

class StoryScript {
public:
    // Who speaks a line: the cat or the girl.
    enum class Character { Cat = 0, Dod = 1 };

    struct Line {
        std::string lineTitle;
        std::vector<std::string> cat_delovi;
        std::vector<std::string> devojcica_delovi;
        int spineID = -1;
        float autoContinueBlockDelay = -1;
    };
    struct Story {
        std::string storyTitle;
        std::vector<Line> lines;
    };
    struct ListOfStories {
        std::string storyGroup;
        std::vector<Story> stories;
    };
    struct LineStructure {
        std::string groupId, storyId, lineId;
        Character character = Character::Cat;
        std::string lineText;
        std::shared_ptr<ScriptableText> localizedLineText;
        int option = 0;
    };
    struct Error {
        std::string file;
        int line = 0; // 1-based
        std::string message;
        std::string text() const { return file + ":" + std::to_string(line) + ": " + message; }
    };

    static constexpr std::string_view kDefaultCharsToTrim = "* '\n\r";

    std::string charsToTrim{kDefaultCharsToTrim};
    std::vector<ListOfStories> allStories;
    std::vector<LineStructure> lineStructures;
    std::vector<Error> errors;

    // Parses `text` (named `file` in errors) and appends what it holds;
    // false when an error was found.
    bool ParseText(std::string_view text, const std::string& file);

    // The first group of that name with at least one story; null when none.
    const ListOfStories* group(std::string_view name) const;
    // The first line structure of that group and line title; null when none.
    const LineStructure* lineStructure(std::string_view groupId, std::string_view lineId) const;

private:
    std::string name(std::string_view line, std::string_view marker) const;
};

} // namespace game
