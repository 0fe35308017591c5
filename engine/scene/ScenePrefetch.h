#pragma once
// Reads a scene file and every file it includes ahead of the load that asks
// for them, on threads of its own: the start-up parses the main scene while
// the catalogue, the fonts and the loading scene come in.
//
// The trees are parsed quietly and held by path; SceneManager and
// SceneIncludes take a file's tree from here instead of reading it. A file
// that does not parse, or that changed (size or time) since it was read,
// is not handed on, so the load reads it again and reports it as it always
// did. Include names are followed as SceneIncludes does (relative to the
// scene's folder, never outside it); a name it would refuse is not read.

#include "engine/core/FieldCodec.h"

#include <filesystem>
#include <optional>

namespace engine {

class ScenePrefetch {
public:
    static constexpr unsigned kMaxReaders = 4;

    // Starts reading `file` and its includes; forgets what an earlier start
    // read and no load took.
    static void start(const std::filesystem::path& file);
    // The parsed tree of `file`, if a running or finished read holds it
    // unchanged; waits for the read to end. The tree is handed on once.
    static std::optional<Json> take(const std::filesystem::path& file);
    // Waits for a running read and forgets every tree not taken.
    static void clear();
    // How many trees are held, once the read has ended.
    static size_t held();
};

} // namespace engine
