/*
 * Keeps one parsed root object and builds trees from it: both factories let SceneLoader find the
 * root in the JSON, and instantiate hands that object to SceneLoader::build unchanged, so it can
 * be repeated.
 */
#include "engine/scene/Template.h"

#include "engine/scene/SceneLoader.h"

namespace engine {

std::shared_ptr<Template> Template::fromFile(const std::filesystem::path& file, std::string* error) {
    std::string label = file.generic_string();
    std::vector<LoadProblem> problems;
    std::optional<Json> json = SceneLoader::readFile(file, label, problems);
    std::shared_ptr<Template> t;
    if (json) {
        if (const Json* root = SceneLoader::templateRoot(*json, label, problems)) {
            // The root is either the whole document or its "root" member; both belong to json, so
            // the object is moved out, not copied.
            Json own = root == &*json ? std::move(*json) : std::move((*json)["root"]);
            t = std::shared_ptr<Template>(new Template(std::move(own), label));
        }
    }
    // Only the first problem reaches the caller; the fallback text covers a failure that recorded
    // none.
    if (!t && error) *error = problems.empty() ? label + ": cannot be read" : problems.front().text();
    return t;
}

std::shared_ptr<Template> Template::fromJson(Json root, std::string label) {
    std::vector<LoadProblem> problems;
    const Json* r = SceneLoader::templateRoot(root, label, problems);
    if (!r) return nullptr;
    // A nested root still lives inside the parameter, so it is copied out before that is
    // destroyed.
    Json own = r == &root ? std::move(root) : Json(*r);
    return std::shared_ptr<Template>(new Template(std::move(own), std::move(label)));
}

std::string Template::name() const {
    auto it = root_.find("name");
    return it != root_.end() && it->is_string() ? it->get<std::string>() : std::string("GameObject");
}

GameObject* Template::instantiate(World& world, GameObject* parent, bool keepWorld,
                                  std::vector<LoadProblem>* problems) const {
    SceneLoader::Options options;
    options.parent = parent;
    options.keepWorld = keepWorld;
    // A root without a string name becomes "GameObject(Clone)".
    options.rootName = name() + "(Clone)";
    SceneLoader::Result result = SceneLoader::build(world, std::span<const Json>(&root_, 1), label_, options);
    if (problems) problems->insert(problems->end(), result.problems.begin(), result.problems.end());
    return result.roots.empty() ? nullptr : result.roots.front();
}

} // namespace engine
