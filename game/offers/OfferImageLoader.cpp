/*
 * Loads an offer picture from one of three sources: a file in the content folder, an earlier
 * download on disk, or the network. File reading and writing run on a worker, while the load
 * routine waits frame by frame. A shared Result carries the outcome: done is set at each end of
 * the routine, and image stays empty on failure, so a caller waits for done and then checks image.
 * A fresh download is cached only after it decoded.
 */
#include "game/offers/OfferImageLoader.h"
#include "game/offers/ImageFetch.h"

#include "engine/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/WorkerPool.h"
#include "engine/files/AtomicFileWriter.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/JpegIO.h"
#include "engine/render/PngIO.h"
#include "engine/util/Utf.h"
#include "platform/docstore/PlayerTextRules.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <system_error>

namespace game {

// Handed between the routine and a worker: path is filled in before the work is queued, data and
// error belong to the worker until done is true.
struct OfferImageLoader::FileRead {
    std::filesystem::path path;
    std::vector<uint8_t> data;
    std::string error;
    std::atomic<bool> done{false};
};

OfferImageLoader::OfferImageLoader() = default;
OfferImageLoader::~OfferImageLoader() = default;

// Two running hashes over the UTF-16 units, even positions in a and odd ones in b, joined at the
// end with 32-bit wraparound. For "a" the first becomes (5381 * 33) ^ 97 = 177604, the second
// stays 5381, and the result is 162CB7BD in hex. The value names the cached files, so any change
// to it orphans the pictures already on disk.
uint32_t OfferImageLoader::LinkHash(std::string_view link) {
    const std::u16string units = engine::utf8ToUtf16(link);
    uint32_t a = 5381, b = 5381;
    for (size_t k = 0; k < units.size(); k += 2) {
        if (units[k] == 0) break;
        a = (a * 33u) ^ units[k];
        if (k + 1 >= units.size() || units[k + 1] == 0) break;
        b = (b * 33u) ^ units[k + 1];
    }
    return a + b * 1566083941u;
}

std::string OfferImageLoader::HashText(uint32_t hash) {
    // Eight hex digits at most plus the terminator. There is no zero padding: 0x1A gives "1A".
    char text[9];
    std::snprintf(text, sizeof text, "%X", hash);
    return text;
}

bool OfferImageLoader::IsFetchableLink(std::string_view link) { return link.rfind("https://", 0) == 0 && link.size() > 8; }

bool OfferImageLoader::MayFetch(std::string_view link) const {
    if (!IsFetchableLink(link)) return false;
    // Without a host list any https link passes; with one, the link must also satisfy it.
    return !allowedHosts || platform::PlayerTextRules::avatarLink(link, *allowedHosts);
}

std::filesystem::path OfferImageLoader::folder() const {
    std::filesystem::path data = dataDir;
    // An explicit dataDir wins over the engine's. With neither, the result is a path relative to
    // the working directory.
    if (data.empty())
        if (engine::Engine* e = engine::Engine::current()) data = e->options().dataDir;
    return data / folderName;
}

// The name ends in .png even for a JPEG, which does no harm because Decode goes by the bytes and
// not by the name.
std::filesystem::path OfferImageLoader::GetCachedImagePath(const std::string& link) const {
    return folder() / (filePrefix + HashText(LinkHash(link)) + ".png");
}

std::filesystem::path OfferImageLoader::content() const {
    if (!contentDir.empty()) return contentDir;
    if (engine::Engine* e = engine::Engine::current()) return e->options().contentDir;
    return {};
}

std::optional<std::filesystem::path> OfferImageLoader::ContentPicture(std::string_view link) {
    const std::string_view scheme = kContentScheme;
    if (link.substr(0, scheme.size()) != scheme) return std::nullopt;
    const std::string_view rest = link.substr(scheme.size());
    // Backslashes and colons are refused because Windows gives them meaning in paths, as
    // separators and drive marks.
    if (rest.empty() || rest.front() == '/' || rest.find('\\') != std::string_view::npos || rest.find(':') != std::string_view::npos)
        return std::nullopt;
    std::filesystem::path path;
    size_t begin = 0;
    // The <= matters for a trailing slash: for "a/" the second round starts at 2, equal to the
    // size, finds an empty segment and refuses the link. For "a/b.png" the rounds start at 0 and
    // 2, and the next start of 8 ends the loop.
    while (begin <= rest.size()) {
        const size_t end = std::min(rest.find('/', begin), rest.size());
        const std::string_view segment = rest.substr(begin, end - begin);
        if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
        path /= std::string(segment);
        begin = end + 1;
    }
    return path;
}

// An empty path means the content link was refused, and callers must test for it.
std::filesystem::path OfferImageLoader::LocalPath(const std::string& link) const {
    if (link.rfind(kContentScheme, 0) == 0) {
        const std::optional<std::filesystem::path> relative = ContentPicture(link);
        return relative ? content() / *relative : std::filesystem::path();
    }
    return GetCachedImagePath(link);
}

std::string OfferImageLoader::FormatOf(const std::vector<uint8_t>& bytes) {
    auto starts = [&bytes](std::initializer_list<int> magic, std::size_t at = 0) {
        // The length check comes first, so short or empty input matches nothing and ends as
        // "unknown".
        if (bytes.size() < at + magic.size()) return false;
        std::size_t i = at;
        for (int b : magic)
            if (bytes[i++] != static_cast<uint8_t>(b)) return false;
        return true;
    };
    if (starts({0x89, 'P', 'N', 'G'})) return "PNG";
    if (starts({0xFF, 0xD8, 0xFF})) return "JPEG";
    if (starts({'G', 'I', 'F', '8'})) return "GIF";
    // RIFF is a container shared with other formats, so the tag at byte 8 is needed as well.
    if (starts({'R', 'I', 'F', 'F'}) && starts({'W', 'E', 'B', 'P'}, 8)) return "WebP";
    return "unknown";
}

std::optional<engine::Image> OfferImageLoader::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
    const std::string format = FormatOf(bytes);
    if (format == "JPEG") return engine::JpegIO::decode(bytes, error, kMaxPixels);
    // Unrecognised bytes still go to the PNG decoder, which then supplies the error text.
    if (format != "PNG" && format != "unknown") {
        if (error) *error = "a " + format + " picture; only PNG and JPEG pictures are decoded";
        return std::nullopt;
    }
    return engine::PngIO::decode(bytes, error, kMaxPixels);
}

