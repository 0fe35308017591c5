/*
 * Builds a resolver that takes an address through catalogue lookup, type check, file read and JSON
 * parse. Each step runs only if the one before it succeeded, and a failure ends in a log line and
 * an empty result.
 */
#include "engine/animation/CatalogueAnimations.h"
#include "engine/core/JsonText.h"

#include "engine/content/Catalogue.h"
#include "engine/files/FileIO.h"
#include "engine/log/Log.h"

namespace engine {

AnimationSource::Resolver catalogueAnimations(const Catalogue& catalogue) {
    // The lambda captures this pointer by value, so the catalogue isn't copied.
    const Catalogue* source = &catalogue;
    return [source](const std::string& address) -> std::optional<Json> {
        const ContentLocation* entry = source->find(address);
        if (!entry) {
            Log::error("Animation", "'" + address + "' is not in the catalogue");
            return std::nullopt;
        }
        if (entry->type != ContentType::JsonDocument) {
            Log::error("Animation", "'" + address + "' is a " + std::string(contentTypeName(entry->type)) +
                                        ", not a json document");
            return std::nullopt;
        }
        std::string problem;
        std::filesystem::path file = source->resolve(*entry, &problem);
        // An empty path skips the read, so a failure to resolve and a failure to read share the
        // branch below, with problem holding whichever reason was given.
        std::optional<std::string> text = file.empty() ? std::nullopt : readFile(file, &problem);
        if (!text) {
            Log::error("Animation", "'" + address + "': " + (problem.empty() ? "no file" : problem));
            return std::nullopt;
        }
        JsonText::Result<Json> read = JsonText::read(*text, "'" + address + "'", JsonText::kContentDepth);
        if (!read.json) Log::error("Animation", read.error);
        // The move is needed because a member of a local isn't moved implicitly; without it the
        // whole document would be copied.
        return std::move(read.json);
    };
}

} // namespace engine
