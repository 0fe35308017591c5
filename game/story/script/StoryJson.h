#pragma once
// The story script of the player's language as the dialogues read it. It
// reads `textAsset` + language (a text entry of the content catalogue, e.g.
// "Story/German") when it wakes and again whenever a language is applied.
// A script that is missing or holds an error is logged (file and line) and
// the one of `fallbackLanguage` is read instead; when that one is bad too,
// what it held before its error is kept. Main thread only.

#include "game/story/StoryStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/story/script/StoryScript.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

class StoryJson : public engine::Behaviour {
public:
    static inline engine::Handle<StoryJson>& instance = storyStatics.storyJson;

    std::string textAsset = "Story/";
    std::string fallbackLanguage = "English";
    std::string charsToTrim{StoryScript::kDefaultCharsToTrim};
    StoryScript script;
    std::string loadedLanguage; // the language whose script is in use

    void awake() override;
    void onDestroy() override;

    // Replaces the script by the one of that language (or the fallback).
    void Load(const std::string& language);
    // Parses a script text and appends what it holds (errors are logged).
    bool ParseText(std::string_view text, const std::string& file);
    // Links every spoken line without a text to the text system's text of
    // the same wording, when one exists.
    void GenerateLocalizedLines();

    // The text of a content entry; nullopt with `error` set when it cannot
    // be read. Reads the content catalogue unless a test replaces it.
    using FileReader = std::function<std::optional<std::string>(const std::string& address, std::string& error)>;
    FileReader readFile;

private:
    bool tryLoad(const std::string& language);
    void languageApplied(const std::string& language) { Load(language); }
    bool listening_ = false;
};

} // namespace game
