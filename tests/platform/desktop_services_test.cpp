// The desktop's files, clock, log and data folder.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/sdl/desktop_services.h"
#include "support/engine_fixture.h"

namespace {

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied into a string before `setenv` runs, since the pointer from `getenv`
    // may not outlive a change to the environment.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    // An empty optional means the variable was not set at all, so it is removed again. One that
    // was set but empty is put back as empty.
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Kept as a bare pointer, so the name must outlive the scope; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

// The folders come first because `ofstream` does not create them. The stream is a temporary, so
// the file is closed and complete when the function returns.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

TEST(FileAssets, ReadsFilesUnderItsRootOnly) {
  test::TempDir dir;
  WriteFile(dir.path() / "root/art/a.svg", "<svg/>");
  WriteFile(dir.path() / "secret.txt", "outside");
  plat::FileAssets assets(dir.path() / "root");
  EXPECT_EQ(assets.Read("art/a.svg"), "<svg/>");
  EXPECT_EQ(assets.Read("./art/a.svg"), "<svg/>");
  EXPECT_EQ(assets.Read("art/missing.svg"), std::nullopt);
  EXPECT_EQ(assets.Read("art"), std::nullopt);  // a folder is not a file
  // `secret.txt` really exists beside the root, so a path that climbed out would return its text.
  // The string with length 11 holds a NUL after the nine characters of `art/a.svg`; cut there, it
  // would name a real file.
  const std::string refused[] = {
      "../secret.txt",
      "art/../../secret.txt",
      "..",
      "art/..",
      "..\\secret.txt",
      (dir.path() / "secret.txt").string(),
      "/etc/passwd",
      "\\secret.txt",
      "C:secret.txt",
      std::string("art/a.svg\0x", 11),
      "",
  };
  for (const std::string& path : refused) EXPECT_EQ(assets.Read(path), std::nullopt) << path;
  EXPECT_TRUE(plat::IsSafeAssetPath("art/..a/b..svg"));  // dots inside names are fine
}

TEST(SystemClock, GivesUtcNowAndTheLocalOffset) {
  plat::SystemClock clock;
  int64_t expected = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  EXPECT_NEAR(static_cast<double>(clock.NowUnixMicros()), static_cast<double>(expected), 2e6);
  struct Case {
    const char* tz;
    int64_t offset;
  };
  // POSIX zones count west as positive: "XYZ-5" is five hours east of UTC.
  for (Case c : {Case{"UTC0", 0}, Case{"XYZ-5", 5 * 3600}, Case{"XYZ+3:30", -(3 * 3600 + 1800)}}) {
    ScopedEnv tz("TZ", c.tz);
    tzset();
    EXPECT_EQ(clock.LocalOffsetSeconds(), c.offset) << c.tz;
  }
  // Each `ScopedEnv` has restored TZ by now, and this makes the C library read it again for later
  // tests.
  tzset();
}

TEST(FileLog, AppendsEveryLineToTheLogFile) {
  test::TempDir dir;
  // This temporary log is gone at the end of the statement, so the second one below must append to
  // an existing file.
  plat::FileLog(dir.path() / "data").Line("first run");
  {
    plat::FileLog log(dir.path() / "data");
    log.Line("second run");
    // Flushed at once: readable while the log is still open.
    std::ifstream in(dir.path() / "data/log.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "first run\nsecond run\n");
  }
}

TEST(DefaultDataDir, IsTheUsersFolderForTheGame) {
  test::TempDir dir;
  // Points the lookup at the temporary folder, so the test creates nothing in the user's own.
  ScopedEnv data_home("XDG_DATA_HOME", dir.path().string());
  std::string data = plat::DefaultDataDir();
  EXPECT_EQ(data, (dir.path() / "Small Studio" / "petgame").string() + "/");
  EXPECT_TRUE(std::filesystem::is_directory(data));
}

}  // namespace
