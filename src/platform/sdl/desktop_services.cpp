/*
 * Backs the engine's asset, clock and log interfaces and adds free functions for the data folder,
 * links and message boxes. An asset read passes the path check before the path is joined to the
 * root, and answers nullopt when the path is refused, is no regular file or cannot be opened. Of
 * the classes, the log alone has state that changes after construction, and a mutex guards it.
 */
#include "platform/sdl/desktop_services.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <sstream>

namespace plat {

bool IsSafeAssetPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  if (path.find(':') != std::string::npos || path.find('\0') != std::string::npos) return false;
  size_t start = 0;
  // A trailing slash leaves start equal to the size, which compare still accepts, as one last
  // empty part. Parts are compared whole: "a/../b" is refused, "a..b" passes.
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> FileAssets::Read(const std::string& path) const {
  if (!IsSafeAssetPath(path)) return std::nullopt;
  std::filesystem::path full = root_ / path;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(full, ec)) return std::nullopt;
  std::ifstream in(full, std::ios::binary);
  if (!in) return std::nullopt;
  // Straight into the string, sized from the file: sounds and pictures are read at start-up.
  std::string bytes;
  uintmax_t size = std::filesystem::file_size(full, ec);
  if (!ec) {
    bytes.resize(static_cast<size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after its size was taken gives fewer bytes, so the string is cut to what
    // arrived.
    bytes.resize(static_cast<size_t>(in.gcount()));
    // A file that grew while read: take the rest too.
    for (char buf[4096]; in.read(buf, sizeof buf) || in.gcount() > 0;) bytes.append(buf, in.gcount());
    return bytes;
  }
  // Reached when the size could not be had: the stream is copied until it ends.
  std::ostringstream stream;
  stream << in.rdbuf();
  return std::move(stream).str();
}

int64_t SystemClock::NowUnixMicros() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::LocalOffsetSeconds() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff;
}

FileLog::FileLog(const std::filesystem::path& data_dir) {
  std::error_code ec;
  std::filesystem::create_directories(data_dir, ec);
  file_.open(data_dir / "log.txt", std::ios::app);
}

void FileLog::Line(const std::string& text) {
  std::lock_guard lock(mutex_);
  std::fprintf(stderr, "%s\n", text.c_str());
  if (file_) file_ << text << '\n' << std::flush;
}

std::string DefaultDataDir() {
  char* pref = SDL_GetPrefPath("Small Studio", "petgame");
  if (!pref) return "./";
  std::string dir = pref;
  SDL_free(pref);
  return dir;
}

bool OpenUrl(const std::string& url) {
  bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!web || url.find_first_of(" \n\r\t\"") != std::string::npos) return false;
  return SDL_OpenURL(url.c_str()) == 0;
}

void ShowMessage(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

}  // namespace plat
