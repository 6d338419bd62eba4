#include "state/stored_ranges.h"

#include <array>
#include <cstdint>
#include <limits>

namespace game {
namespace {

constexpr double kMost = std::numeric_limits<int32_t>::max();
constexpr eng::ValueRange Flag(std::string_view key) {
  return {key, eng::kIntKind, 0, 1, 0};
}
constexpr eng::ValueRange Count(std::string_view key) {
  return {key, eng::kIntKind, 0, kMost, 0};
}
constexpr eng::ValueRange Whole(std::string_view key, double min, double max) {
  return {key, eng::kIntKind, min, max, 0};
}
// A float with its default, for a value that is not a number.
constexpr eng::ValueRange Meter(std::string_view key, double fallback) {
  return {key, eng::kFloatKind, 0, 100, fallback};
}

// Longer patterns first where one key could match two. Selections (an item, a soap, a language button,
// today's board) are indices at least 0 here; their readers also keep them within their catalogs.
constexpr std::array kRanges = {
    // Preference store.
    Count("Coins"),
    Count("Diamonds"),
    Count("Stars"),
    Flag("NotFirstLaunch"),
    Flag("IsTutorial"),
    Flag("IsSleeping"),
    Flag("firstEntryEver"),
    Flag("Tutorial#"),
    Flag("PlaygroundIsBuyed#"),
    Flag("PlaygroundIsUnlocked#"),
    Flag("Playground#"),
    Flag("TutorialPlayGroundObjects*"),
    Flag("TutorialPlayGround"),
    // Save store.
    Whole("LastRoom", 0, 4),
    Meter("ValueLiving", 50),
    Meter("ValueKitchen", 50),
    Meter("ValueWc", 50),
    Meter("ValueBedroom", 50),
    Flag("IsDirty"),
    Flag("IsDirtyTeeths"),
    Whole("Level", 1, 30),
    Meter("LevelPrec", 0),
    Flag("Room#Class*Asset#"),
    Count("Room#Class*"),
    Flag("#Tutorial#"),
    Flag("IsSpecial"),
    Count("Food#"),
    Flag("Soap#"),
    Count("CurrectSoap"),
    Flag("IsSound"),
    Flag("IsFx"),
    Flag("IsMic"),
    Flag("IsNotif"),
    Count("LangLight"),
    Flag("Community#"),
    Count("ratecount"),
    Flag("rate"),
    Flag("MiniGame"),
    Flag("IsDaily"),
    Count("CountDayCollection"),
    Flag("FingerPinatas"),
    Flag("FirstTimeBirthday"),
    Count("CurrectTask"),
    Count("Task#"),
    Flag("TaskSpin"),
};

}  // namespace

const eng::ValueRanges& StoredRanges() {
  static const eng::ValueRanges ranges(kRanges);
  return ranges;
}

}  // namespace game
