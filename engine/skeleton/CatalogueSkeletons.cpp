/*
 * Turns content addresses into skeleton file paths through a catalogue that the returned resolver
 * holds by reference.
 */
#include "engine/skeleton/CatalogueSkeletons.h"

#include "engine/content/Catalogue.h"

namespace engine {

SkeletonSource::Resolver catalogueSkeletons(const Catalogue& catalogue) {
    return [&catalogue](const std::string& address, std::string* error) -> std::optional<std::filesystem::path> {
        const ContentLocation* entry = catalogue.find(address);
        if (!entry) {
            if (error) *error = "not in the catalogue";
            return std::nullopt;
        }
        std::filesystem::path path = catalogue.resolve(*entry, error);
        if (path.empty()) {
            // A reason that resolve() already wrote is kept; this text fills in when the path came
            // back empty without one.
            if (error && error->empty()) *error = "the entry names no file";
            return std::nullopt;
        }
        return path;
    };
}

} // namespace engine
