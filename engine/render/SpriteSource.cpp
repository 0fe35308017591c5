/*
 * Resolves addresses to sprites through an installed resolver and loads PNG textures for catalogue
 * records. Two caches back this, one of sprites by address and one of textures by file. Replacing
 * the resolver drops the sprites, clearCache() drops both, and each raises the revision that tells
 * holders to resolve again.
 */
#include "engine/render/SpriteSource.h"

#include "engine/content/Sprite.h"
#include "engine/log/Log.h"
#include "engine/render/ImageBudget.h"
#include "engine/render/PngIO.h"

#include <map>
#include <unordered_map>

namespace engine {

namespace {

struct State {
    SpriteSource::Resolver resolver;
    std::unordered_map<std::string, std::shared_ptr<const SpriteImage>> byAddress;
    // Weak, so this map alone keeps no texture alive; the sprites in byAddress do hold theirs.
    std::map<std::filesystem::path, std::weak_ptr<const Texture>> textures;
    uint64_t revision = 1;
};

State& state() {
    static State s;
    return s;
}

} // namespace

void SpriteSource::set(Resolver resolver) {
    state().resolver = std::move(resolver);
    // Sprites from the former resolver must go, but textures depend only on their file and stay
    // shared.
    state().byAddress.clear();
    ++state().revision;
}

uint64_t SpriteSource::revision() { return state().revision; }

std::shared_ptr<const SpriteImage> SpriteSource::resolve(const std::string& address) {
    if (address.empty()) return nullptr;
    State& s = state();
    if (auto it = s.byAddress.find(address); it != s.byAddress.end()) return it->second;
    std::shared_ptr<const SpriteImage> sprite;
    if (s.resolver) sprite = s.resolver(address);
    if (!sprite) sprite = SpriteImage::placeholder(address);
    // Placeholders are stored too, so an address the resolver could not supply is not asked for
    // again until the cache is cleared.
    s.byAddress[address] = sprite;
    return sprite;
}

void SpriteSource::clearCache() {
    state().byAddress.clear();
    state().textures.clear();
    ++state().revision;
}

std::shared_ptr<const Texture> SpriteSource::loadTexture(const std::filesystem::path& file) {
    auto& textures = state().textures;
    if (auto it = textures.find(file); it != textures.end()) {
        // An expired entry falls through to a fresh read, and the assignment at the end replaces
        // it.
        if (auto held = it->second.lock()) return held;
    }
    std::string error;
    auto image = PngIO::read(file, &error, ImageBudget::available());
    // Failures are not remembered: the next call for this file tries the read again.
    if (!image) {
        Log::error("Render", "sprite image " + error + "; drawn as a placeholder");
        return nullptr;
    }
    std::shared_ptr<const Texture> texture = ImageBudget::hold(std::move(*image), FilterMode::Bilinear, file.string());
    textures[file] = texture;
    return texture;
}

std::shared_ptr<const SpriteImage> SpriteSource::fromRecord(const Sprite& record) {
    std::shared_ptr<const Texture> texture;
    if (!record.placeholder && !record.image.empty()) texture = loadTexture(record.image);
    // The record's pixelsPerUnit passes unchecked here because worldSize() treats a value of zero
    // or less as 100.
    if (!texture) return SpriteImage::placeholder(record.address, record.width, record.height, record.pixelsPerUnit);
    return SpriteImage::fromTexture(std::move(texture), record.pixelsPerUnit > 0 ? record.pixelsPerUnit : 100,
                                    {0.5f, 0.5f}, record.address);
}

} // namespace engine
