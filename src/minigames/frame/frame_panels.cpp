/*
 * Builds the panels, start screens, score pills and sound objects that mini-games share. Running
 * the template from MiniGamePanels adds a MiniGameControl to the root and hands it to the panel
 * builders, which store in its fields the objects and labels it drives and bind their buttons to
 * its methods. Each of those panels is left inactive until something switches it on. The board
 * start screen and the pills do not touch the frame: they take callbacks or return a label for the
 * calling game to update. The sound builders put looping music and a small pool of effect sources
 * behind one MiniGameSound.
 */
#include "minigames/frame/frame_panels.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "minigames/frame/mini_game_control.h"
#include "minigames/frame/mini_game_sound.h"
#include "services/sound_manager.h"
#include "state/prefs_save.h"
#include "widgets/hint_motion.h"
#include "widgets/motion.h"
#include "widgets/sounds.h"
#include "widgets/widgets.h"

namespace minigames {

namespace {

using content::kCream;
using content::kInk;

constexpr eng::Vec2 kScreen{eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight};
// Measured up from the screen's centre: on the 1920-unit canvas the top edge is at 960, so the
// bar's middle lies 100 units below it. The board pills repeat 860 as a literal, so move them
// together.
constexpr float kTopBarY = 860;    // centre of the in-game bar, canvas units
constexpr int kEffectSources = 4;  // effects that can overlap
constexpr float kMusicVolume = 0.35f;

// A call on the frame that may be gone by the time the button is tapped.
template <class Fn>
std::function<void()> OnFrame(MiniGameControl& frame, Fn fn) {
  // The closure keeps a Ref, not the C++ reference it was given, which would dangle once the frame
  // is destroyed. With the frame gone, get() gives null and the tap does nothing.
  eng::Ref<MiniGameControl> ref(&frame);
  return [ref, fn] {
    if (MiniGameControl* f = ref.get()) fn(*f);
  };
}

void InGameBar(eng::Engine& e, eng::GameObject& root, MiniGameControl& frame) {
  eng::GameObject* bar = content::Group(e, "InGameBar", &root, {0, kTopBarY});
  content::PictureButton(e, "PauseButton", bar, "minigames/pause.svg", {440, 0},
                         OnFrame(frame, [](MiniGameControl& f) { f.PauseMenyED(true); }), 0.9f);
  frame.EnterGamePanel = bar;
  bar->SetActive(false);
}

void PauseMenu(eng::Engine& e, eng::GameObject& root, MiniGameControl& frame) {
  eng::GameObject* panel =
      content::Dialog(e, "PauseMenu", &root, "ui/panel_small.svg", {0, 40}, "Paused", 237);
  frame.ScoreTxt2 = content::Label(e, "PauseScore", panel, "SCORE: 0", {0, 60}, {640, 90},
                                   {.font_size = 60, .color = kInk, .outline = 0, .translated = false});
  content::PictureButton(e, "ExitButton", panel, "minigames/home.svg", {-150, -140},
                         OnFrame(frame, [](MiniGameControl& f) { f.Close(); }));
  content::PictureButton(e, "ResumeButton", panel, "minigames/resume.svg", {150, -140},
                         OnFrame(frame, [](MiniGameControl& f) { f.PauseMenyED(false); }));
  // Dialog returns the inner panel, so the frame is given its parent: switching that off hides the
  // panel with everything Dialog put around it. GameOverPanel does the same.
  frame.PauseMeny = panel->Parent();
  frame.PauseMeny->SetActive(false);
}

void GameOverPanel(eng::Engine& e, eng::GameObject& root, MiniGameControl& frame) {
  eng::GameObject* panel =
      content::Dialog(e, "GameOverPanel", &root, "ui/panel.svg", {0, 0}, "Game over", 520);
  // "SCORE" and the frame's ": N" side by side, read as one line.
  content::Label(e, "GameOverScoreCaption", panel, "SCORE", {-170, 350}, {320, 100},
                 {.font_size = 72, .color = kInk, .outline = 0, .align = eng::TextAlign::Right});
  // The two boxes meet at x = -10: the caption ends at -170 + 160 and is right-aligned, the number
  // starts at 140 - 150 and is left-aligned. Keep that shared edge when moving or resizing either.
  // Only the number opts out of translation, which is why they are two labels.
  frame.ScoreTxt = content::Label(
      e, "GameOverScore", panel, ": 0", {140, 350}, {300, 100},
      {.font_size = 72, .color = kInk, .outline = 0, .align = eng::TextAlign::Left, .translated = false});
  content::Label(e, "ContinueCaption", panel, "Continue?", {0, 220}, {700, 80},
                 {.font_size = 54, .color = kInk, .outline = 0, .bold = false});
  frame.Count10 = content::Label(
      e, "Countdown", panel, "10", {0, 30}, {300, 220},
      {.font_size = 200, .color = eng::Color::Hex(0xF2B33D), .outline = 9, .translated = false});

  eng::GameObject* offers = content::Group(e, "ContinueOffers", panel);
  // The pay button and both video groups hang under this one group, so the frame can treat the
  // offers as a whole. The refusal and waiting texts are children of the panel instead and are not
  // affected by it.
  frame.ContinueButtons = offers->Add<eng::CanvasGroup>();

  // Pay with coins: always offered; the price beside a coin on the pill.
  content::ButtonParts pay = content::LabelButton(
      e, "PayContinueButton", offers, "ui/button_pill_green.svg", {-170, -220}, "",
      OnFrame(frame, [](MiniGameControl& f) { f.PayToContinue(true); }), {30, 0}, {200, 90}, 60);
  // The scale also applies to the button's children: the coin placed at x -120 below ends up 102
  // units left of the button's centre.
  pay.object->SetLocalScale(0.85f);
  content::Picture(e, "PayCoin", pay.object, "ui/coin.svg", {-120, 0}, 0.8f);
  frame.CoinHowMuch = pay.label;
  frame.PayButton = pay.object;
  // Shares its place at y -360 with the video waiting text, so the two must not be shown at once.
  frame.RefusalTxt = content::Label(
      e, "RefusalText", panel, "", {0, -360}, {760, 70},
      {.font_size = 46, .color = eng::Color::Hex(0xD65A4A), .outline = 0, .translated = false});
  frame.RefusalTxt->Object().SetActive(false);
  frame.VideoWait = &content::Label(e, "VideoWaitText", panel, "Waiting for the video...", {0, -360},
                                    {760, 70}, {.font_size = 46, .color = kInk, .outline = 0, .bold = false})
                         ->Object();
  frame.VideoWait->SetActive(false);

  // Watch a video: live when one is ready, a grey face that says so when none is.
  eng::GameObject* no_video = content::Group(e, "NoVideo", offers, {200, -220});
  eng::GameObject* not_ready =
      content::PictureButton(e, "VideoNotReadyButton", no_video, "minigames/video_off.svg", {},
                             OnFrame(frame, [](MiniGameControl& f) { f.NoVideo(); }))
          .object;
  frame.NoVideoButton = not_ready;
  eng::GameObject* video = content::Group(e, "Video", offers, {200, -220});
  content::PictureButton(e, "VideoContinueButton", video, "ui/video.svg", {},
                         OnFrame(frame, [](MiniGameControl& f) { f.PayToContinue(false); }), 1.1f);
  // The order matters to whoever indexes this list: 0 is the grey face, 1 the live button. Both
  // groups sit at (200, -220), and neither is switched off here, so the code that picks between
  // them has to leave just one active.
  frame.Buttons = {no_video, video};
  frame.GameOverPanel = panel->Parent();
  frame.GameOverPanel->SetActive(false);
}

void LoadingPanel(eng::Engine& e, eng::GameObject& root, MiniGameControl& frame) {
  eng::Image* back = content::Rectangle(e, "LoadingPanel", &root, {}, kScreen, eng::Color::Hex(0x2A2140));
  // The picture covers the whole canvas and takes touches, so a tap during loading lands on it and
  // not on what lies beneath.
  back->raycast_target = true;
  frame.CircleLoading =
      &content::Picture(e, "LoadingSpinner", &back->Object(), "minigames/spinner.svg", {0, 40})->Object();
  content::Label(e, "LoadingText", &back->Object(), "Loading...", {0, -120}, {600, 90}, {.font_size = 56});
  frame.LoadingPanel = &back->Object();
  frame.LoadingPanel->SetActive(false);
}

// The frame's hint on the start screen: a finger bobbing up at the play button from below it (the frame's
// play button sits at (0, -560); a game with a start screen of its own moves it), on real time while the
// world stands still.
void StartHint(eng::Engine& e, eng::GameObject& root, MiniGameControl& frame) {
  // Placed from the same constant StartPlayButton uses, so changing kPlayButtonAt moves the button
  // and the finger together.
  eng::GameObject* hint =
      content::Group(e, "StartHint", &root, MiniGameControl::kPlayButtonAt + MiniGameControl::kHintFromPlay);
  eng::Image* finger = content::Picture(e, "StartHintFinger", hint, "ui/finger_hint.svg", {}, 0.9f);
  content::Animate(finger->Object(), content::motions::FingerBob(0), true);
  frame.Tutorial = hint;
  frame.Tutorial->SetActive(false);
}

}  // namespace

// The label's offset of 60 is the middle of that space, (150 + 450) / 2 = 300, less the picture's
// own middle at 240. Its width of 290 stays inside the 300 units available.
content::ButtonParts StartPlayButton(eng::Engine& e, eng::GameObject* parent,
                                     std::function<void()> on_click) {
  // The label sits in the picture's label space (x 150..450 of its 480 x 170).
  return content::LabelButton(e, "PlayButton", parent, "ui/button_start.svg", MiniGameControl::kPlayButtonAt,
                              "Play", std::move(on_click), {60, 0}, {290, 110}, 72);
}

// The prefix names the objects, so "Score" would give "ScorePill" and "ScoreText", the same names
// BoardScorePill uses. Pick another prefix when a game shows both.
eng::Text* BoardCounterPill(eng::Engine& e, eng::GameObject* canvas, const std::string& prefix,
                            const std::string& icon, const std::string& caption, const std::string& value) {
  eng::GameObject* pill =
      &content::Picture(e, prefix + "Pill", canvas, "ui/counter_pill.svg", {-330, 860})->Object();
  content::Picture(e, prefix + "Icon", pill, icon, {-100, 3}, 0.36f);
  content::Label(e, prefix + "Caption", pill, caption, {40, -62}, {200, 50}, {.font_size = 34, .outline = 4});
  return content::Label(e, prefix + "Text", pill, value, {40, 0}, {150, 80},
                        {.font_size = 60, .color = content::kInk, .outline = 0, .translated = false});
}

eng::Text* BoardScorePill(eng::Engine& e, eng::GameObject* canvas, float x) {
  eng::GameObject* pill =
      &content::Picture(e, "ScorePill", canvas, "ui/counter_pill.svg", {x, 860})->Object();
  content::Picture(e, "ScoreCoin", pill, "ui/coin.svg", {-100, 3}, 0.75f);
  return content::Label(e, "ScoreText", pill, "0", {40, 0}, {160, 80},
                        {.font_size = 60, .color = content::kInk, .outline = 0, .translated = false});
}

// Returned inactive, so the game must activate it to show it. Neither callback is wrapped here:
// hiding the screen after a tap is left to on_play and on_close.
eng::GameObject* BoardStartScreen(eng::Engine& e, eng::GameObject* canvas, const BoardStartLook& look,
                                  std::function<void()> on_play, std::function<void()> on_close) {
  eng::Image* dim = content::Rectangle(e, look.name, canvas, {},
                                       {eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight},
                                       eng::Color::Hex(0x1B1430, 0.45f));
  dim->raycast_target = true;  // the game below takes no touch
  eng::GameObject* splash = &dim->Object();
  eng::GameObject* panel = &content::Picture(e, "SplashPanel", splash, "ui/panel.svg", {0, 80})->Object();
  content::Label(e, "SplashTitle", panel, look.title, {0, 520}, {700, 110}, {.font_size = 74, .outline = 6});
  content::Picture(e, "SplashPicture", panel, look.picture, {0, 200}, 1.3f);
  // The box is centred at y -110 and grows both ways: the default height of 240 spans 10 down to
  // -230, while 300 would reach up to 40, closer to the picture above.
  content::Label(e, "SplashRules", panel, look.rules, {0, -110}, {720, look.rules_height},
                 {.font_size = look.rules_font_size, .color = content::kInk, .outline = 0});
  // This button and the close button are children of the dim, not of the panel, so their positions
  // count from the screen's centre and ignore the panel's shift of 80.
  StartPlayButton(e, splash, std::move(on_play));
  content::PictureButton(e, "CloseButton", splash, "ui/close.svg", {420, 820}, std::move(on_close));
  splash->SetActive(false);
  return splash;
}

eng::Template MiniGamePanels() {
  // The function captures nothing and takes the engine from the root it is given, so each copy
  // builds its own set of objects and its own frame.
  return {"MiniGamePanels", [](eng::GameObject& root) {
            eng::Engine& e = root.GetEngine();
            root.Add<eng::Canvas>()->sorting_order = kPanelsOrder;
            // Must come before the builders below, since they write into this component and bind
            // their buttons to it.
            auto* frame = root.Add<MiniGameControl>();
            // The scene's wallet and click player: the house's stay in the house. A game played over
            // the house (Under the Sea) uses the house's own.
            if (!PrefsSave::instance) e.CreateObject("Wallet", &root)->Add<PrefsSave>();
            if (!SoundManager::instance) content::HouseSounds(e, false)->Object().SetParent(&root, false);
            StartHint(e, root, *frame);
            InGameBar(e, root, *frame);
            PauseMenu(e, root, *frame);
            GameOverPanel(e, root, *frame);
            LoadingPanel(e, root, *frame);
          }};
}

// Each call adds another source, and GameSounds already calls this on the object it makes. Calling
// it again for the same game would play the music twice over.
void AddGameMusic(eng::Engine& e, eng::GameObject& object) {
  auto* music = object.Add<eng::AudioSource>();
  music->clip = e.Audio().LoadClip("sounds/music_minigame.wav");
  music->loop = true;
  music->volume = kMusicVolume;
  music->output = &e.Audio().Group("Music");
  music->play_on_activate = true;
}

MiniGameSound* GameSounds(eng::Engine& e, const std::vector<std::string>& clips) {
  eng::GameObject* root = e.CreateObject("MiniGameSound");
  AddGameMusic(e, *root);
  auto* sounds = root->Add<MiniGameSound>();
  // Each effect source gets a child object of its own, apart from the music source on the root, so
  // effects go through the Effects group and music through the Music group.
  for (int s = 0; s < kEffectSources; ++s) {
    auto* source = e.CreateObject("Effect" + std::to_string(s), root)->Add<eng::AudioSource>();
    source->output = &e.Audio().Group("Effects");
    sounds->AudioSrc.push_back(source);
  }
  // A clip's number is its place in the list: with {"jump", "coin"}, number 1 is sounds/coin.wav.
  // Inserting a name in the middle shifts the numbers after it, so the game's sound constants must
  // change too.
  for (const std::string& clip : clips)
    sounds->ListOfClips.push_back(e.Audio().LoadClip("sounds/" + clip + ".wav"));
  return sounds;
}

// Starts with no clips and then takes over the library's whole list in its order. If the library
// is not found, the player still has its music and effect sources but an empty clip list.
MiniGameSound* GameSoundsOfLibrary(eng::Engine& e, const std::string& library) {
  MiniGameSound* sounds = GameSounds(e, {});
  if (auto clips = e.Audio().Library(library)) sounds->ListOfClips = clips->clips;
  return sounds;
}

}  // namespace minigames
