/*
 * Puts a layer between SQLite and its default file system and makes it the new default. Each
 * opened file carries a small header of ours with the real file behind it, and nearly every call
 * is passed on to that real file unchanged. Only write and sync consult the shared switches: write
 * counts, kills or refuses, sync may be skipped. The public functions set those switches and
 * install the layer first where they need it.
 */
#include "FullDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace marlovex::testing {
namespace {

// The switches are atomic because SQLite may write on another thread than the one that sets them.
std::atomic<bool> full{false};
std::atomic<int> refused{0};
std::atomic<long> written{0};
// 0 means no death is planned: the count is at least 1 when it is compared.
std::atomic<long> deathAt{0};
std::atomic<bool> syncsSkipped{false};
// Null until install() has run, which also makes it the mark that the layer is in place.
sqlite3_vfs* real = nullptr;
// SQLite keeps the pointer it is given at registration, so this has to live as long as the
// program.
sqlite3_vfs layer;

/// Our file, followed in the same block by the real file system's.
struct File {
    // Must stay the first member: SQLite hands out a pointer to it, and own() casts that back to
    // File.
    sqlite3_file base;
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File& own(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file);
}
sqlite3_file* inner(sqlite3_file* file) {
    return own(file).inner();
}
const sqlite3_io_methods& methods(sqlite3_file* file) {
    return *inner(file)->pMethods;
}

int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    // Counted before the full check, so a refused write counts too. After dieAtWrite(3) two writes
    // pass and the third kills the process before any of its bytes are handed on. SIGKILL cannot
    // be caught, so no cleanup runs.
    if (++written == deathAt)
        kill(getpid(), SIGKILL);
    if (full) {
        ++refused;
        return SQLITE_FULL;
    }
    return methods(file).xWrite(inner(file), data, amount, offset);
}

int close(sqlite3_file* file) {
    return methods(file).xClose(inner(file));
}
int read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return methods(file).xRead(inner(file), data, amount, offset);
}
int truncate(sqlite3_file* file, sqlite3_int64 size) {
    return methods(file).xTruncate(inner(file), size);
}
int sync(sqlite3_file* file, int flags) {
    // Reports success without touching the file, so SQLite carries on as if the data were synced.
    return syncsSkipped ? SQLITE_OK : methods(file).xSync(inner(file), flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return methods(file).xFileSize(inner(file), size);
}
int lock(sqlite3_file* file, int level) {
    return methods(file).xLock(inner(file), level);
}
int unlock(sqlite3_file* file, int level) {
    return methods(file).xUnlock(inner(file), level);
}
int reserved(sqlite3_file* file, int* result) {
    return methods(file).xCheckReservedLock(inner(file), result);
}
int control(sqlite3_file* file, int op, void* argument) {
    return methods(file).xFileControl(inner(file), op, argument);
}
int sectorSize(sqlite3_file* file) {
    return methods(file).xSectorSize(inner(file));
}
int characteristics(sqlite3_file* file) {
    return methods(file).xDeviceCharacteristics(inner(file));
}
int shmMap(sqlite3_file* file, int page, int size, int extend, void volatile** memory) {
    return methods(file).xShmMap(inner(file), page, size, extend, memory);
}
int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    return methods(file).xShmLock(inner(file), offset, count, flags);
}
void shmBarrier(sqlite3_file* file) {
    methods(file).xShmBarrier(inner(file));
}
int shmUnmap(sqlite3_file* file, int remove) {
    return methods(file).xShmUnmap(inner(file), remove);
}
int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
    return methods(file).xFetch(inner(file), offset, amount, pages);
}
int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
    return methods(file).xUnfetch(inner(file), offset, pages);
}

// The entries follow the order of SQLite's struct. Version 3 tells SQLite that the shared memory
// and fetch entries are present.
const sqlite3_io_methods kMethods{
    3,          close,           read,   write,   truncate,   sync,     fileSize, lock,   unlock, reserved, control,
    sectorSize, characteristics, shmMap, shmLock, shmBarrier, shmUnmap, fetch,    unfetch};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // Clears our header, so its methods stay null if the real open leaves none set.
    std::memset(file, 0, sizeof(File));
    const int status = real->xOpen(real, name, inner(file), flags, outFlags);
    // SQLite closes a file only when its methods are set.
    if (inner(file)->pMethods != nullptr)
        file->pMethods = &kMethods;
    return status;
}

int deleteFile(sqlite3_vfs*, const char* name, int syncDirectory) {
    // The real file system gets itself as first argument, not our layer, because it may rely on
    // its own fields.
    return real->xDelete(real, name, syncDirectory);
}
int access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return real->xAccess(real, name, flags, result);
}
int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return real->xFullPathname(real, name, size, out);
}

void install() {
    // A second run would find our layer as the default and take it for the real one, and every
    // call would then go round in circles. Connections opened before the first run keep the file
    // system they started with.
    if (real != nullptr)
        return;
    real = sqlite3_vfs_find(nullptr);
    layer = *real;
    layer.zName = "fulldisk";
    // SQLite allocates this many bytes per file, so it must cover our header and the real file
    // behind it.
    layer.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    layer.xOpen = open;
    layer.xDelete = deleteFile;
    layer.xAccess = access;
    layer.xFullPathname = fullPathname;
    layer.pAppData = nullptr;
    // The 1 makes this the default, so code that names no file system gets it too.
    sqlite3_vfs_register(&layer, 1);
}

} // namespace

FullDisk::FullDisk() {
    install();
    // Reset before the disk fills up, so that no refusal is lost from the count.
    refused = 0;
    full = true;
}

FullDisk::~FullDisk() {
    // The refusal count is kept and can still be read afterwards. The switch is a single one: with
    // two objects alive, the first to go ends the full disk for both.
    full = false;
}

int FullDisk::refusedWrites() {
    return refused;
}

void countWrites() {
    install();
    // Leaves a planned death in place; its count then starts again from here.
    written = 0;
}

long writesCounted() {
    return written;
}

void skipSyncs(bool skip) {
    install();
    // Stays as set until the next call; no object's end turns it back.
    syncsSkipped = skip;
}

void dieAtWrite(long count) {
    // Sets the count back to 0 first, so `count` is measured from now: 1 means the very next
    // write, and 0 calls the death off.
    countWrites();
    deathAt = count;
}

} // namespace marlovex::testing
