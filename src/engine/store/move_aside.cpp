/*
 * Gives a store file and its journal companions a new numbered name beside the old one, so the
 * bytes stay on disk. Both entry points share one routine and differ in the tag and in whether the
 * main file goes along. It first finds a number that is free, then renames companions before the
 * main file. Renames already done stay done when a later one fails.
 */
#include "engine/store/move_aside.h"

#include <array>
#include <string>

namespace eng {
namespace {

// Companions first: a -wal left behind would be replayed into the fresh store created in its place.
constexpr std::array<const char*, 3> kSuffixes = {"-wal", "-shm", ""};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
  return file.string() + suffix;
}

// Looks at the entry itself, not a link's target: a dangling link counts as taken, since a rename
// would replace it.
bool Exists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

bool AnyExists(const std::filesystem::path& base) {
  for (const char* suffix : kSuffixes) {
    if (Exists(WithSuffix(base, suffix))) return true;
  }
  return false;
}

std::filesystem::path AsidePath(const std::filesystem::path& file, const char* tag, int n) {
  return file.string() + tag + std::to_string(n);
}

std::filesystem::path Move(const std::filesystem::path& file, const char* tag, bool with_file,
                           std::error_code& error) {
  // A number is free only when all three names are: a lone `x.corrupt-1-wal` makes n 2, so an old
  // journal is never paired with a newly moved file.
  int n = 1;
  while (AnyExists(AsidePath(file, tag, n))) ++n;
  std::filesystem::path aside = AsidePath(file, tag, n);
  for (const char* suffix : kSuffixes) {
    if (!with_file && *suffix == '\0') continue;
    std::filesystem::path from = WithSuffix(file, suffix);
    if (!Exists(from)) continue;
    std::filesystem::rename(from, WithSuffix(aside, suffix), error);
    if (error) return {};
  }
  return aside;
}

}  // namespace

std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error) {
  return Move(file, ".corrupt-", true, error);
}

std::filesystem::path MoveJournalAside(const std::filesystem::path& file, std::error_code& error) {
  return Move(file, ".foreign-", false, error);
}

}  // namespace eng
