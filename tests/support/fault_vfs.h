// A file-system layer under SQLite for tests: it passes every call to the system's layer, counts the
// calls that change files, and fails the chosen one (or every one from it on) with a chosen error, as a
// full disk, a read-only folder or a failing drive would.
#pragma once

#include <functional>

namespace test {

enum class FsCall { kOpen, kWrite, kSync, kTruncate, kShmMap };

struct FsFault {
  FsCall call = FsCall::kWrite;
  int nth = 1;               // the first failing call of that kind, counted from 1 after Fail
  bool from_then_on = true;  // false: only that one call fails
  int rc = 0;                // what SQLite hears (e.g. SQLITE_FULL, SQLITE_IOERR_WRITE, SQLITE_CANTOPEN)
  int sys_errno = 0;         // errno the system would have set (e.g. ENOSPC, EROFS, EIO)
};

// Installed as SQLite's default layer while it lives: connections opened meanwhile go through it.
class FaultVfs {
 public:
  FaultVfs();
  ~FaultVfs();
  FaultVfs(const FaultVfs&) = delete;
  FaultVfs& operator=(const FaultVfs&) = delete;

  void Fail(const FsFault& fault);  // replaces any earlier fault
  void Heal();                      // no more failures
  // Called before every counted call, of any kind, with its number from 1 (e.g. to kill the process).
  std::function<void(FsCall, int)> before_call;
  int Calls() const;             // counted calls of every kind since Install
  int Calls(FsCall call) const;  // of that kind since Install or the last Fail
};

}  // namespace test
