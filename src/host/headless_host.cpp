/*
 * Records each host call and, in Auto mode, queues the matching answer for the next
 * DeliverAnswers. The record is made before any callback or answer, in both modes, so TakeCalls
 * shows what the game asked even when nothing replies.
 */
#include "host/headless_host.h"

namespace game {

void HeadlessHost::Call(const std::string& method, const std::string& arg) {
  calls_.push_back({method, arg});
  if (method == "moveToBack" && on_move_to_back) on_move_to_back();
  if (mode == AnswerMode::Auto) Answer(method, arg);
}

bool HeadlessHost::CallBool(const std::string& method) {
  calls_.push_back({method, ""});
  if (mode == AnswerMode::Manual) return false;
  Answer(method, "");
  // True only for the permission query; other methods return false although Answer may have queued
  // a reply.
  return method == "HasAudioRecordingPremission";
}

void HeadlessHost::OpenLink(const std::string& url) {
  calls_.push_back({"OpenLink", url});
}

std::vector<HostCall> HeadlessHost::TakeCalls() {
  std::vector<HostCall> out;
  // Swapping empties the record, so no call is reported twice.
  out.swap(calls_);
  return out;
}

void HeadlessHost::Answer(const std::string& method, const std::string& arg) {
  if (method == "HaveWW")
    answers_.Push({"Ads", "SetVideoTrue", ""});
  else if (method == "ShowVideo")
    answers_.Push({"Ads", "VideoEndedGood", arg});
  else if (method == "ShowExitPanel")
    answers_.Push({"Ads", "NoExitPanelAd", ""});
  else if (method == "RequestAudioRecordingPremission")
    answers_.Push({"PermissionsForTalking", "GivePremissionToRecordAudioFromAS", "true"});
}

}  // namespace game
