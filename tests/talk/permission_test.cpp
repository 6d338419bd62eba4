// The microphone permission and the talking setting across starts and host answers.
#include <gtest/gtest.h>

#include "engine/audio/fed_microphone.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "support/engine_fixture.h"
#include "talk/permissions_for_talking.h"
#include "talk/scene_control.h"

namespace talk_test {
namespace {

class PermissionHost : public eng::Host {
 public:
  void Call(const std::string& method, const std::string&) override { calls.push_back(method); }
  bool CallBool(const std::string& method) override {
    calls.push_back(method);
    return method == "HasAudioRecordingPremission" && held;
  }
  void OpenLink(const std::string&) override {}
  bool held = true;
  std::vector<std::string> calls;
};

class Permission : public test::EngineTest {
 protected:
  void SetUp() override {}
  // A start of the game with the stored "IsMic" (none: never stored).
  void StartWith(std::optional<int> is_mic, bool with_host = true) {
    engine_host = with_host ? &host : nullptr;
    Start();
    if (is_mic) saves->Save("IsMic", *is_mic);
    prefs->SetInt("IsTutorial", 1);
    permissions = E().CreateObject("PermissionsForTalking")->Add<PermissionsForTalking>();
    Step(1);
  }
  int IsMic() { return saves->Load("IsMic", -1); }
  void Answer(const std::string& text) {
    E().SendMessage("PermissionsForTalking", "GivePremissionToRecordAudioFromAS", text);
  }

  PermissionHost host;
  eng::Ref<PermissionsForTalking> permissions;
};

// A start keeps the player's choice; a save that never chose begins with talking on.
TEST_F(Permission, AStartKeepsThePlayersChoice) {
  struct Case {
    const char* name;
    bool held;
    bool with_host;
    std::optional<int> stored;
    int is_mic;
    bool talking;
  };
  const Case cases[] = {
      {"held, never chosen", true, true, std::nullopt, 1, true},
      {"held, chosen off", true, true, 0, 0, false},
      {"held, chosen on", true, true, 1, 1, true},
      {"not held", false, true, 1, 0, false},
      {"no host", true, false, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stop();
    std::filesystem::remove_all(dir.path() / "save.db");
    host.held = c.held;
    StartWith(c.stored, c.with_host);
    EXPECT_EQ(IsMic(), c.is_mic);
    EXPECT_EQ(SceneControl::MicOn, c.talking);
    EXPECT_EQ(PermissionsForTalking::hasRecPremission, c.held && c.with_host);
  }
}

TEST_F(Permission, NoRequestDuringTheTutorial) {
  host.held = false;
  StartWith(std::nullopt);
  prefs->SetInt("IsTutorial", 0);
  permissions->AskForRecordingPremission();
  EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "RequestAudioRecordingPremission"), 0);
  prefs->SetInt("IsTutorial", 1);
  permissions->AskForRecordingPremission();
  EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "RequestAudioRecordingPremission"), 1);
}

// The answers: a yes turns talking on once (a second yes does not undo the player's choice), a no
// turns it off, any other text changes nothing.
TEST_F(Permission, AnswersTurnTalkingOnOnceAndOff) {
  host.held = false;
  StartWith(0);
  permissions->AskForRecordingPremission();
  Answer("TRUE");
  EXPECT_TRUE(PermissionsForTalking::hasRecPremission);
  EXPECT_TRUE(SceneControl::MicOn);
  EXPECT_EQ(IsMic(), 1);

  PermissionsForTalking::SetTalking(false);  // the player switches it off
  Answer("true");
  EXPECT_FALSE(SceneControl::MicOn);
  EXPECT_EQ(IsMic(), 0);

  PermissionsForTalking::SetTalking(true);
  for (const char* garbage : {"yes please", "", "1"}) Answer(garbage);
  EXPECT_TRUE(SceneControl::MicOn);
  EXPECT_TRUE(PermissionsForTalking::hasRecPremission);
  EXPECT_TRUE(log.Contains("neither true nor false"));

  Answer("False");
  EXPECT_FALSE(PermissionsForTalking::hasRecPremission);
  EXPECT_FALSE(SceneControl::MicOn);
  EXPECT_EQ(IsMic(), 0);
}

}  // namespace
}  // namespace talk_test

namespace talk_test {
namespace {

// A refusal says why: no microphone at all, or one the player did not allow.
TEST_F(Permission, ARefusalSaysWhy) {
  eng::FedMicrophone mic({}, 44100);
  for (bool present : {false, true}) {
    Stop();
    host.held = false;
    mic.present = present;
    engine_microphone = &mic;
    StartWith(1);
    std::vector<std::string> reasons;
    PermissionsForTalking::OnTalkingRefused.Connect(this, [&](std::string why) { reasons.push_back(why); });
    permissions->AskForRecordingPremission();
    Answer("false");
    EXPECT_EQ(reasons, std::vector<std::string>{present ? "MicNotAllowed" : "NoMicrophone"});
    EXPECT_EQ(IsMic(), 0);
  }
}

}  // namespace
}  // namespace talk_test
