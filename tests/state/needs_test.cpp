// The need meters and the time keeper: rises and falls with their bounds and level progress, the
// offline charge at the checks, sleep, the light switch, what is stored when, and the bars.
#include "engine/store/stamp.h"
#include "state/house_fixture.h"

namespace {

// Places in ValueManager::RoomValues, in the same order as the fixture's rates.
constexpr int kLiving = 0, kKitchen = 1, kBathroom = 2, kBedroom = 3;
constexpr int kFramesToCheck = 15;  // the first check comes 0.5 s after the room change

// Adds readers for what the time keeper and the meters have stored, so tests can compare the
// stores with the values in memory.
class Needs : public test::HouseTest {
 protected:
  std::string StoredStamp() { return E().Prefs().GetString("sysString", ""); }
  // There is no fallback for a stamp that cannot be read, so call this only after a check or a
  // quit has stored one.
  eng::Instant StampInstant() { return eng::ReadStamp(StoredStamp()).value(); }
  // Seconds since the stored stamp: written during the last frame, before the clock moved on.
  double StampAge() { return eng::SecondsBetween(StampInstant(), eng::Now(clock)); }
  // A room change's check, and its first pass.
  void CheckNow() {
    TimeManager::instance->Check();
    Step(kFramesToCheck);
  }
  // Meters stay within 0 and 100, so -1 can only mean that nothing was stored under the key.
  float Stored(const char* key) { return E().Saves().Load(key, -1.0f); }
};

TEST_F(Needs, MeterOperationsKeepTheirBoundsAndFeedTheLevelAsTheyShould) {
  using game::tuning::kKitchenLevelPer, game::tuning::kLivingAddPer, game::tuning::kLivingLevelPer;
  using game::tuning::kKitchenRemovePer;
  // Remove and AddTimed take seconds, which the meter's rate turns into points; AddLump takes the
  // points themselves.
  enum Op { Remove, AddTimed, AddLump };
  struct Case {
    const char* name;
    Op op;
    int meter;
    float start, amount;
    bool first_run_over;
    float value, progress;
  };
  // A timed rise earns level progress only if it ends below the cap and the first run is over. A
  // lump earns by the amount given, even where the meter cannot rise: 50 points on a full kitchen
  // still bring 50 times its level rate.
  const Case cases[] = {
      {"fall", Remove, kKitchen, 50, 100, true, 50 - kKitchenRemovePer * 100, 0},
      {"fall stops at 0", Remove, kKitchen, 0.1f, 100, true, 0, 0},
      {"timed rise", AddTimed, kLiving, 50, 5, true, 50 + kLivingAddPer * 5, kLivingLevelPer * 5},
      {"timed rise to the cap earns nothing", AddTimed, kLiving, 95, 5, true, 100, 0},
      {"timed rise in the first run earns nothing", AddTimed, kLiving, 50, 5, false, 50 + kLivingAddPer * 5,
       0},
      {"lump on a full meter still earns", AddLump, kKitchen, 100, 50, true, 100, kKitchenLevelPer * 50},
      {"lump in the first run earns", AddLump, kKitchen, 50, 30, false, 80, kKitchenLevelPer * 30},
      {"negative lump stops at 0 and earns nothing", AddLump, kKitchen, 30, -100, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the stores so that level progress starts from 0 and the expected figure is this
    // operation's alone.
    StartAfresh();
    E().Prefs().SetInt("NotFirstLaunch", 1);
    E().Prefs().SetInt("IsTutorial", c.first_run_over ? 1 : 0);
    LoadHouse();
    // Writes the value directly, leaving the label stale; the operation that follows has to
    // refresh it.
    Meter(c.meter).Valuee = c.start;
    if (c.op == Remove) ValueManager::instance->RemovePerSecRoom(c.amount, c.meter);
    if (c.op == AddTimed) ValueManager::instance->AddPerSecRoom(c.amount, c.meter);
    if (c.op == AddLump) ValueManager::instance->AddToRoomx(c.amount, c.meter);
    EXPECT_NEAR(Meter(c.meter).Valuee, c.value, 1e-4);
    EXPECT_NEAR(LevelManager::LevelFloat, c.progress, 1e-4);
    EXPECT_EQ(Meter(c.meter).Value->text, std::to_string(std::lround(c.value)) + "%");
  }
}

TEST_F(Needs, TheHouseStartsWithTheStoredMetersAndDirt) {
  FinishFirstRun();
  // Labels round to the nearest whole percent, halves upward: 12.5 shows as 13% and 99.6 as 100%.
  // The living room has nothing stored and starts at 50.
  E().Saves().Save("ValueKitchen", 12.5f);
  E().Saves().Save("ValueBedroom", 99.6f);
  E().Saves().Save("IsDirty", 1);
  LoadHouse();
  EXPECT_FLOAT_EQ(Meter(kLiving).Valuee, 50);
  EXPECT_FLOAT_EQ(Meter(kKitchen).Valuee, 12.5f);
  EXPECT_EQ(Meter(kKitchen).Value->text, "13%");
  EXPECT_EQ(Meter(kBedroom).Value->text, "100%");
  EXPECT_TRUE(ValueManager::IsDirty);
  // The change is stored at once, without waiting for a check.
  ValueManager::instance->SetDirty(false);
  EXPECT_EQ(E().Saves().Load("IsDirty", -1), 0);
}

TEST_F(Needs, AFirstCheckChargesNothingAndStoresAStamp) {
  FinishFirstRun();
  LoadHouse();
  CheckNow();
  EXPECT_FLOAT_EQ(Meter(kLiving).Valuee, 50);
  EXPECT_NEAR(StampAge(), kFrame, 1e-6);
  // The check stores the meters along with the stamp, even when their values have not changed.
  EXPECT_FLOAT_EQ(Stored("ValueLiving"), 50);
}

TEST_F(Needs, TimeAwayIsChargedOnceInOneStepHalfASecondAfterTheRoomChange) {
  FinishFirstRun();
  // Chosen to overshoot: 0.01 a second over 10000 s is 100 points, against the 50 the meter holds.
  // Set before the load because the house copies its rates when it is built.
  rates[kKitchen].remove = 0.01f;
  LoadHouse();
  CheckNow();
  eng::Instant left = StampInstant();
  RestartGame();
  clock.Advance(10000);
  LoadHouse();
  TimeManager::instance->Check();
  // One frame short of the half second, to show that the charge has not come yet.
  Step(kFramesToCheck - 1);
  EXPECT_FLOAT_EQ(Meter(kLiving).Valuee, 50);  // nothing falls between checks
  Step();
  double away = eng::SecondsBetween(left, eng::Now(clock));
  EXPECT_GT(away, 10000);
  EXPECT_FLOAT_EQ(Meter(kKitchen).Valuee, 0);  // 100 points due, clamped at 0
  const float living = 50 - game::tuning::kLivingRemovePer * static_cast<float>(away);
  EXPECT_NEAR(Meter(kLiving).Valuee, living, 1e-3);
  EXPECT_NEAR(Stored("ValueLiving"), living, 1e-3);
  // The next passes of the chain charge only their own 30 s.
  StepSeconds(60);
  EXPECT_NEAR(Meter(kLiving).Valuee, living - game::tuning::kLivingRemovePer * 60, 1e-3);
}

// The stamp never moves back: while the clock is behind nothing is charged, and once it is set right
// only the real time since the stamp is.
TEST_F(Needs, AClockSetBackChargesNothingAndKeepsTheLaterStamp) {
  FinishFirstRun();
  LoadHouse();
  CheckNow();
  const std::string stamp = StoredStamp();
  RestartGame();
  clock.Advance(-3600);
  LoadHouse();
  CheckNow();
  EXPECT_FLOAT_EQ(Meter(kLiving).Valuee, 50);
  EXPECT_FLOAT_EQ(Meter(kKitchen).Valuee, 50);
  EXPECT_EQ(StoredStamp(), stamp);
  // Gives the chain another pass while the clock is still behind the stamp.
  StepSeconds(30);
  EXPECT_FLOAT_EQ(Meter(kLiving).Valuee, 50);
  // This only delivers the quit to the components; the engine keeps running, so the test can go on
  // with the same house.
  E().BroadcastQuit();
  EXPECT_EQ(StoredStamp(), stamp) << "the quit moved the stamp back";

  clock.Advance(3600);
  // With the hour given back, what is left is the time really played since the stamp: the reload
  // and the check, about half a second, and the 30 s pass.
  const double real_seconds = StampAge();
  ASSERT_GT(real_seconds, 0);
  ASSERT_LT(real_seconds, 120);
  StepSeconds(30);
  EXPECT_NEAR(Meter(kLiving).Valuee, 50 - game::tuning::kLivingRemovePer * (real_seconds + 30), 1e-3);
}

TEST_F(Needs, ACheckThatEndsOutsideTheHouseLeavesTheTimeForTheNextCheckInTheHouse) {
  FinishFirstRun();
  LoadHouse();
  CheckNow();
  const std::string stamp = StoredStamp();
  TimeManager::instance->Check();
  E().LoadScene("MiniGame");  // replaces the house before the check's wait ends
  // Twice the check's wait, so its pass has come due with the house gone. It must neither move the
  // stamp nor lose the time keeper.
  Step(2 * kFramesToCheck);
  ASSERT_FALSE(E().IsSceneLoaded("Main"));
  ASSERT_TRUE(TimeManager::instance);
  EXPECT_EQ(StoredStamp(), stamp);
  clock.Advance(3000);
  LoadHouse();
  CheckNow();
  // Counted from the stamp of the first check, as the abandoned one left it alone.
  double away = eng::SecondsBetween(eng::ReadStamp(stamp).value(), eng::Now(clock));
  EXPECT_GT(away, 3000);
  EXPECT_NEAR(Meter(kLiving).Valuee, 50 - game::tuning::kLivingRemovePer * static_cast<float>(away), 1e-3);
}

TEST_F(Needs, TheBedroomMeterRisesOnlyWhileThePetReallySleeps) {
  using game::tuning::kBedroomAddPer, game::tuning::kBedroomLevelPer, game::tuning::kBedroomRemovePer;
  // The sleep flag and the animator's state are set apart because a rise needs both: the flag
  // alone only stops the fall.
  struct Case {
    const char* name;
    bool asleep;
    const char* state;
    float start, value, progress;
  };
  // Over 1000 s the third case runs into the cap from 99 and, like any timed rise that gets there,
  // earns nothing. The last one has the flag but not the sleeping state, so the meter stands still
  // at 50.
  const Case cases[] = {
      {"awake", false, "Normal_Iddle", 50, 50 - kBedroomRemovePer * 1000, 0},
      {"asleep", true, "SleepIddle", 50, 50 + kBedroomAddPer * 1000, kBedroomLevelPer * 1000},
      {"asleep at the cap", true, "SleepIddle", 99, 100, 0},
      {"in the dark but awake", true, "Light_On", 50, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfresh();
    FinishFirstRun();
    LoadHouse();
    Meter(kBedroom).Valuee = c.start;
    // Set directly, since Sleeping() would also choose a state for the pet; the next line picks
    // the one the case wants.
    ValueManager::IsSleeping = c.asleep;
    PetAnim().Play(c.state);
    ValueManager::instance->RemovePerSecAll(1000);
    EXPECT_NEAR(Meter(kBedroom).Valuee, c.value, 1e-3);
    EXPECT_NEAR(LevelManager::LevelFloat, c.progress, 1e-3);
    // The other meters fall whether the pet sleeps or not.
    EXPECT_NEAR(Meter(kLiving).Valuee, 50 - game::tuning::kLivingRemovePer * 1000, 1e-3);
  }
}

TEST_F(Needs, FallingAsleepAndWakingUpPlayTheirStatesAndAreStored) {
  FinishFirstRun();
  LoadHouse();
  ValueManager& meters = *ValueManager::instance;
  meters.Sleeping(true);
  EXPECT_TRUE(ValueManager::IsSleeping);
  EXPECT_EQ(E().Prefs().GetInt("IsSleeping"), 1);
  EXPECT_TRUE(Night().ActiveSelf());
  EXPECT_EQ(PetAnim().CurrentStateName(0), "SleepStart");
  // The test's animator has no transitions, so the pet has to be moved on from SleepStart by hand.
  PetAnim().Play("SleepIddle");
  meters.Sleeping(false);
  EXPECT_FALSE(ValueManager::IsSleeping);
  EXPECT_EQ(E().Prefs().GetInt("IsSleeping", -1), 0);
  EXPECT_FALSE(Night().ActiveSelf());
  // Waking may play either of two states, and both are right.
  std::string woke = PetAnim().CurrentStateName(0);
  EXPECT_TRUE(woke == "Wake_Up" || woke == "Wake_Up2") << woke;

  // Rested already (or hungry): the pet lies awake in the dark, and waking it plays nothing.
  Meter(kBedroom).Valuee = 100;
  meters.Sleeping(true);
  EXPECT_EQ(PetAnim().CurrentStateName(0), "Light_On");
  Step();
  meters.Sleeping(false);
  EXPECT_EQ(PetAnim().CurrentStateName(0), "Light_On");
}

TEST_F(Needs, AStartAsleepShowsTheNightUnlessThePetMustWake) {
  struct Case {
    float kitchen, bedroom;
    bool night;
  };
  // The first pet is fed and tired and sleeps on. A kitchen at 10 wakes the second from hunger,
  // and a bedroom at 60 wakes the third because it has rested enough.
  const Case cases[] = {{50, 30, true}, {10, 30, false}, {50, 60, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kitchen) + " " + std::to_string(c.bedroom));
    with_pet = false;  // the room change of a start asleep is the navigation's own work
    RestartGame();
    FinishFirstRun();
    E().Prefs().SetInt("IsSleeping", 1);
    E().Saves().Save("ValueKitchen", c.kitchen);
    E().Saves().Save("ValueBedroom", c.bedroom);
    LoadHouse();
    // The flag is still up in all three cases at this point; only the night differs.
    EXPECT_TRUE(ValueManager::IsSleeping);
    EXPECT_EQ(Night().ActiveSelf(), c.night);
  }
}

TEST_F(Needs, TheLightSwitchTogglesSleepAndTheBedroomButtons) {
  FinishFirstRun();
  LoadHouse();
  ValueManager& meters = *ValueManager::instance;
  // The row the fixture placed under the bedroom's actions, which the navigation lists as room 3's
  // canvas.
  eng::GameObject* row = BedroomActions().Child(0);
  meters.Toggle();
  EXPECT_TRUE(ValueManager::IsSleeping);
  EXPECT_FALSE(row->ActiveSelf());
  meters.Toggle();
  EXPECT_FALSE(ValueManager::IsSleeping);
  EXPECT_TRUE(row->ActiveSelf());
  // While the bedroom's wake-up scene runs the switch does nothing.
  PrefsSave::EnabledAssets = true;
  meters.Toggle();
  EXPECT_FALSE(ValueManager::IsSleeping);
  // Were this left on, the next toggle would be ignored and DisableToggle would be tried on a pet
  // already awake.
  PrefsSave::EnabledAssets = false;
  meters.Toggle();
  meters.DisableToggle();
  EXPECT_FALSE(ValueManager::IsSleeping);
  EXPECT_TRUE(row->ActiveSelf());
}

TEST_F(Needs, QuittingDuringTheFirstRunWipesThePreferencesOnly) {
  // IsTutorial stays unset, so the house opens without the intro but the first run still counts as
  // unfinished.
  E().Prefs().SetInt("NotFirstLaunch", 1);
  LoadHouse();
  PrefsSave::instance->AdCoins(100);
  CheckNow();
  ValueManager::instance->AddToRoomx(30, kKitchen);
  E().BroadcastQuit();
  RestartGame();
  for (const char* key : {"Coins", "NotFirstLaunch", "sysString", "IsSleeping"})
    EXPECT_FALSE(E().Prefs().HasKey(key)) << key;
  // The meters live in the other store, which the wipe leaves alone: 50 + 30 = 80.
  EXPECT_FLOAT_EQ(Stored("ValueKitchen"), 80);
  LoadHouse();
  // The 100 coins are gone with the preferences and the wallet is back at its starting 50. The
  // intro opens again because NotFirstLaunch went too.
  EXPECT_EQ(PrefsSave::Coins, 50);
  EXPECT_TRUE(E().IsSceneLoaded("Intro"));
  EXPECT_FLOAT_EQ(Meter(kKitchen).Valuee, 80);
}

TEST_F(Needs, QuittingAfterTheFirstRunSavesTheStampAndTheMeters) {
  FinishFirstRun();
  LoadHouse();
  ValueManager::instance->AddPerSecRoom(5, kLiving);
  // No check has been asked for, so these two seconds take nothing off the meter.
  StepSeconds(2);
  E().BroadcastQuit();
  RestartGame();
  EXPECT_FLOAT_EQ(Stored("ValueLiving"), 50 + game::tuning::kLivingAddPer * 5);
  EXPECT_NEAR(StampAge(), 0, 1e-6);  // written by the quit itself
  EXPECT_EQ(E().Prefs().GetInt("NotFirstLaunch"), 1);
}

TEST_F(Needs, CareSurvivesAKillBetweenChecks) {
  FinishFirstRun();
  LoadHouse();
  ValueManager::instance->AddToRoomx(20, kKitchen);
  EXPECT_FLOAT_EQ(Stored("ValueKitchen"), 70);  // a lump is stored at once
  ValueManager::instance->AddPerSecRoom(5, kLiving);
  EXPECT_FLOAT_EQ(Stored("ValueLiving"), 50 + game::tuning::kLivingAddPer * 5);  // and so is timed care
  // Going to the background must leave the stored care as it was.
  E().BroadcastPause(true);
  EXPECT_FLOAT_EQ(Stored("ValueLiving"), 50 + game::tuning::kLivingAddPer * 5);
  RestartGame();  // killed in the background
  // The reload shows the stored values unreduced, as time away is charged by a check and none is
  // made here.
  LoadHouse();
  EXPECT_FLOAT_EQ(Meter(kKitchen).Valuee, 70);
  EXPECT_FLOAT_EQ(Meter(kLiving).Valuee, 50 + game::tuning::kLivingAddPer * 5);
}

TEST_F(Needs, BarsEaseTowardTheirValuesAndShowHowUrgentTheyAre) {
  FinishFirstRun();
  LoadHouse();
  eng::Image& bar = *Meter(kKitchen).Img;
  // The kitchen stands at 50, so the bar has half its length to travel: after a quarter of a
  // second it should be near 0.75.
  bar.fill_amount = 1;
  StepSeconds(0.25);
  EXPECT_NEAR(bar.fill_amount, 0.75f, 0.04f);  // a full bar per second
  StepSeconds(1);
  EXPECT_NEAR(bar.fill_amount, 0.5f, 0.03f);
  const float settled = bar.fill_amount;
  StepSeconds(1);
  EXPECT_FLOAT_EQ(bar.fill_amount, settled);  // close enough: it stays

  struct Case {
    float value;
    const char* tint;
  };
  // The edges belong to yellow: 50 and 20 are both yellow, 50.5 is green and 19.9 is red.
  const Case cases[] = {{80, "green"},  {50.5f, "green"}, {50, "yellow"},
                        {20, "yellow"}, {19.9f, "red"},   {0, "red"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Moves the meter by the difference to the wanted value, for instance +30 from 50 to 80, then
    // -29.5 to 50.5.
    ValueManager::instance->AddToRoomx(c.value - Meter(kKitchen).Valuee, kKitchen);
    Step();
    const eng::Color tint = bar.color;
    // Tints are sorted by rough channel limits, so a shade may change a little without breaking
    // the test. Checking all three flags also shows that a tint fits just one of them.
    bool is_green = tint.g > 0.7f && tint.r<0.5f, is_red = tint.r> 0.85f && tint.g < 0.4f;
    bool is_yellow = tint.r > 0.9f && tint.g > 0.7f;
    EXPECT_EQ(is_green, std::string(c.tint) == "green");
    EXPECT_EQ(is_yellow, std::string(c.tint) == "yellow");
    EXPECT_EQ(is_red, std::string(c.tint) == "red");
  }
}

TEST_F(Needs, TheRoomsLightAndLabelAreTheOnlyOnesShown) {
  FinishFirstRun();
  LoadHouse();
  // Room 4 has no meter, so going there must switch off every light and label, the bathroom's
  // included.
  for (int room : {kBathroom, 4}) {
    ValueManager::instance->EDLight(room);
    for (int m = 0; m < 4; ++m) {
      EXPECT_EQ(Meter(m).Light->ActiveSelf(), m == room) << room << " " << m;
      EXPECT_EQ(Meter(m).Value->Object().ActiveSelf(), m == room) << room << " " << m;
    }
  }
}

}  // namespace
