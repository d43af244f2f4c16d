/*
 * Sits between SQLite and its default VFS, passes calls on, and makes a chosen write, sync or
 * truncate return an I/O error. Once install has run, files opened through the wrapper get
 * g_methods, whose write, truncate and sync functions ask shouldFail first. arm and disarm steer
 * that decision through process-wide atomics, so one count runs over the files of all connections
 * using the wrapper. A connection opened before install is not covered.
 */
#include "FaultVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace zuvenika::test {

namespace {

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
std::atomic<int> g_target{0};
std::atomic<int> g_kinds{0};
std::atomic<int> g_calls{0};
std::atomic<bool> g_sticky{false};
std::atomic<bool> g_fired{false};
std::atomic<bool> g_armed{false};

// SQLite handles this as a sqlite3_file, so `base` has to be the first member. `real` points to
// the wrapped VFS's own file object, which lies directly behind this struct in the same block of
// memory.
struct FaultFile
{
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* realOf(sqlite3_file* f)
{
    return reinterpret_cast<FaultFile*>(f)->real;
}

// True when this call must fail.
bool shouldFail(int kind)
{
    if (!g_armed.load() || !(g_kinds.load() & kind))
        return false;
    // Counted before the target is looked at, so n = 0 still yields a total. With n = 3, calls 1
    // and 2 pass and call 3 fails; call 4 passes again unless sticky. The atomic increment gives
    // concurrent calls different numbers.
    const int n = ++g_calls;
    const int target = g_target.load();
    if (target <= 0)
        return false;
    if (n == target || (g_sticky.load() && n > target)) {
        g_fired.store(true);
        return true;
    }
    return false;
}

int xClose(sqlite3_file* f) { return realOf(f)->pMethods->xClose(realOf(f)); }
int xRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return realOf(f)->pMethods->xRead(realOf(f), b, n, o); }
int xWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    // Returns before reaching the real file, so no part of the data is written.
    if (shouldFail(FaultVfs::Write))
        return SQLITE_IOERR_WRITE;
    return realOf(f)->pMethods->xWrite(realOf(f), b, n, o);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    if (shouldFail(FaultVfs::Truncate))
        return SQLITE_IOERR_TRUNCATE;
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int xSync(sqlite3_file* f, int flags)
{
    if (shouldFail(FaultVfs::Sync))
        return SQLITE_IOERR_FSYNC;
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* s) { return realOf(f)->pMethods->xFileSize(realOf(f), s); }
int xLock(sqlite3_file* f, int l) { return realOf(f)->pMethods->xLock(realOf(f), l); }
int xUnlock(sqlite3_file* f, int l) { return realOf(f)->pMethods->xUnlock(realOf(f), l); }
int xCheckReservedLock(sqlite3_file* f, int* r) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), r); }
int xFileControl(sqlite3_file* f, int op, void* a) { return realOf(f)->pMethods->xFileControl(realOf(f), op, a); }
int xSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }
int xShmMap(sqlite3_file* f, int i, int sz, int e, void volatile** p) { return realOf(f)->pMethods->xShmMap(realOf(f), i, sz, e, p); }
int xShmLock(sqlite3_file* f, int o, int n, int fl) { return realOf(f)->pMethods->xShmLock(realOf(f), o, n, fl); }
void xShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int xShmUnmap(sqlite3_file* f, int d) { return realOf(f)->pMethods->xShmUnmap(realOf(f), d); }
int xFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return realOf(f)->pMethods->xFetch(realOf(f), o, n, p); }
int xUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return realOf(f)->pMethods->xUnfetch(realOf(f), o, p); }

// Version 3 tells SQLite that the shared-memory and fetch functions are present as well. The
// entries are positional and must keep the order of sqlite3_io_methods.
sqlite3_io_methods g_methods = {
    3, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock, xFileControl,
    xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap, xFetch, xUnfetch,
};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* ff = reinterpret_cast<FaultFile*>(file);
    ff->real = reinterpret_cast<sqlite3_file*>(ff + 1);
    ff->base.pMethods = nullptr;
    const int rc = g_real->xOpen(g_real, name, ff->real, flags, outFlags);
    // SQLite calls xClose even after a failed open if pMethods is set, so the wrapper sets its own
    // just when the real file did. Otherwise a close would go through a null table, or the real
    // file would stay unclosed.
    if (ff->real->pMethods)
        ff->base.pMethods = &g_methods;
    return rc;
}

