#pragma once
// Expands include entries of a scene or template file before it is built.
//
// In any object list ("objects" of a scene, "children" of an object), the
// entry {"include": "ui/Settings.json"} is replaced by the root object of
// that template file (one object, or {"root": <object>}). Paths are relative
// to `baseDir` (the folder of the file being loaded), for nested includes
// too; absolute paths and paths that climb out of `baseDir` are refused.
// The included file's local ids are renumbered, together with its {"ref": n}
// references, so they never clash with the including file's or with other
// includes; references into an included file from outside go by "path".
//
// Problems (a missing or unreadable file, a bad path, an include cycle,
// nesting deeper than kMaxDepth) are reported with the including label and
// the entry is dropped; the rest of the file is kept.

#include "engine/core/FieldCodec.h"
#include "engine/scene/LoadProblem.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class SceneIncludes {
public:
    static constexpr int kMaxDepth = 16;

    // Expands `file` in place; returns the number of includes expanded.
    static int expand(Json& file, const std::filesystem::path& baseDir, const std::string& label,
                      std::vector<LoadProblem>& problems);
    // The folder-relative key of an include name; empty when it is refused.
    static std::string includeKey(const std::string& name);
};

} // namespace engine
