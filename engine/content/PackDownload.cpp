#include "engine/content/PackDownload.h"

#include <algorithm>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr size_t kBufferBytes = 64 * 1024;

std::string describe(const std::error_code& ec) { return ec ? ": " + ec.message() : std::string(); }

} // namespace

PackDownload::PackDownload(fs::path source, fs::path destination)
    : source_(std::move(source)), destination_(std::move(destination)) {}

PackDownload::~PackDownload() {
    if (!finished_) abandon();
}

bool PackDownload::listFiles(const fs::path& folder, std::vector<File>& out, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = "pack source not found: " + folder.string();
        return false;
    }
    out.clear();
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        uint64_t size = it->file_size(fileEc);
        if (fileEc) {
            error = "cannot read " + it->path().string() + describe(fileEc);
            return false;
        }
        out.push_back({fs::relative(it->path(), folder), size});
    }
    if (ec) {
        error = "cannot list " + folder.string() + describe(ec);
        return false;
    }
    std::sort(out.begin(), out.end(), [](const File& a, const File& b) { return a.relative < b.relative; });
    return true;
}

uint64_t PackDownload::folderBytes(const fs::path& folder) {
    std::vector<File> files;
    std::string error;
    uint64_t total = 0;
    if (listFiles(folder, files, error))
        for (const File& f : files) total += f.size;
    return total;
}

std::optional<uint64_t> PackDownload::installedBytes(const fs::path& destination) {
    std::ifstream in(destination / kMarkerName);
    if (!in) return std::nullopt;
    uint64_t bytes = 0;
    if (!(in >> bytes)) bytes = folderBytes(destination); // a marker from an older format
    return bytes;
}

bool PackDownload::prepare() {
    if (!listFiles(source_, files_, error_)) {
        finished_ = true;
        return false;
    }
    uint64_t total = 0;
    for (const File& f : files_) total += f.size;
    total_ = total;
    std::error_code ec;
    fs::create_directories(destination_, ec);
    if (ec || !fs::is_directory(destination_, ec)) {
        fail("cannot create " + destination_.string() + describe(ec));
        return false;
    }
    prepared_ = true;
    return true;
}

bool PackDownload::step(size_t budget) {
    if (finished_) return true;
    if (canceled_) {
        abandon();
        finished_ = true;
        return true;
    }
    if (!prepared_ && !prepare()) return true;
    budget = std::max<size_t>(budget, 1);
    std::vector<char> buffer(std::min(budget, kBufferBytes));
    while (budget > 0 && index_ < files_.size()) {
        if (!out_.isOpen() && !openCurrent()) return true;
        size_t want = std::min(budget, buffer.size());
        in_.read(buffer.data(), static_cast<std::streamsize>(want));
        size_t got = static_cast<size_t>(in_.gcount());
        if (in_.bad()) {
            fail("cannot read " + (source_ / files_[index_].relative).string());
            return true;
        }
        if (got > 0) {
            if (!out_.write(buffer.data(), got)) {
                fail(out_.error());
                return true;
            }
            copied_ += got;
            budget -= got;
        }
        if (got < want || in_.peek() == std::char_traits<char>::eof()) {
            if (!closeCurrent()) return true;
            ++index_;
        }
    }
    if (index_ == files_.size()) {
        if (!writeMarker()) return true;
        finished_ = true;
    }
    return finished_;
}

bool PackDownload::openCurrent() {
    const File& f = files_[index_];
    fs::path final = destination_ / f.relative;
    std::error_code ec;
    fs::create_directories(final.parent_path(), ec);
    if (ec) {
        fail("cannot create " + final.parent_path().string() + describe(ec));
        return false;
    }
    in_.close();
    in_.clear();
    in_.open(source_ / f.relative, std::ios::binary);
    if (!in_) {
        fail("cannot read " + (source_ / f.relative).string());
        return false;
    }
    if (!out_.open(final)) {
        fail(out_.error());
        return false;
    }
    return true;
}

bool PackDownload::closeCurrent() {
    in_.close();
    if (!out_.commit()) {
        fail(out_.error());
        return false;
    }
    return true;
}

bool PackDownload::writeMarker() {
    std::string error;
    if (!AtomicFileWriter::writeFile(destination_ / kMarkerName, std::to_string(total_.load()) + "\n", &error)) {
        fail(error);
        return false;
    }
    return true;
}

void PackDownload::fail(std::string error) {
    abandon();
    error_ = std::move(error);
    finished_ = true;
}

void PackDownload::abandon() {
    in_.close();
    out_.abandon();
}

} // namespace engine