int vfsDelete(sqlite3_vfs*, const char* n, int s) { return g_real->xDelete(g_real, n, s); }
int vfsAccess(sqlite3_vfs*, const char* n, int f, int* r) { return g_real->xAccess(g_real, n, f, r); }
int vfsFullPathname(sqlite3_vfs*, const char* n, int sz, char* o) { return g_real->xFullPathname(g_real, n, sz, o); }
void* vfsDlOpen(sqlite3_vfs*, const char* n) { return g_real->xDlOpen(g_real, n); }
void vfsDlError(sqlite3_vfs*, int n, char* m) { g_real->xDlError(g_real, n, m); }
void (*vfsDlSym(sqlite3_vfs*, void* h, const char* s))(void) { return g_real->xDlSym(g_real, h, s); }
void vfsDlClose(sqlite3_vfs*, void* h) { g_real->xDlClose(g_real, h); }
int vfsRandomness(sqlite3_vfs*, int n, char* o) { return g_real->xRandomness(g_real, n, o); }
int vfsSleep(sqlite3_vfs*, int us) { return g_real->xSleep(g_real, us); }
int vfsCurrentTime(sqlite3_vfs*, double* t) { return g_real->xCurrentTime(g_real, t); }
int vfsGetLastError(sqlite3_vfs*, int n, char* m) { return g_real->xGetLastError(g_real, n, m); }
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return g_real->xCurrentTimeInt64(g_real, t); }

} // namespace

void FaultVfs::install()
{
    // Looking up the default again while the wrapper is installed would find the wrapper itself,
    // and its calls would forward to themselves without end.
    if (!g_real) {
        g_real = sqlite3_vfs_find(nullptr);
        std::memset(&g_vfs, 0, sizeof g_vfs);
        g_vfs.iVersion = 2;
        // SQLite allocates this much per file: on a 64-bit system 16 bytes for FaultFile, then
        // what the real VFS asks for.
        g_vfs.szOsFile = int(sizeof(FaultFile)) + g_real->szOsFile;
        g_vfs.mxPathname = g_real->mxPathname;
        g_vfs.zName = "zuvenika-fault";
        g_vfs.xOpen = vfsOpen;
        g_vfs.xDelete = vfsDelete;
        g_vfs.xAccess = vfsAccess;
        g_vfs.xFullPathname = vfsFullPathname;
        g_vfs.xDlOpen = vfsDlOpen;
        g_vfs.xDlError = vfsDlError;
        g_vfs.xDlSym = vfsDlSym;
        g_vfs.xDlClose = vfsDlClose;
        g_vfs.xRandomness = vfsRandomness;
        g_vfs.xSleep = vfsSleep;
        g_vfs.xCurrentTime = vfsCurrentTime;
        g_vfs.xGetLastError = vfsGetLastError;
        g_vfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    }
    sqlite3_vfs_register(&g_vfs, 1);
}

void FaultVfs::uninstall()
{
    // The wrapper stays registered under its name, and files already open keep going through it;
    // the change affects later opens that name no VFS.
    if (g_real)
        sqlite3_vfs_register(g_real, 1);
}

void FaultVfs::arm(int n, int kinds, bool sticky)
{
    g_calls.store(0);
    g_fired.store(false);
    g_target.store(n);
    g_kinds.store(kinds);
    g_sticky.store(sticky);
    // Switched on last, so that after a disarm another thread's call is not judged by a half-set
    // target or kind.
    g_armed.store(true);
}

void FaultVfs::disarm()
{
    // The count and the fired flag stay as they are, so a test can still read them after
    // disarming.
    g_armed.store(false);
    g_target.store(0);
}

int FaultVfs::calls()
{
    return g_calls.load();
}

bool FaultVfs::fired()
{
    return g_fired.load();
}

} // namespace zuvenika::test
