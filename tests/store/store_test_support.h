// Shared by the store tests: a scratch folder per test, a log that keeps its lines, and child processes
// that stand for an earlier run of the game.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/services.h"

namespace store_test {

struct RecordingLog : eng::Log {
  void Line(const std::string& text) override { lines.push_back(text); }
  // The lines containing every one of `parts`.
  int CountLines(std::initializer_list<std::string> parts) const {
    int count = 0;
    for (const std::string& line : lines) {
      bool all = true;
      for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
      count += all;
    }
    return count;
  }
  std::vector<std::string> lines;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs `body` in a forked child, as an earlier run of the game, and waits for it to end.
// True when the child ran `body` to its end and exited normally.
inline bool RunInChild(const std::function<void()>& body) {
  pid_t pid = fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs `body` in a forked child that is killed with SIGKILL as soon as it calls the `ready` it is given
// (`ready` never returns). True when the child got to `ready` and died of the signal.
inline bool RunInChildAndKill(const std::function<void(const std::function<void()>& ready)>& body) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return false;
  pid_t pid = fork();
  if (pid == 0) {
    close(pipe_ends[0]);
    body([&] {
      char byte = 1;
      if (write(pipe_ends[1], &byte, 1) != 1) _exit(1);
      for (;;) pause();
    });
    _exit(1);
  }
  close(pipe_ends[1]);
  char byte = 0;
  bool heard = read(pipe_ends[0], &byte, 1) == 1;
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(pipe_ends[0]);
  return heard && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A fresh folder for each test, removed after it.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (Parent() / "store_tests-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
  // The folder the test's folder is made in: the system's temporary one unless a test wants another.
  virtual std::filesystem::path Parent() const { return std::filesystem::temp_directory_path(); }

  std::filesystem::path dir_;
  RecordingLog log_;
};

}  // namespace store_test
