#include "engine/render/JpegIO.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

namespace engine {

namespace {

// libjpeg reports a fatal error through error_exit, which must not return:
// it jumps back to the decode with the library's message.
struct ErrorJump {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void jumpOut(j_common_ptr info) {
    auto* error = reinterpret_cast<ErrorJump*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

void keepQuiet(j_common_ptr, int) {}

void fail(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// One decode's state, all of it in memory, so nothing the jump skips over
// lives in a register.
struct Decode {
    jpeg_decompress_struct info{};
    ErrorJump error;
    const std::vector<uint8_t>* bytes = nullptr;
    uint64_t maxPixels = 0;
    Image image;
    std::string message;
    bool ok = false;
};

// The library's calls; a fatal error jumps out of them to run() below.
bool steps(Decode& d) {
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, d.bytes->data(), static_cast<unsigned long>(d.bytes->size()));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK) {
        d.message = "no JPEG header";
        return false;
    }
    if (static_cast<uint64_t>(d.info.image_width) * d.info.image_height > d.maxPixels) {
        d.message = "a JPEG picture of " + std::to_string(d.info.image_width) + " x " + std::to_string(d.info.image_height) +
                    " pixels is over the limit";
        return false;
    }
    d.info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&d.info);
    d.image.reset(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height));
    const std::size_t stride = static_cast<std::size_t>(d.info.output_width) * 4;
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = d.image.data() + stride * d.info.output_scanline;
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    // A picture cut short still decodes (the library fills the rest grey)
    // but warns; one that warned is not taken.
    if (d.error.manager.num_warnings > 0) {
        d.message = "the JPEG picture is damaged or cut short";
        return false;
    }
    return true;
}

bool run(Decode& d) {
    d.info.err = jpeg_std_error(&d.error.manager);
    d.error.manager.error_exit = jumpOut;
    d.error.manager.emit_message = keepQuiet;
    if (setjmp(d.error.jump) == 0) d.ok = steps(d);
    else d.message = d.error.message;
    jpeg_destroy_decompress(&d.info);
    return d.ok;
}

} // namespace

bool JpegIO::isJpeg(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::optional<Image> JpegIO::decode(const std::vector<uint8_t>& bytes, std::string* error, uint64_t maxPixels) {
    if (!isJpeg(bytes)) {
        fail(error, "not a JPEG picture");
        return std::nullopt;
    }
    auto d = std::make_unique<Decode>();
    d->bytes = &bytes;
    d->maxPixels = maxPixels;
    if (!run(*d)) {
        fail(error, d->message.empty() ? "the JPEG picture cannot be decoded" : d->message);
        return std::nullopt;
    }
    return std::move(d->image);
}

} // namespace engine
