#pragma once
// A full disk for SQLite, switched on and off by the test: while the object
// lives it is SQLite's default file system (every connection opened then goes
// through it), and it passes every call to the real one, except that while
// full() is on
//   - each write to a file answers SQLITE_FULL, as a write on a full disk does,
//   - a shared-memory index (-shm) that would have to grow answers
//     SQLITE_IOERR_SHMSIZE, as SQLite's own does when it cannot grow the file.
// Reads, locks, syncs, truncation and new empty files work as on a real full
// disk. Destroy it only after every connection opened through it is closed;
// the real file system is the default again afterwards.

#include <sqlite3.h>

#include <sys/stat.h>

#include <atomic>
#include <cstddef>
#include <string>

namespace test_support {

class FullDiskVfs {
public:
    FullDiskVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_.iVersion = 2;
        vfs_.szOsFile = static_cast<int>(kRealOffset) + real_->szOsFile;
        vfs_.mxPathname = real_->mxPathname;
        vfs_.zName = "deskbound-full-disk";
        vfs_.pAppData = this;
        vfs_.xOpen = &FullDiskVfs::open;
        vfs_.xDelete = [](sqlite3_vfs* v, const char* name, int syncDir) { return real(v)->xDelete(real(v), name, syncDir); };
        vfs_.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
            return real(v)->xAccess(real(v), name, flags, out);
        };
        vfs_.xFullPathname = [](sqlite3_vfs* v, const char* name, int n, char* out) {
            return real(v)->xFullPathname(real(v), name, n, out);
        };
        vfs_.xDlOpen = [](sqlite3_vfs* v, const char* name) { return real(v)->xDlOpen(real(v), name); };
        vfs_.xDlError = [](sqlite3_vfs* v, int n, char* out) { real(v)->xDlError(real(v), n, out); };
        vfs_.xDlSym = [](sqlite3_vfs* v, void* lib, const char* sym) { return real(v)->xDlSym(real(v), lib, sym); };
        vfs_.xDlClose = [](sqlite3_vfs* v, void* lib) { real(v)->xDlClose(real(v), lib); };
        vfs_.xRandomness = [](sqlite3_vfs* v, int n, char* out) { return real(v)->xRandomness(real(v), n, out); };
        vfs_.xSleep = [](sqlite3_vfs* v, int us) { return real(v)->xSleep(real(v), us); };
        vfs_.xCurrentTime = [](sqlite3_vfs* v, double* out) { return real(v)->xCurrentTime(real(v), out); };
        vfs_.xGetLastError = [](sqlite3_vfs* v, int n, char* out) { return real(v)->xGetLastError(real(v), n, out); };
        vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
            return real(v)->xCurrentTimeInt64(real(v), out);
        };
        registered_ = sqlite3_vfs_register(&vfs_, 1) == SQLITE_OK;
    }
    ~FullDiskVfs() {
        if (!registered_) return;
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    bool registered() const { return registered_; }
    void setFull(bool full) { full_ = full; }
    // Writes and -shm growths refused since the object was made.
    int refused() const { return refused_; }

private:
    struct File {
        sqlite3_file base;
        FullDiskVfs* owner;
        const char* name; // the database's name for its -shm, null for other files
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(this) + kRealOffset); }
    };
    static constexpr std::size_t kRealOffset = (sizeof(File) + 15) / 16 * 16;

    static sqlite3_vfs* real(sqlite3_vfs* v) { return static_cast<FullDiskVfs*>(v->pAppData)->real_; }
    static File* file(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static sqlite3_file* real(sqlite3_file* f) { return file(f)->real(); }

    bool refuse() {
        if (!full_) return false;
        ++refused_;
        return true;
    }

    static int open(sqlite3_vfs* v, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        auto* self = static_cast<FullDiskVfs*>(v->pAppData);
        File* shim = file(f);
        shim->base.pMethods = nullptr;
        shim->owner = self;
        shim->name = (flags & SQLITE_OPEN_MAIN_DB) && name ? name : nullptr;
        const int rc = self->real_->xOpen(self->real_, name, shim->real(), flags, outFlags);
        if (shim->real()->pMethods) shim->base.pMethods = &kMethods;
        return rc;
    }

    // Whether the -shm beside the database holds `bytes` already.
    static bool shmHolds(const File* shim, sqlite3_int64 bytes) {
        if (!shim->name) return true;
        struct stat st {};
        const std::string shm = std::string(shim->name) + "-shm";
        return ::stat(shm.c_str(), &st) == 0 && st.st_size >= bytes;
    }

    static constexpr sqlite3_io_methods kMethods = {
        3,
        [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
        [](sqlite3_file* f, void* buf, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), buf, n, at); },
        [](sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
            if (file(f)->owner->refuse()) return SQLITE_FULL;
            return real(f)->pMethods->xWrite(real(f), buf, n, at);
        },
        [](sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); },
        [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); },
        [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); },
        [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); },
        [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); },
        [](sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); },
        [](sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); },
        [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
        [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
        [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            File* shim = file(f);
            if (extend && !shmHolds(shim, static_cast<sqlite3_int64>(page + 1) * size) && shim->owner->refuse())
                return SQLITE_IOERR_SHMSIZE;
            return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) { return real(f)->pMethods->xShmLock(real(f), offset, n, flags); },
        [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
        [](sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); },
        [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return real(f)->pMethods->xFetch(real(f), at, n, out); },
        [](sqlite3_file* f, sqlite3_int64 at, void* p) { return real(f)->pMethods->xUnfetch(real(f), at, p); },
    };

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    bool registered_ = false;
    std::atomic<bool> full_{false};
    std::atomic<int> refused_{0};
};

} // namespace test_support
