/*
 * Tracks the declared asset packs from disk scan to finished copy and runs each download as a
 * chain of worker steps. download() makes a job, submitStep() runs one chunk of it on a worker and
 * posts the result to the main thread, and stepDone() there updates the pack and submits the next
 * step. A pack holds a job exactly while it is Pending or Downloading, and comparing that pointer
 * is how late results of a canceled job are recognised. Posted work checks alive_ before it
 * touches the manager.
 */
#include "engine/content/PackManager.h"

#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "AssetPack";

// Delivers on the main thread in a later frame; fails at once without a loop.
void finishLater(const AsyncOperation<>& op, std::string error) {
    FrameLoop* loop = FrameLoop::current();
    if (!loop) {
        if (error.empty()) op.succeed({});
        else op.fail(std::move(error));
        return;
    }
    // The operation is captured by value, so a finish posted by the destructor does not need the
    // manager to exist when it runs.
    loop->mainThread().post([op, error = std::move(error)] {
        if (error.empty()) op.succeed({});
        else op.fail(error);
    });
}

} // namespace

PackManager::PackManager(PackFolders folders) : folders_(std::move(folders)) {}

// alive_ is destroyed after this body, so step results still in the queue find their weak pointer
// expired and leave the manager alone.
PackManager::~PackManager() { stopAll(); }

fs::path PackManager::sourceFolder(const AssetPackInfo& pack, const PackFolders& folders) {
    if (folders.packSource.empty()) return folders.contentDir / pack.files;
    return folders.packSource / fs::path(pack.files).filename();
}

std::shared_ptr<PackSource> PackManager::sourceFor(const AssetPackInfo& pack) const {
    if (!folders_.packServer.empty() && folders_.remote) {
        // Trailing slashes go first: a server of "host//" and files of "packs/a" give "host/a"
        // rather than "host///a".
        std::string base = folders_.packServer;
        while (!base.empty() && base.back() == '/') base.pop_back();
        return folders_.remote(base + "/" + fs::path(pack.files).filename().string());
    }
    // Also reached when a server address is set but there is no function to make its source.
    return std::make_shared<FolderPackSource>(sourceFolder(pack));
}

fs::path PackManager::installFolder(const AssetPackInfo& pack, const PackFolders& folders) {
    if (pack.delivery == PackDelivery::InstallTime) return folders.contentDir / pack.files;
    return folders.dataDir / "packs" / pack.name;
}

// Gives one entry per pack in the order of `packs`, because reset() pairs the two lists by index.
std::vector<PackManager::Scan> PackManager::scan(const std::vector<AssetPackInfo>& packs, const PackFolders& folders) {
    std::vector<Scan> out;
    for (const AssetPackInfo& p : packs) {
        Scan s;
        if (p.delivery == PackDelivery::InstallTime) {
            s.state = PackState::Completed;
            s.totalBytes = s.downloadedBytes = PackDownload::folderBytes(installFolder(p, folders));
        } else if (std::optional<uint64_t> bytes =
                       folders.dataDir.empty() ? std::nullopt : PackDownload::installedBytes(installFolder(p, folders))) {
            s.state = PackState::Completed;
            s.totalBytes = s.downloadedBytes = *bytes;
        } else if (folders.packServer.empty()) {
            // With a pack server the total stays 0, which querySizes() takes to mean not known
            // yet.
            s.totalBytes = PackDownload::folderBytes(sourceFolder(p, folders));
        }
        out.push_back(s);
    }
    return out;
}

void PackManager::querySizes(const std::vector<std::string>& names, std::function<void()> done) {
    std::vector<std::pair<std::string, std::shared_ptr<PackSource>>> asks;
    for (const std::string& name : names) {
        const Pack* p = find(name);
        // Only a total of 0 is asked about, so a pack whose files really add up to 0 bytes is
        // asked about again on each call.
        if (p && p->state != PackState::Completed && !p->job && p->total == 0)
            if (std::shared_ptr<PackSource> source = sourceFor(p->info)) asks.emplace_back(name, std::move(source));
    }
    FrameLoop* loop = FrameLoop::current();
    if (asks.empty() || !loop) {
        if (done) done();
        return;
    }
    MainThreadQueue* queue = &loop->mainThread();
    std::weak_ptr<int> alive = alive_;
    // The worker passes `this` along but must not use it: the manager may be destroyed on the main
    // thread while the indexes are read, so only the posted function, after its check of alive_,
    // may touch members.
    loop->workers().submit([this, queue, alive, asks = std::move(asks), done = std::move(done)] {
        std::vector<std::pair<std::string, uint64_t>> sizes;
        for (const auto& [name, source] : asks) {
            std::vector<PackFile> files;
            std::string error;
            if (!source->list(files, error)) {
                Log::warning(kTag, name + ": its size is not known: " + error);
                continue;
            }
            std::optional<uint64_t> total = PackSource::totalBytes(files, error);
            if (!total) {
                Log::warning(kTag, name + ": its size is not known: " + source->describe() + ": " + error);
                continue;
            }
            sizes.emplace_back(name, *total);
        }
        queue->post([this, alive, sizes = std::move(sizes), done] {
            // The pack is looked up and its conditions tested again, since a download, a reset or
            // another query may have changed it while the index was being read.
            if (alive.lock())
                for (const auto& [name, total] : sizes)
                    if (Pack* p = find(name); p && !p->job && p->state != PackState::Completed && p->total == 0) p->total = total;
            // Outside the check of alive_, so `done` runs even when the manager is gone and must
            // not count on it.
            if (done) done();
        });
    });
}

