// What the app hands the engine: the only ways the core reaches the clock, files, the log and the host.
// The core never reads a clock or a file on its own, so a test can supply all of these.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Debug lines of the game, written as the game words them (no levels, no format).
class Log {
 public:
  virtual ~Log() = default;
  virtual void Line(const std::string& text) = 0;
};

// The wall clock: now as a UTC instant, and the local offset that was in force at that instant.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual int64_t NowUnixMicros() const = 0;       // microseconds since 1970-01-01 UTC
  virtual int64_t LocalOffsetSeconds() const = 0;  // local time minus UTC, seconds
};

// A wall clock that only moves when told to: the headless runner's `--clock` and `clock +S`, and tests.
class ManualClock final : public WallClock {
 public:
  explicit ManualClock(int64_t unix_micros = 0, int64_t offset_seconds = 0)
      : now_(unix_micros), offset_(offset_seconds) {}
  int64_t NowUnixMicros() const override { return now_; }
  int64_t LocalOffsetSeconds() const override { return offset_; }
  void Set(int64_t unix_micros) { now_ = unix_micros; }
  void Advance(double seconds) { now_ += static_cast<int64_t>(seconds * 1e6); }

 private:
  int64_t now_;
  int64_t offset_;
};

// Read-only access to the shipped assets (assets/ on the desktop, the APK's assets on a phone).
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  // The file's bytes, or nothing when it does not exist. `path` is relative to the assets root.
  virtual std::optional<std::string> Read(const std::string& path) const = 0;
};

// The host activity: the phone's side of the app. Calls go out by method name with one string;
// answers come back later as messages to named objects (Engine::SendMessage).
class Host {
 public:
  virtual ~Host() = default;
  virtual void Call(const std::string& method, const std::string& arg) = 0;
  // The few calls that answer at once (the microphone permission test).
  virtual bool CallBool(const std::string& method) = 0;
  // Opening a link in the system browser or store.
  virtual void OpenLink(const std::string& url) = 0;
};

}  // namespace eng
