/*
 * Builds a resolver that turns a sprite address into an image: it finds the catalogue entry,
 * checks its type, reads the record and hands it to SpriteSource. The first two steps return null
 * when they fail, after logging why.
 */
#include "engine/render/CatalogueSprites.h"

#include "engine/content/AssetReader.h"
#include "engine/content/Catalogue.h"
#include "engine/log/Log.h"

namespace engine {

SpriteSource::Resolver catalogueSprites(const Catalogue& catalogue) {
    const Catalogue* source = &catalogue;
    return [source](const std::string& address) -> std::shared_ptr<const SpriteImage> {
        const ContentLocation* entry = source->find(address);
        if (!entry) {
            Log::warning("Render", "sprite '" + address + "' is not in the catalogue; drawn as a placeholder");
            return nullptr;
        }
        if (entry->type != ContentType::Sprite) {
            Log::error("Render", "'" + address + "' is a " + std::string(contentTypeName(entry->type)) +
                                     ", not a sprite; drawn as a placeholder");
            return nullptr;
        }
        std::string problem;
        const Sprite record = AssetReader::readSprite(*entry, source->resolve(*entry), &problem);
        // A problem does not end the work here: the record that came back is still turned into an
        // image.
        if (!problem.empty()) Log::error("Render", "sprite '" + address + "': " + problem);
        return SpriteSource::fromRecord(record);
    };
}

} // namespace engine
