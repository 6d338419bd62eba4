/*
 * Puts a thin layer between SQLite and its "unix" file layer. SQLite gets the shim's function
 * tables; each function unwraps the shim file and passes the call to the real one. The calls that
 * FsCall names go through Count first, which numbers them, runs the test's hook and decides
 * whether to return the chosen error instead. SQLite's callbacks carry no FaultVfs pointer here,
 * so everything they need sits in one global state that the FaultVfs object fills and steers.
 */
#include "support/fault_vfs.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace test {
namespace {

// `counts` is indexed by FsCall and needs one slot for each of its values. `calls` runs on across
// Fail, while `counts` restarts there.
struct State {
  sqlite3_vfs* real = nullptr;
  std::optional<FsFault> fault;
  int counts[5] = {};
  int calls = 0;
  FaultVfs* owner = nullptr;
};
State state;

// SQLite sees only `base`, so it must stay the first member for the casts between the two pointer
// types to hold.
struct ShimFile {
  sqlite3_file base;
  sqlite3_file* real;  // right after this struct, of the system layer's size
};

sqlite3_file* Real(sqlite3_file* file) {
  return reinterpret_cast<ShimFile*>(file)->real;
}

// The error to return for this call, or SQLITE_OK to pass it on.
int Count(FsCall call) {
  int& count = state.counts[static_cast<int>(call)];
  ++count;
  ++state.calls;
  // The hook runs before the fault is looked at, with this call already counted, so it also sees
  // calls that are about to fail.
  if (state.owner && state.owner->before_call) state.owner->before_call(call, state.calls);
  const std::optional<FsFault>& fault = state.fault;
  if (!fault || fault->call != call) return SQLITE_OK;
  // With nth = 2 the first call passes and the second fails; the third fails too if `from_then_on`
  // is set, and passes otherwise.
  if (count != fault->nth && !(fault->from_then_on && count > fault->nth)) return SQLITE_OK;
  errno = fault->sys_errno;
  return fault->rc;
}

int Close(sqlite3_file* f) {
  return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  // Counting comes before the real call, so a write that is made to fail leaves the file
  // untouched.
  if (int rc = Count(FsCall::kWrite)) return rc;
  return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (int rc = Count(FsCall::kTruncate)) return rc;
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  if (int rc = Count(FsCall::kSync)) return rc;
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  if (int rc = Count(FsCall::kShmMap)) return rc;
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int delete_flag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), delete_flag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

// The entries are matched by position, so their order must follow sqlite3_io_methods. Version 3
// tells SQLite that the shared-memory and the fetch methods are present.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  auto* shim = reinterpret_cast<ShimFile*>(file);
  // SQLite calls xClose after a failed open if pMethods is set. Null here means that an injected
  // failure, which never opened the real file, is not followed by a close.
  shim->base.pMethods = nullptr;
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  if (int rc = Count(FsCall::kOpen)) return rc;
  int rc = state.real->xOpen(state.real, name, shim->real, flags, out_flags);
  // This depends on the real file's methods and not on `rc`: if a failed open still set them,
  // SQLite must call Close so that the real layer can clean up.
  if (shim->real->pMethods) shim->base.pMethods = &kMethods;
  return rc;
}
int Delete(sqlite3_vfs*, const char* name, int sync_dir) {
  return state.real->xDelete(state.real, name, sync_dir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return state.real->xAccess(state.real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return state.real->xFullPathname(state.real, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
  return state.real->xRandomness(state.real, size, out);
}
int Sleep(sqlite3_vfs*, int micros) {
  return state.real->xSleep(state.real, micros);
}
int CurrentTime(sqlite3_vfs*, double* out) {
  return state.real->xCurrentTime(state.real, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
  return state.real->xGetLastError ? state.real->xGetLastError(state.real, size, out) : errno;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return state.real->xCurrentTimeInt64(state.real, out);
}

// SQLite keeps the pointer it is given at registration, so this has to outlive every connection
// opened through it.
sqlite3_vfs vfs;

}  // namespace

FaultVfs::FaultVfs() {
  if (state.owner) throw std::logic_error("one FaultVfs at a time");
  // The built-in layers are registered during initialization, so the lookup of "unix" below can
  // find its layer.
  sqlite3_initialize();
  state = State{};
  state.real = sqlite3_vfs_find("unix");
  state.owner = this;
  vfs = {};
  // Version 2 covers xCurrentTimeInt64 but not the system-call overrides of version 3, which stay
  // unset.
  vfs.iVersion = 2;
  // SQLite allocates this many bytes for each open file: the shim, then the real layer's own file
  // object, which Open places right behind it.
  vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + state.real->szOsFile;
  vfs.mxPathname = state.real->mxPathname;
  vfs.zName = "test-faults";
  vfs.xOpen = Open;
  vfs.xDelete = Delete;
  vfs.xAccess = Access;
  vfs.xFullPathname = FullPathname;
  vfs.xRandomness = Randomness;
  vfs.xSleep = Sleep;
  vfs.xCurrentTime = CurrentTime;
  vfs.xGetLastError = GetLastError;
  vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  sqlite3_vfs_register(&vfs, 1);
}

FaultVfs::~FaultVfs() {
  sqlite3_vfs_unregister(&vfs);
  // Registering a known layer again with 1 makes it the default once more. `state.real` stays set,
  // so a file that is still open can go on passing its calls down.
  sqlite3_vfs_register(state.real, 1);
  state.owner = nullptr;
}

void FaultVfs::Fail(const FsFault& fault) {
  state.fault = fault;
  // Restarting the counts makes `nth` relative to this moment: after five writes, nth = 1 fails
  // the sixth.
  for (int& count : state.counts) count = 0;
}

void FaultVfs::Heal() {
  state.fault.reset();
}

int FaultVfs::Calls() const {
  return state.calls;
}

}  // namespace test

namespace test {
int FaultVfs::Calls(FsCall call) const {
  return state.counts[static_cast<int>(call)];
}
}  // namespace test
