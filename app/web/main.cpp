// The game in a browser page (the web build's executable). The window is the page's canvas; the
// saves live in /save, a folder the page keeps in IndexedDB and has loaded before main runs; the
// log goes to the browser's console.
//   --test-mode [--clock EPOCH_SECONDS]
//                 the page drives the runner (step, clock, dump, ui, screenshot, ...) through
//                 pet_command: fixed frames on a manual clock, the touches the browser's own.
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "../runner.h"
#include "engine/engine.h"
#include "engine/store/pref_store.h"
#include "engine/store/purchase.h"
#include "engine/store/save_store.h"
#include "game/game.h"
#include "game/script.h"
#include "host/desktop_host.h"
#include "host/headless_host.h"
#include "platform/sdl/audio_out.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/input_pump.h"
#include "platform/sdl/microphone.h"
#include "platform/sdl/video.h"
#include "platform/web/browser.h"
#include "state/stored_ranges.h"

namespace {

constexpr const char* kSaveDir = "/save";  // kept by the page in IndexedDB
constexpr const char* kLogDir = "/tmp";    // not kept: the log's lines also reach the console
constexpr const char* kAssetDir = "/assets";
constexpr double kPictureMillisecondsAFrame = 12;

// The host's files (analytics, the reminder schedule) go to the console on the web.
class ConsoleFiles : public game::HostFiles {
 public:
  explicit ConsoleFiles(eng::Log& log) : log_(log) {}
  void Append(const std::string& name, const std::string& line) override { log_.Line(name + ": " + line); }
  void Write(const std::string& name, const std::string& text) override { log_.Line(name + ": " + text); }

 private:
  eng::Log& log_;
};

// Everything the page keeps running after main returns.
struct WebApp {
  WebApp(bool test_mode, std::optional<int64_t> clock);

  bool test_mode;
  plat::FileLog log{kLogDir};
  plat::FileAssets assets{kAssetDir};
  plat::SystemClock system_clock;
  eng::ManualClock manual_clock{system_clock.NowUnixMicros(), system_clock.LocalOffsetSeconds()};
  std::unique_ptr<eng::SaveStore> saves;
  std::unique_ptr<eng::PrefStore> prefs;
  ConsoleFiles files{log};
  game::HeadlessHost headless_host;
  game::DesktopHost desktop_host{files};
  std::unique_ptr<plat::SdlMicrophone> microphone;
  std::unique_ptr<plat::Video> video;
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<plat::AudioOut> audio;
  std::unique_ptr<plat::InputPump> input;  // test mode: the real touches for the runner's frames
  std::ostringstream out;
  std::unique_ptr<Runner> runner;
  long command_number = 0;
  plat::LoopHooks hooks;
};

WebApp::WebApp(bool test, std::optional<int64_t> clock) : test_mode(test) {
  if (clock) manual_clock.Set(*clock * 1000000);
  const eng::ValueRanges& ranges = game::StoredRanges();
  const std::string dir = kSaveDir;
  saves = eng::SaveStore::Open(dir + "/save.db", log, &ranges, true);
  prefs = eng::PrefStore::Open(dir + "/prefs.db", log, &ranges, true);
  eng::FinishPurchase(*prefs, *saves);

  // Real time even in the test mode: the browser delivers captured sound only between calls into
  // the game, so a frame that waited for it would wait for nothing.
  microphone = std::make_unique<plat::SdlMicrophone>(log, plat::CapturePace::Realtime);
  desktop_host.has_capture_device = !microphone->Devices().empty();

  video = plat::Video::OpenWindow(assets, log, "Pet House", 540, 960);
  if (!video) {
    log.Line("No canvas could be drawn on: the game cannot start");
    return;
  }
  // No threads on the web (they need cross-origin isolation): pictures load on the main thread,
  // a few milliseconds of each frame, so the loading screen keeps moving.
  video->SetFrameBudget(kPictureMillisecondsAFrame);
  plat::CountInputEvents();
  log.Line("Renderer " + plat::RendererName());

  eng::EngineServices services;
  services.microphone = microphone.get();
  services.log = &log;
  services.clock = test_mode ? static_cast<eng::WallClock*>(&manual_clock) : &system_clock;
  services.assets = &assets;
  services.host = test_mode ? static_cast<eng::Host*>(&headless_host) : &desktop_host;
  services.saves = saves.get();
  services.prefs = prefs.get();
  services.seed = 1;
  auto view = video->ViewSize();
  services.view_width = view.width;
  services.view_height = view.height;
  engine = std::make_unique<eng::Engine>(services);
  audio = plat::AudioOut::Open(engine->Audio(), log);

  if (test_mode) {
    game::StartGame(*engine);
    input = std::make_unique<plat::InputPump>(*video, nullptr);
    runner = std::make_unique<Runner>(*engine, manual_clock, headless_host, *video, audio.get(), out, out);
    runner->add_input = [this](eng::FrameInput& frame) { input->Poll(frame); };
    runner->on_quit = [this] { game::QuitGame(*engine); };
    plat::OnPageCommand([this](const std::string& line) {
      out.str({});
      if (runner->HasQuit()) return std::string("error: the game has quit\n");
      runner->RunLine(line, ++command_number);
      video->Draw(engine->LastDrawList());
      video->Present();
      return out.str();
    });
    return;
  }

  desktop_host.on_move_to_back = [this] { log.Line("moveToBack: the browser keeps the page"); };
  desktop_host.on_open_link = [this](const std::string& url) {
    if (!plat::OpenUrl(url)) log.Line("Link not opened: " + url);  // a new tab
  };
  desktop_host.on_strip = [this](const game::HostStrip& strip) {
    const auto place = !strip.shown ? plat::BannerPlace::None
                       : strip.top  ? plat::BannerPlace::Top
                                    : plat::BannerPlace::Bottom;
    video->SetBanner(place, strip.text);
  };
  desktop_host.Attach(*engine);
  game::StartGame(*engine);
  hooks.on_quit = [this] { game::QuitGame(*engine); };
  hooks.on_background = [this](bool background) { engine->BroadcastPause(background); };
  hooks.before_frame = [this] { desktop_host.DeliverAnswers(*engine); };
  plat::RunBrowser(*engine, *video, audio.get(), hooks);
}

}  // namespace

int main(int argc, char** argv) {
  const bool test_mode = argc > 1 && std::string(argv[1]) == "--test-mode";
  std::optional<int64_t> clock;
  int64_t seconds = 0;
  if (test_mode && argc > 3 && std::string(argv[2]) == "--clock" && game::ParseClockSeconds(argv[3], seconds))
    clock = seconds;
  new WebApp(test_mode, clock);  // lives as long as the page
  return 0;
}
