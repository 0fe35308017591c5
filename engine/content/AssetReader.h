#pragma once
// Reads one piece of content from its file, synchronously, by type. Used by
// the catalogue's loads and by the content check. Safe on any thread, except
// readTemplate, which runs the scene loader and belongs on the main thread.

#include "engine/content/AudioClip.h"
#include "engine/content/ContentLocation.h"
#include "engine/content/Sprite.h"
#include "engine/core/FieldCodec.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Template;

class AssetReader {
public:
    // These return false and set `error` ("file not found: ...", "...: bad
    // JSON: ...") when the file is missing or bad.
    static bool readText(const std::filesystem::path& file, std::string& out, std::string& error);
    static bool readJson(const std::filesystem::path& file, Json& out, std::string& error);
    static bool checkFont(const std::filesystem::path& file, std::string& error);
    static std::shared_ptr<Template> readTemplate(const std::filesystem::path& file, std::string& error);

    // Never fail. `file` may be empty (the entry names none). A missing image
    // gives a placeholder of the stated size; an image that is not a PNG also
    // does, with *problem set. A missing audio file gives a silent clip.
    static Sprite readSprite(const ContentLocation& entry, const std::filesystem::path& file,
                             std::string* problem = nullptr);
    static AudioClip readAudioClip(const ContentLocation& entry, const std::filesystem::path& file);
};

} // namespace engine