void OfferImageLoader::onWorker(std::function<void()> work) { ImageFetch::onWorker(std::move(work)); }

void OfferImageLoader::fetch(engine::HttpRequest request, std::function<void(const engine::HttpResult&)> done) {
    ImageFetch::send(fetcher, http_, std::move(request), std::move(done));
}

void OfferImageLoader::cache(std::vector<uint8_t> bytes, std::filesystem::path path) {
    // Counted before the work is queued, so the number already includes jobs that have not
    // started; the worker lowers it as its last step.
    ++*fileWork_;
    onWorker([work = fileWork_, bytes = std::move(bytes), path = std::move(path), tag = logTag] {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        std::string error = ec ? ec.message() : std::string();
        // Skipped when the folder could not be created. A failure is only logged, since the caller
        // already has its picture.
        if (!ec) engine::AtomicFileWriter::writeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
        if (!error.empty()) engine::Log::warning(tag, "Failed to cache image: " + error);
        --*work;
    });
}

// The worker and this routine each hold the shared record, so it lives until both are finished
// with it.
engine::Routine OfferImageLoader::readFile(std::shared_ptr<FileRead> read) {
    ++*fileWork_;
    onWorker([read, work = fileWork_] {
        std::ifstream in(read->path, std::ios::binary);
        if (in) read->data.assign(std::istreambuf_iterator<char>(in), {});
        if (!in && !in.eof()) read->error = "cannot read " + read->path.string();
        // This release store pairs with the acquire load in the wait below; together they make
        // data and error visible to the routine once done reads true.
        read->done.store(true, std::memory_order_release);
        --*work;
    });
    while (!read->done.load(std::memory_order_acquire)) co_await engine::NextFrame{};
}

engine::Routine OfferImageLoader::LoadImageFromURL(std::string link, std::shared_ptr<Result> out) {
    // Content pictures are handled completely in this branch: they are not copied to the cache and
    // never reach the network.
    if (link.rfind(kContentScheme, 0) == 0) {
        const std::filesystem::path file = LocalPath(link);
        if (file.empty()) {
            engine::Log::warning(logTag, "content picture refused (a plain path inside the content folder only): " + link.substr(0, 256));
            out->done = true;
            co_return;
        }
        auto read = std::make_shared<FileRead>();
        read->path = file;
        co_await readFile(read);
        std::string error = read->error.empty() && read->data.empty() ? "no file " + file.string() : read->error;
        if (!read->data.empty()) {
            if (auto image = Decode(read->data, &error)) out->image = engine::Texture::make(std::move(*image));
        }
        if (!out->image) engine::Log::warning(logTag, "content picture not loaded: " + link.substr(0, 256) + " (" + error + ")");
        out->done = true;
        co_return;
    }
    const std::filesystem::path path = GetCachedImagePath(link);
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        auto read = std::make_shared<FileRead>();
        read->path = path;
        co_await readFile(read);
        if (!read->error.empty()) engine::Log::warning(logTag, "Failed to read cached image: " + read->error);
        // A missing, empty or undecodable cached copy is no final failure; the routine goes on to
        // the download.
        if (!read->data.empty()) {
            std::string error;
            if (auto image = Decode(read->data, &error)) {
                out->image = engine::Texture::make(std::move(*image));
                out->done = true;
                co_return;
            }
            engine::Log::warning(logTag, "Failed to load cached image, will download again (" + error + ")");
            // Remove the bad copy so that it is not read and rejected again if the download fails
            // too.
            std::filesystem::remove(path, ec);
        }
    }
    if (!MayFetch(link)) {
        engine::Log::warning(logTag, std::string("image link refused (") + (allowedHosts ? "https on an allowed host" : "https") +
                                       " only): " + link.substr(0, 256));
        out->done = true;
        co_return;
    }
    engine::HttpRequest request;
    request.url = link;
    request.content = engine::HttpContent::Bytes;
    request.httpsOnly = true;
    request.maxBodyBytes = kMaxImageBytes;
    // The host list was checked against this link only, and a redirect could lead to a host
    // outside it.
    if (allowedHosts) request.maxRedirects = 0;
    // The answer is shared with the callback, so the callback has a valid place to write whenever
    // it runs.
    auto answer = std::make_shared<std::optional<engine::HttpResult>>();
    fetch(std::move(request), [answer](const engine::HttpResult& r) { *answer = r; });
    while (!answer->has_value()) co_await engine::NextFrame{};
    engine::HttpResult result = std::move(**answer);
    std::string error = result.error;
    if (result.succeeded()) {
        if (auto image = Decode(result.body, &error)) {
            out->image = engine::Texture::make(std::move(*image));
            // The body is moved away only after decoding, as nothing here needs it any more. It is
            // stored as downloaded, not re-encoded.
            cache(std::move(result.body), path);
            out->done = true;
            co_return;
        }
    }
    // Covers both a failed request and a body that did not decode; error holds whichever reason
    // applies.
    engine::Log::warning(logTag, "image download failed: " + link + (error.empty() ? "" : " (" + error + ")"));
    out->done = true;
}

} // namespace game
