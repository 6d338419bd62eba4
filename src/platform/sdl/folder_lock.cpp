/*
 * Takes an flock on the lock file in the constructor and keeps its descriptor open, since closing
 * it gives the lock up. A failure leaves the reason in problem_ and no descriptor.
 */
#include "platform/sdl/folder_lock.h"

#include <cerrno>
#include <cstring>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace plat {

#ifdef __EMSCRIPTEN__

FolderLock::FolderLock(const std::filesystem::path&) : state_(State::kHeld) {}
FolderLock::~FolderLock() = default;

#else

FolderLock::FolderLock(const std::filesystem::path& data_dir) {
  std::string path = (data_dir / kFileName).string();
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);  // a read-only folder
  if (fd_ < 0) {
    problem_ = path + ": " + std::strerror(errno);
    return;
  }
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::kHeld;
    return;
  }
  // Saved at once, because building the message or closing the file may change errno.
  int error = errno;
  // EWOULDBLOCK means the lock is held elsewhere; other errors say nothing about another copy.
  state_ = error == EWOULDBLOCK ? State::kTaken : State::kUnavailable;
  problem_ = path + ": " + std::strerror(error);
  close(fd_);
  fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);
}

#endif

}  // namespace plat
