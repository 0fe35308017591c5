/*
 * Runs a pack copy as a resumable state machine. Each step() call spends a byte budget, preparing
 * on first use, then opening, filling, checking and committing files in list order; index_ and
 * offset_ remember where to resume. The marker is written after the last commit. Errors go through
 * fail(), which drops the open file and finishes the download, so later steps return at once.
 */
#include "engine/content/PackDownload.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string describe(const std::error_code& ec) { return ec ? ": " + ec.message() : std::string(); }

} // namespace

PackDownload::PackDownload(fs::path source, fs::path destination)
    : PackDownload(std::make_shared<FolderPackSource>(std::move(source)), std::move(destination)) {}

PackDownload::PackDownload(std::shared_ptr<PackSource> source, fs::path destination)
    : source_(std::move(source)), destination_(std::move(destination)) {}

PackDownload::~PackDownload() {
    if (!finished_) abandon();
}

uint64_t PackDownload::folderBytes(const fs::path& folder) {
    std::vector<PackFile> files;
    std::string error;
    if (!FolderPackSource(folder).list(files, error)) return 0;
    return PackSource::totalBytes(files, error).value_or(0);
}

std::optional<uint64_t> PackDownload::installedBytes(const fs::path& destination) {
    std::ifstream in(destination / kMarkerName);
    if (!in) return std::nullopt;
    uint64_t bytes = 0;
    // A marker from an older format, or one that says more than a pack holds.
    if (!(in >> bytes) || bytes > PackSource::kMaxPackBytes) bytes = folderBytes(destination);
    return bytes;
}

bool PackDownload::prepare() {
    // Nothing is open yet, so a failed listing only has to mark the end; list() was handed error_
    // to fill.
    if (!source_->list(files_, error_)) {
        finished_ = true;
        return false;
    }
    std::optional<uint64_t> total = PackSource::totalBytes(files_, error_);
    if (!total) {
        fail(source_->describe() + ": " + error_);
        return false;
    }
    total_ = *total;
    std::error_code ec;
    fs::create_directories(destination_, ec);
    if (ec || !fs::is_directory(destination_, ec)) {
        fail("cannot create " + destination_.string() + describe(ec));
        return false;
    }
    buffer_.reserve(kBufferBytes + 1);
    prepared_ = true;
    return true;
}

bool PackDownload::step(size_t budget) {
    if (finished_) return true;
    // Tested before prepare(), so a download canceled before its first step creates no folder.
    if (canceled_) {
        abandon();
        finished_ = true;
        return true;
    }
    if (!prepared_ && !prepare()) return true;
    // A budget of 0 would skip the loop and never make progress.
    budget = std::max<size_t>(budget, 1);
    while (budget > 0 && index_ < files_.size()) {
        // Relies on the writer no longer being open after a commit; that is how the next file gets
        // its own writer, offset and hash.
        if (!out_.isOpen() && !openCurrent()) return true;
        const PackFile& file = files_[index_];
        if (offset_ < file.size) {
            buffer_.clear();
            if (!source_->read(file, offset_, std::min(budget, kBufferBytes), buffer_, error_, canceled_)) {
                fail(error_);
                return true;
            }
            if (canceled_) {
                abandon();
                finished_ = true;
                return true;
            }
            // No bytes while some are still owed means the source ended early; without this the
            // loop would spin, as neither offset_ nor budget would change.
            if (buffer_.empty()) {
                fail(file.relative.generic_string() + ": shorter than its " + std::to_string(file.size) + " bytes");
                return true;
            }
            // The request is limited by the budget, not by what is left of the file, so a source
            // can return too much: with 10 bytes left, 12 received fails before any of them are
            // written.
            if (buffer_.size() > file.size - offset_) {
                fail(file.relative.generic_string() + ": longer than its " + std::to_string(file.size) + " bytes");
                return true;
            }
            if (!out_.write(buffer_.data(), buffer_.size())) {
                fail(out_.error());
                return true;
            }
            hash_->update(buffer_);
            offset_ += buffer_.size();
            copied_ += buffer_.size();
            // Clamped because both are unsigned; a source returning more than asked would
            // otherwise wrap the budget to a huge value.
            budget -= std::min(budget, buffer_.size());
        }
        // An empty file skips the read and arrives here directly, so it is still created and
        // checked, at no cost to the budget.
        if (offset_ == file.size) {
            if (!finishCurrent()) return true;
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
    const PackFile& f = files_[index_];
    fs::path final = destination_ / f.relative;
    std::error_code ec;
    fs::create_directories(final.parent_path(), ec);
    if (ec) {
        fail("cannot create " + final.parent_path().string() + describe(ec));
        return false;
    }
    if (!out_.open(final)) {
        fail(out_.error());
        return false;
    }
    offset_ = 0;
    hash_ = std::make_unique<Sha256>();
    return true;
}

bool PackDownload::finishCurrent() {
    const PackFile& f = files_[index_];
    // Without a listed checksum only the size is checked. The comparison comes before commit(), so
    // mismatched bytes never reach the final name.
    if (!f.sha256.empty()) {
        const std::string got = hash_->hex();
        if (got != f.sha256) {
            fail(f.relative.generic_string() + ": checksum mismatch (expected " + f.sha256 + ", got " + got + ")");
            return false;
        }
    }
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

// Files committed earlier stay in the destination; only the open one is dropped. The text is taken
// by value, so passing error_ itself works.
void PackDownload::fail(std::string error) {
    abandon();
    error_ = std::move(error);
    finished_ = true;
}

void PackDownload::abandon() { out_.abandon(); }

} // namespace engine