void PackManager::reset(std::vector<AssetPackInfo> packs, const std::vector<Scan>& scans) {
    // Has to come before the list is cleared, because the operations to be ended are held in it.
    stopAll();
    packs_.clear();
    for (size_t i = 0; i < packs.size(); ++i) {
        Pack p;
        p.info = std::move(packs[i]);
        // Packs beyond the end of `scans` keep the defaults: NotInstalled with 0 bytes.
        if (i < scans.size()) {
            p.state = scans[i].state;
            p.total = scans[i].totalBytes;
            p.downloaded = scans[i].downloadedBytes;
        }
        packs_.push_back(std::move(p));
    }
}

void PackManager::stopAll() {
    for (Pack& p : packs_) {
        if (!p.job) continue;
        p.job->cancel();
        // A step may still be running on a worker, and its captured pointer keeps the job alive
        // until that step has reported back.
        p.job.reset();
        p.state = PackState::Canceled;
        finishLater(p.op, "download canceled: " + p.info.name);
    }
}

// The pointer leads into packs_, so it holds only until reset() replaces the list.
PackManager::Pack* PackManager::find(std::string_view name) {
    for (Pack& p : packs_)
        if (p.info.name == name) return &p;
    return nullptr;
}

const PackManager::Pack* PackManager::find(std::string_view name) const {
    for (const Pack& p : packs_)
        if (p.info.name == name) return &p;
    return nullptr;
}

std::vector<std::string> PackManager::names() const {
    std::vector<std::string> out;
    for (const Pack& p : packs_) out.push_back(p.info.name);
    return out;
}

const AssetPackInfo* PackManager::info(std::string_view name) const {
    const Pack* p = find(name);
    return p ? &p->info : nullptr;
}

PackState PackManager::state(std::string_view name) const {
    const Pack* p = find(name);
    return p ? p->state : PackState::NotInstalled;
}

// A running download's counts are read from its job, so they follow the
// bytes as they arrive, not only at the ends of its steps.
uint64_t PackManager::totalBytes(std::string_view name) const {
    const Pack* p = find(name);
    if (!p) return 0;
    // While the job still reports 0, the size learned from the scan or from querySizes() is given
    // instead.
    if (p->job && p->job->totalBytes() > 0) return p->job->totalBytes();
    return p->total;
}

uint64_t PackManager::downloadedBytes(std::string_view name) const {
    const Pack* p = find(name);
    if (!p) return 0;
    // The larger of the two, so the count never reads lower than the last result that stepDone()
    // stored.
    if (p->job) return std::max(p->downloaded, p->job->copiedBytes());
    return p->downloaded;
}

std::string PackManager::error(std::string_view name) const {
    const Pack* p = find(name);
    return p ? p->error : std::string();
}

fs::path PackManager::contentFolder(std::string_view name, std::string* error) const {
    const Pack* p = find(name);
    if (!p) {
        if (error) *error = "unknown pack: " + std::string(name);
        return {};
    }
    if (p->state != PackState::Completed) {
        if (error) *error = "pack not downloaded: " + p->info.name;
        return {};
    }
    return installFolder(p->info);
}

AsyncOperation<> PackManager::download(const std::string& name) {
    Pack* p = find(name);
    if (!p) {
        auto op = AsyncOperation<>::create();
        Log::error(kTag, "download: unknown pack " + name);
        finishLater(op, "unknown pack: " + name);
        return op;
    }
    // A second call during a download joins the first: both callers hold the same operation.
    if (p->state == PackState::Pending || p->state == PackState::Downloading) return p->op;
    // Each new attempt gets its own operation, since the previous one may already have ended in
    // success or failure.
    p->op = AsyncOperation<>::create();
    if (p->state == PackState::Completed) {
        // An empty error text is how finishLater() is told to succeed.
        finishLater(p->op, {});
        return p->op;
    }
    FrameLoop* loop = FrameLoop::current();
    std::string problem;
    if (!loop) problem = "no frame loop to download on";
    else if (folders_.dataDir.empty()) problem = "no data folder to download into";
    if (!problem.empty()) {
        p->state = PackState::Failed;
        p->error = problem;
        Log::error(kTag, name + ": " + problem);
        finishLater(p->op, problem);
        return p->op;
    }
    p->state = PackState::Pending;
    p->error.clear();
    // p->total is left as it is, so a size that is already known still shows while the download
    // waits for its first step.
    p->downloaded = 0;
    p->job = std::make_shared<PackDownload>(sourceFor(p->info), installFolder(p->info));
    submitStep(*loop, name, p->job);
    return p->op;
}

