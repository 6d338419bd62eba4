// The host of headless runs and tests: records every call for the runner's `dump` and answers as a
// phone with everything granted and every video watched would, at once (delivered before the next
// frame); or, in Manual mode, not at all, so a script answers with `send`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services.h"
#include "host/host_answers.h"

namespace game {

enum class AnswerMode {
  Auto,    // "HaveWW" makes a video ready, every video is watched, no exit offer, the microphone allowed
  Manual,  // nothing is answered; the microphone is not allowed
};

class HeadlessHost final : public eng::Host {
 public:
  AnswerMode mode = AnswerMode::Auto;
  std::function<void()> on_move_to_back;  // the app's: what going to the background means for the run

  void Call(const std::string& method, const std::string& arg) override;
  bool CallBool(const std::string& method) override;
  void OpenLink(const std::string& url) override;

  // The calls since the last take, in order; clears them.
  std::vector<HostCall> TakeCalls();
  // Called by the app before each frame.
  void DeliverAnswers(eng::Engine& engine) { answers_.Deliver(engine); }

 private:
  void Answer(const std::string& method, const std::string& arg);

  std::vector<HostCall> calls_;
  AnswerQueue answers_;
};

}  // namespace game
