// The phone's side answering what nobody asked, or in a garbled form, by `send` in manual mode: nothing
// is paid without a watched video that was asked for, a video asked for is paid once, nothing crashes.
#include <gtest/gtest.h>

#include "harness/game_process.h"
#include "support/engine_fixture.h"
#include "support/run_game.h"

namespace harness {
namespace {

using nlohmann::json;

constexpr long long kClock = 1780315200;  // 2026-06-01T12:00:00Z

// Answers no call asked for, and asked-for answers under names or in forms the game never uses.
constexpr const char* kStrayAnswers[] = {
    "send Ads VideoEndedGood FoodWV",  // no video was asked for
    "send Ads VideoEndedGood Gift",
    "send Ads VideoEndedGood SkipSleep",
    "send Ads VideoEndedGood SleepPotionAd",
    "send Ads VideoEndedGood MiniGame",
    "send Ads VideoEndedGood Cooking",
    "send Ads VideoEndedGood NoSuchVideo",
    "send Ads VideoEndedGood",
    "send Ads VideoEndedGood FoodWV FoodWV",
    "send Ads VideoEndedGood \xff\xfe\x01",
    "send Ads SetVideoTrue garbage",
    "send Ads NoExitPanelAd 1",  // no exit offer was made
    "send Ads CallTimerForBack",
    "send Ads NoSuchMethod FoodWV",
    "send NoSuchObject VideoEndedGood FoodWV",
    "send PermissionsForTalking GivePremissionToRecordAudioFromAS true",
    "send PermissionsForTalking GivePremissionToRecordAudioFromAS TRUE",
    "send PermissionsForTalking GivePremissionToRecordAudioFromAS True",
    "send PermissionsForTalking GivePremissionToRecordAudioFromAS false",
    "send PermissionsForTalking GivePremissionToRecordAudioFromAS yes please",
    "send PermissionsForTalking GivePremissionToRecordAudioFromAS",
    "send PermissionsForTalking GivePremissionToRecordAudioFromAS \x01\x02",
};

// What an answer may pay: nothing of it may move without a watched video.
void ExpectNothingPaid(const json& before, const json& after) {
  for (const char* key : {"wallet", "stock", "owned", "level", "level_progress", "flags"})
    EXPECT_EQ(after[key], before[key]) << key;
}

class HostAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    GameOptions options;
    options.data_dir = dir.path().string();
    options.clock = kClock;
    options.extra = {"--host-answers", "manual"};
    game = std::make_unique<GameProcess>(options);
    game->Send(test::FirstStart());
  }

  // Every stray answer in each room, with a few frames between, as they would arrive.
  void SendStrayAnswers() {
    for (const char* answer : kStrayAnswers) game->Send(std::string(answer) + "\nstep 3\n");
  }

  test::TempDir dir;
  std::unique_ptr<GameProcess> game;
};

TEST_F(HostAnswers, AnswersNobodyAskedForPayNothingInAnyRoom) {
  for (const char* room : {"LivingRoomButton", "KitchenButton", "BathroomButton", "BedroomButton"}) {
    SCOPED_TRACE(room);
    game->Send(std::string("tap-object ") + room + "\nwait 1\n");
    json before = game->Dump();
    SendStrayAnswers();
    game->Send("wait 2\n");
    ExpectNothingPaid(before, game->Dump());
  }
  EXPECT_EQ(game->Quit(), 0) << game->Errors();
}

TEST_F(HostAnswers, AVideoAskedForIsPaidOnceUnderItsExactName) {
  // A video ready when the kitchen opens offers the free-food plate; entering asks for the next one.
  game->Send("send Ads SetVideoTrue\ntap-object KitchenButton\nwait 1\nsend Ads SetVideoTrue\nstep 1\n");
  game->Send("tap-object FreeFoodPlate\nwait 1\n");
  json asked = game->Dump();
  bool showed = false;
  for (const auto& call : asked["host_calls"]) showed |= call == json::array({"ShowVideo", "FoodWV"});
  ASSERT_TRUE(showed) << asked["host_calls"].dump();

  game->Send("send Ads VideoEndedGood foodwv\nstep 3\nsend Ads VideoEndedGood Gift\nstep 3\n");
  ExpectNothingPaid(asked, game->Dump());

  game->Send("send Ads VideoEndedGood FoodWV\nwait 1\n");
  json paid = game->Dump();
  int before = 0, after = 0;
  for (const auto& count : asked["stock"]) before += count.get<int>();
  for (const auto& count : paid["stock"]) after += count.get<int>();
  EXPECT_EQ(after, before + 1);
  EXPECT_EQ(paid["wallet"], asked["wallet"]);

  SendStrayAnswers();  // the same answer again, and every other, pays nothing more
  game->Send("wait 1\n");
  ExpectNothingPaid(paid, game->Dump());
  EXPECT_EQ(game->Quit(), 0) << game->Errors();
}

}  // namespace
}  // namespace harness
