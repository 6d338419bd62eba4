/*
 * Turns each script line into a command and plays it against the engine. Run reads the lines,
 * RunLine parses them and Execute does the work; commands that need frames pass through Frame, the
 * one place that steps the engine, moves the clock by a frame and pumps the audio. A failed parse
 * or command is reported on err_ with its line number and ends Run. quit_ is the state that stops
 * the loop before another line is read.
 */
#include "runner.h"

#include <cmath>
#include <iostream>

#include "game/report.h"
#include "host/headless_host.h"
#include "platform/sdl/audio_out.h"
#include "platform/sdl/video.h"

Runner::Runner(eng::Engine& engine, eng::ManualClock& clock, game::HeadlessHost& host, plat::Video& video,
               plat::AudioOut* audio, std::ostream& out, std::ostream& err)
    : engine_(engine), clock_(clock), host_(host), video_(video), audio_(audio), out_(out), err_(err) {}

// Answers are delivered before the step, so the game has them in this frame. The clock moves after
// it, so the step runs at the time the frame began.
void Runner::Frame(std::vector<eng::PointerEvent> pointer, std::vector<eng::Key> keys) {
  host_.DeliverAnswers(engine_);
  eng::FrameInput input;
  input.dt = kFrame;
  input.pointer = std::move(pointer);
  input.keys = std::move(keys);
  if (add_input) add_input(input);
  engine_.Step(input);
  clock_.Advance(kFrame);
  if (audio_) audio_->Pump(kFrame);
}

void Runner::Frames(long n) {
  for (long i = 0; i < n; ++i) Frame();
}

bool Runner::Execute(const game::Command& c, std::string& error) {
  using K = game::Command::Kind;
  using P = eng::PointerEvent::Type;
  switch (c.kind) {
    case K::None:
      return true;
    case K::Step:
      Frames(c.frames);
      return true;
    case K::Wait:
      // Rounded to whole frames: 0.5 s is 15 frames, 0.01 s is none.
      Frames(std::lround(c.seconds / kFrame));
      return true;
    case K::Clock: {
      // Checked before the move, so a refused command leaves the clock as it was. No frame runs
      // here: the time jumps without the engine being stepped.
      if (!game::ClockMoveStaysInRange(clock_.NowUnixMicros(), c.seconds)) {
        error = "the clock would leave the years 1970 to 9999";
        return false;
      }
      clock_.Advance(c.seconds);
      return true;
    }
    case K::Press:
      Frame({{P::Press, {c.x, c.y}, 0}});
      return true;
    case K::Move:
      Frame({{P::Move, {c.x, c.y}, 0}});
      return true;
    case K::Release:
      Frame({{P::Release, {c.x, c.y}, 0}});
      return true;
    case K::Tap:
      Frame({{P::Press, {c.x, c.y}, 0}});
      Frame({{P::Release, {c.x, c.y}, 0}});
      return true;
    case K::TapObject:
    case K::DragObject: {
      eng::Vec2 at;
      if (!game::TapPoint(engine_, c.name, at)) {
        error = "no active object named '" + c.name + "' on the screen";
        return false;
      }
      if (c.kind == K::TapObject) {
        Frame({{P::Press, at, 0}});
        Frame({{P::Release, at, 0}});
        return true;
      }
      Frame({{P::Press, at, 0}});
      // At least one move, so the division below never has a zero and the drag reaches its target.
      // From x 100 to 400 in 0.1 s makes 3 moves, at 200, 300 and 400, between the press frame and
      // the release frame.
      long frames = std::max(1L, std::lround(c.seconds / kFrame));
      for (long i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / frames;
        Frame({{P::Move, eng::Lerp(at, eng::Vec2{c.x, c.y}, t), 0}});
      }
      Frame({{P::Release, {c.x, c.y}, 0}});
      return true;
    }
    case K::Send:
      // As the host does: answers go to named objects with one string.
      engine_.SendMessage(c.name, c.method, c.arg);
      return true;
    case K::Dump: {
      game::HostCalls calls;
      for (auto& c : host_.TakeCalls()) calls.emplace_back(c.method, c.arg);
      out_ << game::DumpJson(engine_, calls) << std::endl;
    }
      return true;
    case K::Ui:
      out_ << game::UiJson(engine_) << std::endl;
      return true;
    case K::Screenshot:
      video_.SetSynchronous(true);
      // Draws the last frame's list again without a step, so a picture takes no game time.
      video_.Draw(engine_.LastDrawList());
      if (!video_.SavePng(c.name)) {
        error = "could not write the screenshot '" + c.name + "'";
        return false;
      }
      return true;
    case K::Back:
      Frame({}, {eng::Key::Back});
      return true;
    case K::Quit:
      if (on_quit) on_quit();
      quit_ = true;
      return true;
  }
  return true;
}

int Runner::Run(std::istream& in) {
  std::string line;
  long number = 0;
  while (!quit_) {
    game::LineRead read = game::ReadLine(in, line);
    if (read == game::LineRead::kEnd) break;
    ++number;
    if (read == game::LineRead::kTooLong) {
      err_ << "line " << number << ": longer than " << game::kMaxLineBytes << " bytes" << std::endl;
      return 2;
    }
    if (RunLine(line, number) != 0) return 2;
  }
  return quit_ ? 0 : -1;
}

int Runner::RunLine(const std::string& line, long number) {
  auto parsed = game::ParseCommand(line);
  if (auto* e = std::get_if<game::ParseError>(&parsed)) {
    err_ << "line " << number << ": " << e->message << std::endl;
    return 2;
  }
  std::string error;
  if (!Execute(std::get<game::Command>(parsed), error)) {
    err_ << "line " << number << ": " << error << std::endl;
    return 2;
  }
  return 0;
}
