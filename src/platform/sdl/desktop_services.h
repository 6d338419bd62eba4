// The services the engine gets from a desktop: files, the wall clock, the log, the data folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

#include "engine/services.h"

namespace plat {

// Files under a root folder. Safe to call from several threads at once (it keeps no state).
// Paths that could leave the root (a ".." part, an absolute or drive path) are refused.
class FileAssets final : public eng::AssetSource {
 public:
  explicit FileAssets(std::filesystem::path root) : root_(std::move(root)) {}
  std::optional<std::string> Read(const std::string& path) const override;

 private:
  std::filesystem::path root_;
};

// Whether `path` names something inside an asset root: relative, no "..", no drive or NUL.
bool IsSafeAssetPath(const std::string& path);

class SystemClock final : public eng::WallClock {
 public:
  int64_t NowUnixMicros() const override;
  int64_t LocalOffsetSeconds() const override;
};

// Each line goes to stderr and is appended to <data dir>/log.txt (stderr alone when that cannot be
// opened), flushed at once so a crash loses nothing. Lines from several threads do not interleave.
class FileLog final : public eng::Log {
 public:
  explicit FileLog(const std::filesystem::path& data_dir);
  void Line(const std::string& text) override;

 private:
  std::mutex mutex_;
  std::ofstream file_;
};

// The per-user folder for the game's saves and log (created if needed), ending in a separator.
// Falls back to the current folder when the system has none.
std::string DefaultDataDir();

// Opens a web or store link in the system's browser. Only http and https links are opened: a link
// comes from the game's data, and another scheme could start a program. False when refused or failed.
bool OpenUrl(const std::string& url);

// A message box with one button, for what the player must read before the game quits; on standard error
// as well (where no box can be shown).
void ShowMessage(const std::string& title, const std::string& text);

}  // namespace plat
