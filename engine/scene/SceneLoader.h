#pragma once
// Builds scene and template files into the World.
//
// A scene file:     {"name": "Start", "objects": [<object>, ...]}
// A template file:  <object>, or {"root": <object>}
// An object (every key optional):
//   {"id": 12,                    local id, unique in the file
//    "name": "Door", "active": true, "tag": "Untagged",
//    "layer": 0 or "UI",          number 0-31 or layer name (see Layers)
//    "position": [x, y(, z)], "rotation": z-degrees or [x, y, z] Euler degrees,
//    "scale": [x, y(, z)],        local placement; a missing z scale is 1
//    "components": [{"type": "Door", "id": 13, "enabled": true, "fields": {...}}],
//    "children": [<object>, ...]}
// An entry {"include": "ui/Menu.json"} in an object list stands for another
// file's root object; SceneManager and check(file) expand it (SceneIncludes).
// Components are created by registered type name and their fields set
// through the registry ("enabled" applies to behaviours). A reference field
// takes {"ref": 12} (the object or component with that id), {"ref": 12,
// "component": "Door"} (the first Door on object 12), {"path": "Box/Lid"}
// (from the file's roots, optionally with "component"), {"live": [index,
// generation]} (an existing object; written by copies) or null. References
// resolve once the whole file is built, before anything wakes, so they may
// point at objects later in the file.
//
// Bad data never stops a load: each problem is logged as an error line
// naming the file and the object path, listed in the result, and skipped (a
// bad component is left out, a bad field keeps its default, an unresolved
// reference stays null). Objects nest at most kMaxDepth levels deep; the
// children of an object at that depth are left out.

#include "engine/core/FieldCodec.h"
#include "engine/core/World.h"
#include "engine/scene/LoadProblem.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneLoader {
public:
    static constexpr int kMaxDepth = 256; // roots are at depth 1

    struct Options {
        GameObject* parent = nullptr; // null: the objects become roots of `scene`
        int scene = 0;                // 0: the active scene
        bool keepWorld = false;       // root placement in the file is world placement
        std::string rootName;         // when set, replaces the first root's name
    };
    struct Result {
        std::vector<GameObject*> roots; // in file order
        std::vector<LoadProblem> problems;
    };

    // Adds a problem and logs it as an error line.
    static void report(std::vector<LoadProblem>& problems, const std::string& label, std::string path,
                       std::string message);
    // Reads a file as JSON; a missing file or bad JSON is logged, added to
    // problems and gives nullopt.
    static std::optional<Json> readFile(const std::filesystem::path& file, const std::string& label,
                                        std::vector<LoadProblem>& problems);
    // The same for a file's text.
    static std::optional<Json> parseText(std::string_view text, const std::string& label,
                                         std::vector<LoadProblem>& problems);

    // Builds the objects in order inside one WakeBatch: the whole tree wakes
    // together, in file order adjusted by the execution order table, after
    // its references resolve.
    static Result build(World& world, std::span<const Json> objects, const std::string& label,
                        const Options& options);
    // Builds a scene file's objects (see the format above).
    static Result buildScene(World& world, const Json& scene, const std::string& label,
                             const Options& options);
    // The root object of a template file, or null (reported) when there is none.
    static const Json* templateRoot(const Json& file, const std::string& label, std::vector<LoadProblem>& problems);

    // Lists the problems of a scene or template file, includes expanded,
    // without waking anything (it is built under an inactive object in a
    // scratch World).
    static std::vector<LoadProblem> check(const std::filesystem::path& file, std::string label = {});
    // The same for a file's parsed JSON, or its text.
    static std::vector<LoadProblem> checkJson(const Json& file, const std::string& label);
    static std::vector<LoadProblem> checkText(std::string_view text, const std::string& label);
};

} // namespace engine
