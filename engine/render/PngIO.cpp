/*
 * Converts between PNG data and RGBA8 images through libpng's simplified API. Reading from a file
 * or from memory differs only in how the png_image is begun; both then share one finishing step
 * that checks the header before any pixel is decoded. Writing encodes the whole image in memory
 * first, so a failed encode never reaches the target file. Failures come back as an empty optional
 * or false, with a message if the caller passed a string for it.
 */
#include "engine/render/PngIO.h"

#include "engine/files/AtomicFileWriter.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

void setError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// Finishes a read that png_image_begin_read_* started.
std::optional<Image> finishRead(png_image& png, const std::string& what, std::string* error, uint64_t maxPixels) {
    // The result of the begin call is checked here, so callers can ignore its return value.
    if (PNG_IMAGE_FAILED(png)) {
        setError(error, what + ": not a readable PNG image (" + png.message + ")");
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    // The side limit keeps the int casts below exact and caps the pixels at 16384 x 16384 x 4
    // bytes, which is 1 GiB.
    if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
        setError(error, what + ": unsupported PNG size " + std::to_string(png.width) + "x" + std::to_string(png.height));
        png_image_free(&png);
        return std::nullopt;
    }
    // Widened to 64 bits before multiplying. With a budget of 1000000, a 1200x900 header (1080000
    // pixels) is refused before the image is allocated.
    if (uint64_t(png.width) * png.height > maxPixels) {
        setError(error, what + ": PNG size " + std::to_string(png.width) + "x" + std::to_string(png.height) +
                            " is over the budget of " + std::to_string(maxPixels) + " pixels");
        png_image_free(&png);
        return std::nullopt;
    }
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means tightly packed rows, matching Image's layout.
    if (!png_image_finish_read(&png, nullptr, image.data(), 0, nullptr)) {
        setError(error, what + ": broken PNG image (" + png.message + ")");
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

png_image freshImage() {
    png_image png;
    // Zeroing leaves the opaque pointer null, as libpng requires before a begin or write call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    return png;
}

} // namespace

std::optional<Image> PngIO::read(const std::filesystem::path& file, std::string* error, uint64_t maxPixels) {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing; a directory is
    // refused here too.
    if (!std::filesystem::is_regular_file(file, ec)) {
        setError(error, file.string() + ": file not found");
        return std::nullopt;
    }
    png_image png = freshImage();
    png_image_begin_read_from_file(&png, file.c_str());
    return finishRead(png, file.string(), error, maxPixels);
}

std::optional<Image> PngIO::decode(const std::vector<uint8_t>& bytes, std::string* error, uint64_t maxPixels) {
    if (bytes.empty()) {
        setError(error, "PNG data: empty");
        return std::nullopt;
    }
    png_image png = freshImage();
    png_image_begin_read_from_memory(&png, bytes.data(), bytes.size());
    return finishRead(png, "PNG data", error, maxPixels);
}

std::optional<std::vector<uint8_t>> PngIO::encode(const Image& image, std::string* error) {
    if (image.empty()) {
        setError(error, "cannot write an empty image as PNG");
        return std::nullopt;
    }
    png_image png = freshImage();
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_RGBA;
    // One pass into a buffer of the largest size the image can take; only
    // the pages the encoder writes are touched.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[size]);
    if (!buffer) {
        setError(error, "PNG encoding failed: no memory for " + std::to_string(size) + " bytes");
        png_image_free(&png);
        return std::nullopt;
    }
    // On entry size is the buffer's capacity; on success libpng replaces it with the bytes
    // written, so only that much is copied out.
    if (!png_image_write_to_memory(&png, buffer.get(), &size, 0, image.data(), 0, nullptr)) {
        setError(error, std::string("PNG encoding failed: ") + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    std::vector<uint8_t> out(buffer.get(), buffer.get() + size);
    return out;
}

bool PngIO::write(const std::filesystem::path& file, const Image& image, std::string* error) {
    auto bytes = encode(image, error);
    // encode has already filled in the error.
    if (!bytes) return false;
    return AtomicFileWriter::writeFile(
        file, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
}

} // namespace engine
