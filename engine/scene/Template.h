#pragma once
// A parsed object tree from a template (or scene) file, ready to be built
// into the World any number of times.

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/LoadProblem.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Template {
public:
    // Parses a file; on failure returns null and sets *error (also logged).
    static std::shared_ptr<Template> fromFile(const std::filesystem::path& file, std::string* error = nullptr);
    // `label` names the source in error messages (usually the file path).
    // Takes the root object or {"root": <object>}; null (logged) otherwise.
    static std::shared_ptr<Template> fromJson(Json root, std::string label);

    // Builds a copy under parent (null: a root of the active scene) with local
    // placement, or keeping the template's placement as world placement when
    // keepWorld. The copy's root is named after the template's root +
    // "(Clone)". Wakes the new tree as one batch. Bad parts are reported with
    // the label and the object path (and added to *problems) and skipped; the
    // rest is built.
    GameObject* instantiate(World& world, GameObject* parent = nullptr, bool keepWorld = false,
                            std::vector<LoadProblem>* problems = nullptr) const;

    const std::string& label() const { return label_; }
    // The root object.
    const Json& json() const { return root_; }
    // The root's name in the file.
    std::string name() const;

private:
    Template(Json root, std::string label) : root_(std::move(root)), label_(std::move(label)) {}
    Json root_;
    std::string label_;
};

} // namespace engine
