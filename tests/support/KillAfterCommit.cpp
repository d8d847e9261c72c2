/*
 * Puts a layer of SQLite's file interface, a VFS, in front of the default one, so that writes can
 * be followed after they have reached the real file. Open wraps each file in a Shim whose methods
 * pass the call on to the file behind it; Write alone adds something, as it follows the frames of
 * one write-ahead log and counts down at the end of each transaction. Install must register the
 * layer before Arm can choose the file and the count, and both reach the same Watch through the
 * VFS's pAppData. When the count comes to 0, the process kills itself or runs the action given for
 * that.
 */
#include "support/KillAfterCommit.h"

#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <utility>

namespace tez {
namespace {

constexpr char kName[] = "kill-after-commit";
// A frame of the log begins with a header of its own, after the log's header.
constexpr int kLogHeader = 32;
// The header and the page of a frame come as two writes. A page has at least 512 bytes, so a write
// of just this size is a header.
constexpr int kFrameHeader = 24;

// What the files of the process share: the system's own way to files, and the transactions still to let through.
struct Watch {
  sqlite3_vfs* real = nullptr;
  sqlite3_vfs vfs{};
  std::string logName;
  // While it is 0, IsWatched lets writes pass uncounted. It is atomic because connections on
  // several threads can write through the one Watch.
  std::atomic<int> remaining = 0;
  std::function<void()> instead;
};

Watch& WatchOf(sqlite3_vfs* vfs) { return *static_cast<Watch*>(vfs->pAppData); }

// One open file: ours in front, the system's behind it, in the memory that SQLite gives.
struct Shim {
  // Must stay the first member: SQLite knows the file by a pointer to it, and the casts back to
  // Shim rely on the two addresses being the same.
  sqlite3_file base;
  // Points right behind this Shim, into the extra bytes that Install asks for in szOsFile.
  sqlite3_file* real;
  Watch* watch;
  // Valid until the file is closed.
  const char* name;
  // The header of the frame that ends a transaction has been written, and its page comes next.
  bool endsTransaction;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<Shim*>(file)->real; }

// SQLite passes a null name for a temporary file, which then matches no log. The count is looked
// at first, so logName is not read while the watch is disarmed.
bool IsWatched(const Shim& shim) {
  const std::string_view name = shim.name ? shim.name : "";
  return shim.watch->remaining.load() > 0 && name.ends_with(shim.watch->logName);
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  Shim& shim = *reinterpret_cast<Shim*>(file);
  // The real write goes first, so that the last page of the transaction is in the file before the
  // process dies. A write that fails is not counted.
  const int result = shim.real->pMethods->xWrite(shim.real, data, amount, offset);
  if (result != SQLITE_OK || !IsWatched(shim)) return result;
  // This write is the page after a commit header, and with it the transaction is complete.
  if (shim.endsTransaction) {
    shim.endsTransaction = false;
    // Armed with 2, the first commit leaves 1 and goes on, and the second brings 0 and ends here.
    if (--shim.watch->remaining == 0) {
      if (!shim.watch->instead) std::raise(SIGKILL);
      // The action is taken out of the Watch before it runs, so it may call Arm again without
      // replacing the function that is being run.
      std::exchange(shim.watch->instead, nullptr)();
    }
  } else if (amount == kFrameHeader && offset >= kLogHeader) {
    // The size of the database after the transaction, which only its last frame gives.
    const auto* header = static_cast<const unsigned char*>(data);
    // The four bytes are one big-endian number, of which only zero or not matters: 0, 0, 0, 3 ends
    // a transaction that leaves three pages, and four zeros mean that more frames follow.
    shim.endsTransaction = (header[4] | header[5] | header[6] | header[7]) != 0;
  }
  // Where the action returns, SQLite sees a write that succeeded and carries on.
  return result;
}

// From here to Unfetch, the calls go on unchanged but for the file: the system's methods expect
// their own struct, not a Shim.
int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
  return Real(file)->pMethods->xRead(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) { return Real(file)->pMethods->xTruncate(Real(file), size); }
int Sync(sqlite3_file* file, int flags) { return Real(file)->pMethods->xSync(Real(file), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
  return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); }
int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** memory) {
  return Real(file)->pMethods->xShmMap(Real(file), page, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
  return Real(file)->pMethods->xFetch(Real(file), offset, amount, page);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

// Version 3 tells SQLite that the shared-memory and fetch methods exist. They are passed on
// without a look at the real file's version, so the default VFS must offer them too.
constexpr sqlite3_io_methods kMethods = {.iVersion = 3,
                                         .xClose = Close,
                                         .xRead = Read,
                                         .xWrite = Write,
                                         .xTruncate = Truncate,
                                         .xSync = Sync,
                                         .xFileSize = FileSize,
                                         .xLock = Lock,
                                         .xUnlock = Unlock,
                                         .xCheckReservedLock = CheckReservedLock,
                                         .xFileControl = FileControl,
                                         .xSectorSize = SectorSize,
                                         .xDeviceCharacteristics = DeviceCharacteristics,
                                         .xShmMap = ShmMap,
                                         .xShmLock = ShmLock,
                                         .xShmBarrier = ShmBarrier,
                                         .xShmUnmap = ShmUnmap,
                                         .xFetch = Fetch,
                                         .xUnfetch = Unfetch};

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  Watch& watch = WatchOf(vfs);
  Shim& shim = *reinterpret_cast<Shim*>(file);
  // The real file's struct begins where the Shim ends, in the same block of memory, so neither is
  // allocated or freed here.
  shim = {{}, reinterpret_cast<sqlite3_file*>(&shim + 1), &watch, name, false};
  const int result = watch.real->xOpen(watch.real, name, shim.real, flags, outFlags);
  // SQLite calls xClose even after a failed open if the methods are set, so they are set just when
  // the real file has some to pass the call to.
  shim.base.pMethods = shim.real->pMethods ? &kMethods : nullptr;
  return result;
}

// The system's functions get their own VFS as first argument, since the pAppData of this one holds
// a Watch.
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
  return WatchOf(vfs).real->xDelete(WatchOf(vfs).real, name, syncDir);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
  return WatchOf(vfs).real->xAccess(WatchOf(vfs).real, name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return WatchOf(vfs).real->xFullPathname(WatchOf(vfs).real, name, size, out);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
  return WatchOf(vfs).real->xRandomness(WatchOf(vfs).real, size, out);
}
int Sleep(sqlite3_vfs* vfs, int microseconds) { return WatchOf(vfs).real->xSleep(WatchOf(vfs).real, microseconds); }
int CurrentTime(sqlite3_vfs* vfs, double* out) { return WatchOf(vfs).real->xCurrentTime(WatchOf(vfs).real, out); }
int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
  return WatchOf(vfs).real->xGetLastError(WatchOf(vfs).real, size, out);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
  return WatchOf(vfs).real->xCurrentTimeInt64(WatchOf(vfs).real, out);
}

}  // namespace

