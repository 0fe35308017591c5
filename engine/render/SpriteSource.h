#pragma once
// Where renderers get the sprite for a content address. The game installs a
// resolver (normally backed by the content catalogue); without one, or when
// it gives nothing, an address resolves to a placeholder of 100 x 100 pixels
// at 100 pixels per unit. Results are kept per address until the resolver
// changes or clearCache(); both bump revision(), and renderers resolve their
// addresses again then (after a pack download, say). Main thread only.

#include "engine/render/SpriteImage.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct Sprite;

class SpriteSource {
public:
    using Resolver = std::function<std::shared_ptr<const SpriteImage>(const std::string& address)>;

    // An empty resolver removes the current one.
    static void set(Resolver resolver);
    // Null only for an empty address.
    static std::shared_ptr<const SpriteImage> resolve(const std::string& address);
    static void clearCache();
    static uint64_t revision();

    // A sprite from a catalogue record: its PNG is loaded (textures are shared
    // by file); a record without an image, or whose image cannot be read (one
    // error line) or is over the ImageBudget, gives a placeholder of the
    // record's size.
    static std::shared_ptr<const SpriteImage> fromRecord(const Sprite& record);
    // The texture of a PNG file, shared while held; null (and one error line)
    // when unreadable or over the ImageBudget.
    static std::shared_ptr<const Texture> loadTexture(const std::filesystem::path& file);
};

} // namespace engine
