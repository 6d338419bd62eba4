// Stand-ins for the parts of the game that a watched video pays: they record what reached them.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace test {

class RewardsReceiver : public eng::Component {
 public:
  std::vector<std::string> got;

  void CollectContinue() { got.push_back("CollectContinue"); }
  void CollectPotion() { got.push_back("CollectPotion"); }
  void SpinnerED(int i) { got.push_back("SpinnerED " + std::to_string(i)); }

  std::span<const eng::MessageEntry> Messages() const override {
    static const eng::MessageEntry entries[] = {
        eng::Message("CollectContinue", &RewardsReceiver::CollectContinue),
        eng::Message("CollectPotion", &RewardsReceiver::CollectPotion),
        eng::Message("SpinnerED", &RewardsReceiver::SpinnerED),
    };
    return entries;
  }
};

// The microphone permission's receiver, as the host answers it.
class PermissionReceiver : public eng::Component {
 public:
  std::vector<std::string> answers;
  void Give(const std::string& answer) { answers.push_back(answer); }
  std::span<const eng::MessageEntry> Messages() const override {
    static const eng::MessageEntry entries[] = {
        eng::Message("GivePremissionToRecordAudioFromAS", &PermissionReceiver::Give)};
    return entries;
  }
};

}  // namespace test
