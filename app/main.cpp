// The game's executable: the desktop window, or the headless runner (--headless).
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "engine/engine.h"
#include "engine/store/pref_store.h"
#include "engine/store/purchase.h"
#include "engine/store/save_store.h"
#include "game/game.h"
#include "game/script.h"
#include "host/desktop_host.h"
#include "host/headless_host.h"
#include "platform/ffmpeg/ffmpeg_video.h"
#include "platform/sdl/audio_out.h"
#include "platform/sdl/desktop_loop.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/folder_lock.h"
#include "platform/sdl/microphone.h"
#include "platform/sdl/video.h"
#include "runner.h"
#include "state/stored_ranges.h"

namespace {

// Parse fills this once and main only reads it. The has_ flags record that an option was given,
// which the value alone cannot show: a window launch without --seed draws its own seed, while a
// headless one runs with the default 1.
struct Options {
  bool headless = false;
  std::string data_dir;
  std::string script;  // empty: stdin ("-")
  std::string assets;
  uint64_t seed = 1;
  bool has_seed = false;
  bool has_clock = false;
  int64_t clock = 0;  // Unix seconds
  bool manual_host = false;
};

[[noreturn]] void Usage(const std::string& problem) {
  std::cerr
      << "petgame: " << problem << "\n"
      << "usage: petgame [--data-dir DIR] [--assets DIR] [--seed N]\n"
      << "       petgame --headless [--data-dir DIR] [--script FILE|-] [--seed N] [--clock EPOCH_SECONDS]\n"
      << "               [--host-answers auto|manual]\n";
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the argument after the option and moves i past it, so the loop does not read the value
    // as an option. Whatever follows is taken, even text that starts with two dashes.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage(a + " needs a value");
      return argv[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--data-dir") {
      o.data_dir = value();
    } else if (a == "--script") {
      o.script = value();
    } else if (a == "--assets") {
      o.assets = value();
    } else if (a == "--seed") {
      std::string v = value();
      auto r = std::from_chars(v.data(), v.data() + v.size(), o.seed);
      // from_chars stops at the first character that is no digit, so the end pointer is checked
      // too: 12x parses as 12 with r.ptr on the x, and is refused. A minus sign or a number over
      // 64 bits sets r.ec.
      if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size())
        Usage("--seed needs a whole number");
      o.has_seed = true;
    } else if (a == "--clock") {
      if (!game::ParseClockSeconds(value(), o.clock))
        Usage("--clock needs whole seconds since 1970, up to the end of year 9999");
      o.has_clock = true;
    } else if (a == "--host-answers") {
      std::string v = value();
      if (v != "auto" && v != "manual") Usage("--host-answers takes auto or manual");
      o.manual_host = v == "manual";
    } else {
      Usage("unknown option " + a);
    }
  }
  if (o.script == "-") o.script.clear();
  return o;
}

// The shipped assets: --assets, then assets/ beside the executable, then the source tree's.
std::string AssetRoot(const Options& o, const char* argv0) {
  if (!o.assets.empty()) return o.assets;
  std::error_code ec;
  auto beside = std::filesystem::absolute(argv0, ec).parent_path() / "assets";
  // Only a folder that holds art counts; an assets folder without it falls through to the built-in
  // path.
  if (!ec && std::filesystem::is_directory(beside / "art")) return beside.string();
  return PET_ASSET_DIR;
}

// A seed for a launch in the window: from the system's entropy, so each launch draws its own idles,
// promotions and prices.
uint64_t EntropySeed() {
  std::random_device entropy;
  // Each draw gives 32 bits, so two are joined, the first as the high half. The cast has to come
  // before the shift, since shifting a 32-bit value by 32 is undefined.
  return (static_cast<uint64_t>(entropy()) << 32) | entropy();
}