// Only one step of a job is in flight at a time, because the next is submitted from stepDone()
// after the last has reported. The job itself therefore needs no two workers at once.
void PackManager::submitStep(FrameLoop& loop, const std::string& name, std::shared_ptr<PackDownload> job) {
    MainThreadQueue* queue = &loop.mainThread();
    std::weak_ptr<int> alive = alive_;
    // Copied here on the main thread, so setChunkBytes() takes effect from the next step and the
    // worker never reads the member.
    size_t chunk = chunkBytes_;
    loop.workers().submit([this, queue, alive, chunk, name, job] {
        // The counts are copied right after the step, so stepDone() works from one consistent set
        // of values.
        StepResult r;
        r.finished = job->step(chunk);
        r.copied = job->copiedBytes();
        r.total = job->totalBytes();
        r.error = job->error();
        queue->post([this, alive, name, job, r] {
            if (alive.lock()) stepDone(name, job, r);
        });
    });
}

void PackManager::stepDone(const std::string& name, const std::shared_ptr<PackDownload>& job, const StepResult& r) {
    Pack* p = find(name);
    // The name alone is not enough: after a cancel and a new download the same pack holds another
    // job, and the old job's result must not count for it. abandon() waits until this point
    // because the last step is over and no worker is using the job any more.
    if (!p || p->job != job) {
        job->abandon(); // canceled meanwhile: its steps are over, drop the half-written file
        return;
    }
    p->total = r.total;
    p->downloaded = r.copied;
    if (!r.finished) {
        p->state = PackState::Downloading;
        // With 1 MiB copied of 4 MiB this gives 0.25. A total of 0 gives 0 instead of a division
        // by zero.
        p->op.setProgress(r.total > 0 ? static_cast<float>(static_cast<double>(r.copied) / static_cast<double>(r.total)) : 0.0f);
        if (FrameLoop* loop = FrameLoop::current()) {
            submitStep(*loop, name, job);
            return;
        }
        p->job->cancel();
        p->job.reset();
        p->state = PackState::Failed;
        p->error = "no frame loop to download on";
        p->op.fail(p->error);
        return;
    }
    // Dropped before the outcome is looked at, so cancel() and downloading() stop counting this
    // pack whether it failed or succeeded.
    p->job.reset();
    if (!r.error.empty()) {
        p->state = PackState::Failed;
        p->error = r.error;
        Log::error(kTag, name + ": download failed: " + r.error);
        p->op.fail(r.error);
        return;
    }
    p->state = PackState::Completed;
    p->downloaded = p->total;
    Log::info(kTag, name + ": downloaded (" + std::to_string(p->total) + " bytes)");
    // Comes last, so that whoever reacts to the operation already finds the pack Completed with
    // its full byte count.
    p->op.succeed({});
}

// Having a job is the whole test, so a pack that is Completed, Failed or already Canceled gives
// false and keeps its state. The operation fails through finishLater(), so with a frame loop the
// caller gets its return value before anyone hears of the cancel.
bool PackManager::cancel(const std::string& name) {
    Pack* p = find(name);
    if (!p || !p->job) return false;
    p->job->cancel();
    p->job.reset();
    p->state = PackState::Canceled;
    Log::info(kTag, name + ": download canceled");
    finishLater(p->op, "download canceled: " + name);
    return true;
}

bool PackManager::downloading() const {
    return std::any_of(packs_.begin(), packs_.end(), [](const Pack& p) { return p.job != nullptr; });
}

bool PackManager::clearDownloads() {
    if (downloading()) return false;
    for (Pack& p : packs_) {
        // The install folder of an install-time pack is the shipped content itself, which must not
        // be deleted. With an empty dataDir the path would be a relative "packs/<name>", resolved
        // against the working directory.
        if (p.info.delivery == PackDelivery::InstallTime || folders_.dataDir.empty()) continue;
        std::error_code ec;
        // A pack that was never downloaded has no folder here, which remove_all does not report as
        // an error.
        fs::remove_all(installFolder(p.info, folders_), ec);
        if (ec) Log::error(kTag, p.info.name + ": could not remove the download: " + ec.message());
        if (p.state == PackState::Completed || p.state == PackState::Failed || p.state == PackState::Canceled) {
            p.state = PackState::NotInstalled;
            p.downloaded = 0;
            p.error.clear();
        }
    }
    return true;
}

} // namespace engine
