#pragma once
// An asset pack on an http(s) server: <url>/pack-index.json names the files
// with their sizes and digests (PackSource::parseIndex checks it), and each
// file is fetched from <url>/<path> on the calling worker, one range of the
// reader's budget at a time, so a download's progress follows the bytes
// received and no more than one range (and one byte) is held in memory,
// whatever the server announces or sends. A part must be the range asked
// for (its Content-Range, its length) of a file of the indexed size; a
// server that ignores ranges serves only files that fit in one. A server
// without an index serves no pack.

#include "engine/content/PackSource.h"

#include <memory>
#include <string>

namespace engine {

class HttpPackSource : public PackSource {
public:
    explicit HttpPackSource(std::string url) : url_(std::move(url)) {}
    // For PackManager::setServer; sets libcurl up first (main thread).
    static std::shared_ptr<PackSource> make(const std::string& url);
    std::string describe() const override { return url_; }
    bool list(std::vector<PackFile>& out, std::string& error) override;
    bool read(const PackFile& file, uint64_t offset, size_t budget, std::string& out, std::string& error,
              const std::atomic<bool>& canceled) override;

private:
    std::string url_;
};

} // namespace engine
