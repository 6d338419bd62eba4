// The headless runner: reads commands one a line and runs each as soon as it is read, at fixed
// 1/30 s frames; `dump` and `ui` answer with one line each on `out`, flushed at once.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/frame_input.h"
#include "game/script.h"

namespace game {
class HeadlessHost;
}
namespace plat {
class Video;
class AudioOut;
}  // namespace plat

class Runner {
 public:
  static constexpr double kFrame = 1.0 / 30.0;

  Runner(eng::Engine& engine, eng::ManualClock& clock, game::HeadlessHost& host, plat::Video& video,
         plat::AudioOut* audio, std::ostream& out, std::ostream& err);
  // Runs the script. Returns the exit code: 0 after `quit`, 2 after a bad line; at the end of the input
  // without `quit` it returns -1 (the caller ends the process as a killed app would).
  int Run(std::istream& in);
  // One line of a script, `number` for the error text: 0 when done (see HasQuit), 2 when bad.
  int RunLine(const std::string& line, long number);
  bool HasQuit() const { return quit_; }
  // The quit path, run by `quit`.
  std::function<void()> on_quit;
  // When set, adds what the platform received (real touches) to each frame the runner steps.
  std::function<void(eng::FrameInput&)> add_input;

 private:
  bool Execute(const game::Command& c, std::string& error);
  void Frame(std::vector<eng::PointerEvent> pointer = {}, std::vector<eng::Key> keys = {});
  void Frames(long n);

  eng::Engine& engine_;
  eng::ManualClock& clock_;
  game::HeadlessHost& host_;
  plat::Video& video_;
  plat::AudioOut* audio_;
  std::ostream& out_;
  std::ostream& err_;
  bool quit_ = false;
};
