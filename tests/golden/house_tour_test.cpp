// The golden house tour: tests/data/golden/house_tour.script replayed through the real game binary
// with a fixed seed and clock must print exactly the recorded `dump` and `ui` lines and draw exactly
// the recorded screenshots. It guards refactors: a difference is a change the player can see.
//
// PET_GOLDEN_RECORD=1 (scripts/record-golden.sh) writes the expected files instead of comparing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/sdl/pixels.h"
#include "support/engine_fixture.h"
#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;

constexpr long long kClock = 1780315200;  // 2026-06-01T12:00:00Z
constexpr const char* kRecord = "scripts/record-golden.sh";

const fs::path kGoldenDir = fs::path(PET_TEST_DATA_DIR) / "golden";

std::vector<std::string> ReadLines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path);
  for (const std::string& line : lines) out << line << '\n';
}

// The script with each `screenshot NAME` written into `shots`; the names in script order.
std::string PlaceScreenshots(const std::vector<std::string>& script, const fs::path& shots,
                             std::vector<std::string>& names) {
  const std::string command = "screenshot ";
  std::string text;
  for (const std::string& line : script) {
    if (line.rfind(command, 0) == 0) {
      names.push_back(line.substr(command.size()));
      text += command + (shots / names.back()).string() + '\n';
    } else {
      text += line + '\n';
    }
  }
  return text;
}

// The first line that differs, with its number and the text around its first differing character.
std::string FirstDifference(const std::vector<std::string>& expected,
                            const std::vector<std::string>& actual) {
  const size_t common = std::min(expected.size(), actual.size());
  for (size_t i = 0; i < common; ++i) {
    if (expected[i] == actual[i]) continue;
    const auto [e, a] =
        std::mismatch(expected[i].begin(), expected[i].end(), actual[i].begin(), actual[i].end());
    const size_t at = static_cast<size_t>(e - expected[i].begin());
    const size_t from = at < 60 ? 0 : at - 60;
    std::ostringstream out;
    out << "line " << i + 1 << " differs at character " << at + 1 << ":\n  expected ..."
        << expected[i].substr(from, 160) << "\n  actual   ..." << actual[i].substr(from, 160);
    return out.str();
  }
  if (expected.size() == actual.size()) return "";
  std::ostringstream out;
  out << "line " << common + 1 << ": expected " << expected.size() << " lines, the run printed "
      << actual.size();
  if (common < actual.size()) out << "; the first extra one: " << actual[common].substr(0, 160);
  return out.str();
}

// Pixels whose decoded RGBA differs in any channel; -1 when the sizes differ or a file cannot be read.
long long DifferingPixels(const fs::path& expected, const fs::path& actual) {
  const std::optional<plat::Pixels> e = plat::LoadPng(expected.string());
  const std::optional<plat::Pixels> a = plat::LoadPng(actual.string());
  if (!e || !a || e->width != a->width || e->height != a->height) return -1;
  long long differing = 0;
  for (int y = 0; y < e->height; ++y)
    for (int x = 0; x < e->width; ++x) differing += !std::equal(e->At(x, y), e->At(x, y) + 4, a->At(x, y));
  return differing;
}

TEST(GoldenRun, TheHouseTourPrintsAndDrawsExactlyTheRecordedRun) {
  const std::vector<std::string> script = ReadLines(kGoldenDir / "house_tour.script");
  ASSERT_FALSE(script.empty()) << "no script at " << kGoldenDir;
  test::TempDir data, shots;
  std::vector<std::string> names;
  const std::string text = PlaceScreenshots(script, shots.path(), names);
  const test::GameRun run = test::RunGame(data.path().string(), text, kClock, {"--seed", "1"});
  ASSERT_EQ(run.exit_code, 0) << run.err;

  const fs::path expected_lines = kGoldenDir / "house_tour.expected";
  if (std::getenv("PET_GOLDEN_RECORD")) {
    WriteLines(expected_lines, run.lines);
    for (const std::string& name : names)
      fs::copy_file(shots.path() / name, kGoldenDir / name, fs::copy_options::overwrite_existing);
    std::printf("recorded %zu lines and %zu screenshots in %s\n", run.lines.size(), names.size(),
                kGoldenDir.c_str());
    return;
  }

  const std::string difference = FirstDifference(ReadLines(expected_lines), run.lines);
  if (!difference.empty())
    ADD_FAILURE() << "The house tour printed something else than " << expected_lines.string() << ", "
                  << difference << "\nIf the change is meant, run " << kRecord
                  << ", look at the screenshots and say why in the commit.";
  for (const std::string& name : names) {
    const long long differing = DifferingPixels(kGoldenDir / name, shots.path() / name);
    EXPECT_EQ(differing, 0)
        << name << ": " << differing
        << " pixels differ (-1: a missing file or another size). If the change is meant, run " << kRecord
        << " and look at the new screenshot.";
  }
}

}  // namespace
