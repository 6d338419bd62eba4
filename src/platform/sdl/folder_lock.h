// One copy of the game per data folder: an exclusive lock on a lock file in it, held for the life of the
// process. The lock file is never unlinked and never a store's file; it is opened close-on-exec, so a
// child (a link opener) never inherits it, and the system drops the lock when the process dies, however
// it dies. On the web it is a no-op until the web build gives it a meaning.
#pragma once

#include <filesystem>
#include <string>

namespace plat {

class FolderLock {
 public:
  enum class State {
    kHeld,        // this process is the folder's one copy
    kTaken,       // another running copy holds the folder
    kUnavailable  // the lock file cannot be made here (a read-only folder): run without writing
  };
  static constexpr const char* kFileName = "petgame.lock";

  // Takes the lock of `data_dir` at once (it never waits for another copy).
  explicit FolderLock(const std::filesystem::path& data_dir);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  const std::string& Problem() const { return problem_; }  // why, when not kHeld

 private:
  int fd_ = -1;
  State state_ = State::kUnavailable;
  std::string problem_;
};

}  // namespace plat