void KillAfterCommit::Install() {
  // Without this, a second call would find this layer as the default and put another in front of
  // it.
  if (sqlite3_vfs_find(kName)) return;
  sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
  if (!real) throw std::logic_error("the watch goes over the system's files");
  // It lives as long as the process, which it is there to end.
  auto* watch = new Watch;
  watch->real = real;
  watch->vfs = {.iVersion = 2,
                .szOsFile = static_cast<int>(sizeof(Shim)) + real->szOsFile,
                .mxPathname = real->mxPathname,
                .zName = kName,
                .pAppData = watch,
                .xOpen = Open,
                .xDelete = Delete,
                .xAccess = Access,
                .xFullPathname = FullPathname,
                .xRandomness = Randomness,
                .xSleep = Sleep,
                .xCurrentTime = CurrentTime,
                .xGetLastError = GetLastError,
                .xCurrentTimeInt64 = CurrentTimeInt64};
  // The 1 makes it the default for databases opened from now on without naming a VFS; those
  // already open keep theirs.
  sqlite3_vfs_register(&watch->vfs, 1);
}

void KillAfterCommit::Arm(const std::string& fileName, int count, std::function<void()> instead) {
  sqlite3_vfs* vfs = sqlite3_vfs_find(kName);
  if (!vfs) throw std::logic_error("the watch is not installed");
  Watch& watch = WatchOf(vfs);
  // The slash makes the whole file name count: for "a.db", a path ending in "/a.db-wal" matches,
  // but one ending in "/ba.db-wal" does not.
  watch.logName = "/" + fileName + "-wal";
  watch.instead = std::move(instead);
  // Set last, so that a thread that sees the new count also finds the name and the action that
  // belong to it.
  watch.remaining = count;
}

}  // namespace tez