// Each call opens the file, writes and closes it within one statement, because the stream is a
// temporary, so no handle stays open between calls. Append keeps what is there, Write replaces it.
class DataFiles : public game::HostFiles {
 public:
  explicit DataFiles(std::filesystem::path dir) : dir_(std::move(dir)) {}
  void Append(const std::string& name, const std::string& line) override {
    std::ofstream(dir_ / name, std::ios::app) << line << '\n';
  }
  void Write(const std::string& name, const std::string& text) override {
    std::ofstream(dir_ / name, std::ios::trunc) << text;
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace

// Builds the parts in the order they depend on each other: folder, lock, log, stores, hosts,
// services, then video, engine and audio. The engine is given plain pointers to these locals, so
// they must be declared before it and are destroyed after it. The audio output comes after the
// engine whose sound it plays, and goes first.
int main(int argc, char** argv) {
  Options opt = Parse(argc, argv);
  if (opt.headless) {
    // No window and no sound card: SDL's dummy drivers, unless the caller chose (e.g. disk audio).
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  std::string data_dir = opt.data_dir.empty() ? plat::DefaultDataDir() : opt.data_dir;
  std::error_code ec;
  std::filesystem::create_directories(data_dir, ec);

  // Before anything is written in the folder: one copy of the game at a time.
  plat::FolderLock lock(data_dir);
  if (lock.state() == plat::FolderLock::State::kTaken) {
    const std::string text = "The game is already running on its data folder " + data_dir + ".";
    if (opt.headless) {
      std::cerr << "petgame: " << text << "\n";
    } else {
      plat::ShowMessage("Pet House", text);
    }
    return 3;
  }
  // Neither taken nor held means the folder could not be locked: the game still runs, but both
  // stores are opened with writable false.
  const bool writable = lock.state() == plat::FolderLock::State::kHeld;

  plat::FileLog log(data_dir);
  if (!writable)
    log.Line("The data folder " + data_dir + " cannot be locked (" + lock.Problem() + "): nothing is saved");
  plat::FileAssets assets(AssetRoot(opt, argv[0]));
  plat::SystemClock system_clock;
  // Seconds become microseconds: --clock 86400 starts at 86400000000. Parse has already limited
  // the value to the year 9999, about 2.5e17 microseconds, which fits in 64 bits.
  int64_t start_micros = opt.has_clock ? opt.clock * 1000000 : system_clock.NowUnixMicros();
  eng::ManualClock manual_clock(start_micros, system_clock.LocalOffsetSeconds());
  const eng::ValueRanges& ranges = game::StoredRanges();
  auto saves =
      eng::SaveStore::Open((std::filesystem::path(data_dir) / "save.db").string(), log, &ranges, writable);
  auto prefs =
      eng::PrefStore::Open((std::filesystem::path(data_dir) / "prefs.db").string(), log, &ranges, writable);
  // Needs both stores open, and runs before the engine is given them.
  eng::FinishPurchase(*prefs, *saves);

  DataFiles files(data_dir);
  game::HeadlessHost headless_host;
  game::DesktopHost desktop_host(files);
  if (opt.manual_host) headless_host.mode = game::AnswerMode::Manual;

  // Headless, the capture keeps to the frames, so a voice fed from a file gives the same run each time.
  plat::SdlMicrophone microphone(log, opt.headless ? plat::CapturePace::Frames : plat::CapturePace::Realtime);
  desktop_host.has_capture_device = !microphone.Devices().empty();

  eng::EngineServices services;
  services.microphone = &microphone;
  services.log = &log;
  // The cast gives both branches of the conditional one type; pointers to two sibling classes have
  // no common type by themselves.
  services.clock = opt.headless ? static_cast<eng::WallClock*>(&manual_clock) : &system_clock;
  services.assets = &assets;
  services.host = opt.headless ? static_cast<eng::Host*>(&headless_host) : &desktop_host;
  services.saves = saves.get();
  services.prefs = prefs.get();
  services.seed = opt.seed;
  plat::FfmpegVideos videos;
  services.video = &videos;

  if (opt.headless) {
    auto video = plat::Video::OpenHeadless(assets, log, 540, 960);
    if (!video) {
      std::cerr << "petgame: could not start the headless renderer\n";
      return 1;
    }
    services.view_width = 540;
    services.view_height = 960;
    eng::Engine engine(services);
    auto audio = plat::AudioOut::Open(engine.Audio(), log);
    game::StartGame(engine);
    Runner runner(engine, manual_clock, headless_host, *video, audio.get(), std::cout, std::cerr);
    runner.on_quit = [&] {
      game::QuitGame(engine);
      if (audio) audio->Drain(120);
    };
    int code;
    if (opt.script.empty()) {
      code = runner.Run(std::cin);
    } else {
      std::error_code not_a_file;
      std::ifstream script(opt.script);
      // Opening a directory as a stream can succeed, so that is tested separately; not_a_file
      // keeps a failing check from throwing.
      if (!script || std::filesystem::is_directory(opt.script, not_a_file)) {
        std::cerr << "petgame: cannot read the script " << opt.script << "\n";
        return 2;
      }
      code = runner.Run(script);
    }
    // The end of the input without `quit` ends the run as a killed app would: nothing more is saved.
    std::fflush(stdout);
    // _Exit skips the destructors of the engine, the stores and the rest; only code 0, after quit,
    // returns normally and runs them. A script that ends after one step gives -1 and leaves here
    // with status 0.
    if (code < 0) std::_Exit(0);
    if (code != 0) std::_Exit(code);
    return 0;
  }

  auto video = plat::Video::OpenWindow(assets, log, "Pet House", 540, 960);
  if (!video) {
    std::cerr << "petgame: could not open a window (is a display available?)\n";
    return 1;
  }
  // Logged, so that any launch can be replayed with --seed.
  services.seed = opt.has_seed ? opt.seed : EntropySeed();
  log.Line("Seed " + std::to_string(services.seed));
  auto view = video->ViewSize();
  services.view_width = view.width;
  services.view_height = view.height;
  eng::Engine engine(services);
  auto audio = plat::AudioOut::Open(engine.Audio(), log);
  // The callbacks are set before Attach and StartGame, so they are in place for whatever the host
  // is asked during the start. They hold references to video and log, which live until RunDesktop
  // has returned.
  desktop_host.on_move_to_back = [&] { video->Minimize(); };
  desktop_host.on_open_link = [&](const std::string& url) {
    if (!plat::OpenUrl(url)) log.Line("Link not opened: " + url);
  };
  desktop_host.on_strip = [&](const game::HostStrip& strip) {
    // shown is tested first, so a hidden strip clears the banner whatever top says.
    const auto place = !strip.shown ? plat::BannerPlace::None
                       : strip.top  ? plat::BannerPlace::Top
                                    : plat::BannerPlace::Bottom;
    video->SetBanner(place, strip.text);
  };
  desktop_host.Attach(engine);
  game::StartGame(engine);
  plat::LoopHooks hooks;
  hooks.on_quit = [&] { game::QuitGame(engine); };
  hooks.on_background = [&](bool background) { engine.BroadcastPause(background); };
  // Answers reach the engine before the frame, the same order Runner::Frame keeps in the headless
  // run.
  hooks.before_frame = [&] { desktop_host.DeliverAnswers(engine); };
  return plat::RunDesktop(engine, *video, audio.get(), hooks);
}
