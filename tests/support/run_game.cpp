/*
 * Starts the game binary as a child process on three pipes, feeds it a script and collects its
 * output and exit status. RunGame makes the pipes and the command line, SpawnGame forks and execs,
 * then a poll loop writes stdin while it reads stdout and stderr until both close. The child is
 * reaped only after that loop. The last two functions return script text for callers to pass in.
 */
#include "support/run_game.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <sstream>
#include <stdexcept>

namespace test {

pid_t SpawnGame(std::vector<std::string> args, int in, int out, int err,
                const std::vector<std::string>& env) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  dup2(in, 0);
  dup2(out, 1);
  dup2(err, 2);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("TZ", "UTC", 1);
  // putenv keeps the pointer, so the strings must live until execv; coming after the setenv calls,
  // an entry such as SDL_AUDIODRIVER=disk replaces dummy.
  for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  // Reached only when execv fails: _exit skips the exit handlers and stdio buffers copied from the
  // parent.
  _exit(127);
}

GameRun RunGame(const std::string& data_dir, const std::string& script, long long clock_seconds,
                const std::vector<std::string>& extra, const std::vector<std::string>& env) {
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC))
    throw std::runtime_error("pipe failed");
  std::vector<std::string> args{PET_GAME_BINARY, "--headless", "--data-dir",
                                data_dir,        "--clock",    std::to_string(clock_seconds)};
  args.insert(args.end(), extra.begin(), extra.end());
  pid_t pid = SpawnGame(std::move(args), in[0], out[1], err[1], env);
  if (pid < 0) throw std::runtime_error("fork failed");
  // While the parent held a write end of out or err, the reads below would never see end of file.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  // Write the script and read both outputs without deadlocking on full pipes.
  size_t written = 0;
  GameRun run;
  pollfd fds[3] = {{in[1], POLLOUT, 0}, {out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  int open_outputs = 2;
  while (open_outputs > 0) {
    if (poll(fds, 3, 60000) <= 0) break;
    if (fds[0].fd >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t n =
          written < script.size() ? write(in[1], script.data() + written, script.size() - written) : 0;
      if (n > 0) written += n;
      // Closing stdin gives the game end of file; an empty script gets here with n at 0, and poll
      // skips the entry once its fd is -1.
      if (n <= 0 || written >= script.size()) {
        close(in[1]);
        fds[0].fd = -1;
      }
    }
    for (int i = 1; i < 3; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[4096];
      ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n <= 0) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_outputs;
      } else {
        (i == 1 ? run.out : run.err).append(buf, n);
      }
    }
  }
  if (fds[0].fd >= 0) close(in[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A game killed by signal 11 gives 139.
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::istringstream lines(run.out);
  for (std::string l; std::getline(lines, l);) run.lines.push_back(l);
  return run;
}

std::string FirstStart() {
  return "wait 3.5\ntap-object StartButton\nwait 1\ntap-object IntroBox\nwait 6\ntap-object "
         "TutorialVideoClose\n"
         "wait 1.5\ntap-object SkipTutorial\nwait 16\ntap-object LevelUpClose\nwait 1\ntap-object "
         "KitchenButton\n"
         "wait 1\ntap-object LivingRoomButton\nwait 1\ntap-object DailyClose\nwait 1\n";
}

std::string Restart() {
  return "wait 3.5\ntap-object StartButton\nwait 1\n";
}

}  // namespace test
