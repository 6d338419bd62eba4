#include "game/report.h"

#include <array>

#include <nlohmann/json.hpp>

#include "character/character_controll.h"
#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "engine/store/stamp.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "house/room_manager.h"
#include "house/tutorial_manager.h"
#include "minigames/frame/mini_game_manager.h"
#include "rewards/spinner_control.h"
#include "rewards/task_currect.h"
#include "rooms/kitchen/food_scriptable.h"
#include "rooms/playground/play_ground_manager.h"
#include "screens/ui_manager.h"
#include "services/ads.h"
#include "services/change_items_scriptable.h"
#include "services/enum_control.h"
#include "state/level_manager.h"
#include "state/prefs_save.h"
#include "state/save_warning.h"
#include "state/value_manager.h"
#include "talk/audio_player.h"
#include "talk/audio_recorder.h"
#include "talk/scene_control.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// One line of JSON. Texts from outside (a host's answer, a typed name) may not be UTF-8: their bad bytes
// are replaced, never thrown on.
std::string Line(const Json& j) {
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Three decimals, rounded in double so the JSON shows 49.991, not 49.99100112915039.
double Round3(float v) {
  return std::round(static_cast<double>(v) * 1000) / 1000;
}

// Bounding box in 0..1 of a pixel polygon.
// The bounds of a screen quad in pixels: x0, y0, x1, y1.
std::array<float, 4> Bounds(const eng::Vec2 poly[4]) {
  std::array<float, 4> b{poly[0].x, poly[0].y, poly[0].x, poly[0].y};
  for (int i = 1; i < 4; ++i) {
    b[0] = std::min(b[0], poly[i].x), b[2] = std::max(b[2], poly[i].x);
    b[1] = std::min(b[1], poly[i].y), b[3] = std::max(b[3], poly[i].y);
  }
  return b;
}

// Whether any of the quad is on the screen: what lies wholly outside (the pet's zones while it is out of
// sight, a room's things while the camera looks elsewhere) is out of a finger's reach.
bool OnScreen(eng::Engine& e, const eng::Vec2 poly[4]) {
  std::array<float, 4> b = Bounds(poly);
  float w = static_cast<float>(e.Render().ViewWidth()), h = static_cast<float>(e.Render().ViewHeight());
  return b[2] > 0 && b[0] < w && b[3] > 0 && b[1] < h;
}

Json Rect01(eng::Engine& e, const eng::Vec2 poly[4]) {
  float w = static_cast<float>(e.Render().ViewWidth()), h = static_cast<float>(e.Render().ViewHeight());
  auto [x0, y0, x1, y1] = Bounds(poly);
  auto r = [](float v) { return std::round(static_cast<double>(v) * 10000) / 10000; };
  return Json::array({r(x0 / w), r(y0 / h), r((x1 - x0) / w), r((y1 - y0) / h)});
}

CharacterControll* Pet(eng::Engine& e) {
  if (RoomManager* rm = RoomManager::instance.get())
    if (CharacterControll* pet = rm->Main.get()) return pet;
  return e.FindComponent<CharacterControll>();
}

Json Needs(eng::Engine& e) {
  Json needs = Json::array();
  if (ValueManager* vm = ValueManager::instance.get()) {
    for (const RoomValue& v : vm->RoomValues) needs.push_back(Round3(v.Valuee));
    return needs;
  }
  // Outside the house: the meters as stored.
  for (const char* key : {"ValueLiving", "ValueKitchen", "ValueWc", "ValueBedroom"})
    needs.push_back(Round3(e.Saves().Load(key, 50.0f)));
  return needs;
}

// The food stock by catalog index, as the kitchen counts it.
Json Stock() {
  Json stock = Json::array();
  for (const Food& food : FoodScriptable::Shared()->FoodCollection) stock.push_back(food.HowMuch);
  return stock;
}

// Per room, per class: the owned items (item 0 is free, always owned) and the selected one.
Json Owned() {
  constexpr int kRooms = 5;
  Json rooms = Json::array();
  for (int r = 0; r < kRooms; ++r) {
    Json classes = Json::object();
    const std::vector<ClassOfRoom>& catalog = ChangeItemsScriptable::ForRoom(r)->Classes;
    for (int c = 0; c < static_cast<int>(catalog.size()); ++c) {
      Json owned = Json::array({0});
      for (int n = 1; n < static_cast<int>(catalog[c].Items.size()); ++n)
        if (ChangeItemsScriptable::IsOwned(r, c, n)) owned.push_back(n);
      classes[catalog[c].NameOfClass] = {{"owned", owned},
                                         {"selected", ChangeItemsScriptable::Selected(r, c)}};
    }
    rooms.push_back(classes);
  }
  return rooms;
}

// The stored flags and small counters the game reads back at start, as it would read them now (a
// preference set but not yet saved shows here: a kill would lose it).
Json Flags(eng::Engine& e) {
  struct Flag {
    const char* key;
    bool pref;  // PrefStore, else SaveStore
    int32_t fallback;
  };
  static constexpr Flag kFlags[] = {
      {"NotFirstLaunch", true, 0},
      {"IsTutorial", true, 0},
      {"IsSleeping", true, 0},
      {"firstEntryEver", true, 0},
      {"TutorialPlayGround", true, 0},
      {"IsDirty", false, 0},
      {"IsDirtyTeeths", false, 0},
      {"IsSpecial", false, 0},
      {"CurrectSoap", false, 0},
      {"IsSound", false, 1},
      {"IsFx", false, 1},
      {"IsMic", false, 0},
      {"IsNotif", false, 1},
      {"rate", false, 0},
      {"MiniGame", false, 0},
      {"IsDaily", false, 0},
      {"CountDayCollection", false, 0},
      {"FingerPinatas", false, 0},
      {"FirstTimeBirthday", false, 0},
      {"CurrectTask", false, 0},
  };
  Json flags = Json::object();
  for (const Flag& f : kFlags)
    flags[f.key] = f.pref ? e.Prefs().GetInt(f.key, f.fallback) : e.Saves().Load(f.key, f.fallback);
  return flags;
}

// The wall clock (Unix seconds) of the stamp the next time check charges from; null before the first.
Json Stamp(eng::Engine& e, const char* key = "sysString") {
  std::optional<eng::Instant> stamp = eng::ReadStamp(e.Prefs().GetString(key, ""));
  if (!stamp) return nullptr;
  double ticks = static_cast<double>(stamp->utc_ticks - eng::kUnixEpochTicks);
  return std::round(ticks / eng::kTicksPerSecond * 1000) / 1000;
}

// What the settings and the daily reward hold: the mixer groups' volumes (dB), the applied and the
// highlighted language, the pet's name, the streak's day and the stamp of its last offer.
Json Menus(eng::Engine& e) {
  Json mixers = Json::object();
  for (const char* group : {"Music", "Effects", "Voice"}) {
    float db = 0;
    e.Audio().Group(group).GetFloat("Volume", db);
    mixers[group] = db;
  }
  const eng::SaveStore& s = e.Saves();
  return {{"mixers", mixers},
          {"language", s.Load("Language", "en")},
          {"lang_light", s.Load("LangLight", 0)},
          {"pet_name", s.Load("NameOfChar", "")},
          {"daily", {{"day", s.Load("CountDayCollection", 0)}, {"stamp", Stamp(e, "sysStringDaily")}}}};
}

const char* KindName(eng::HitArea::Kind k) {
  switch (k) {
    case eng::HitArea::Kind::Button:
      return "button";
    case eng::HitArea::Kind::Slider:
      return "slider";
    case eng::HitArea::Kind::InputField:
      return "input";
    case eng::HitArea::Kind::TouchZone:
      return "zone";
    case eng::HitArea::Kind::Graphic:
      return "draggable";
  }
  return "graphic";
}

const char* Saving(eng::Saving saving) {
  switch (saving) {
    case eng::Saving::kOk:
      return "ok";
    case eng::Saving::kFailing:
      return "failing";
    case eng::Saving::kReadOnly:
      break;
  }
  return "read-only";
}

// The first text below an object (its label), if any.
std::string LabelOf(eng::GameObject* o) {
  if (auto* t = o->GetInChildren<eng::Text>()) return t->text;
  return {};
}

const char* ToString(RecordingState state) {
  switch (state) {
    case RecordingState::Stop:
      return "Stop";
    case RecordingState::Prepare:
      return "Prepare";
    case RecordingState::Sleep:
      return "Sleep";
    case RecordingState::Record:
      return "Record";
  }
  return "Stop";
}

// The talk-back: the recorder's state, its takes, the last one's length in seconds, the playbacks.
Json Talk(eng::Engine& e) {
  auto* recorder = e.FindComponent<AudioRecorder>();
  auto* player = e.FindComponent<AudioPlayer>();
  return {{"state", recorder ? ToString(recorder->State()) : "Stop"},
          {"takes", recorder ? recorder->Takes() : 0},
          {"last_take", recorder ? Round3(static_cast<float>(recorder->LastTakeSeconds())) : 0.0},
          {"playbacks", player ? player->Playbacks() : 0},
          {"is_rec", SceneControl::isRec},
          {"mic_on", SceneControl::MicOn}};
}

}  // namespace

// The mini-game frame's run and the game's own state; the frame's class-wide values also in the house
// (the task board reads the last two after the return).
Json MiniGame() {
  Json m = {{"state", ToString(MiniGameControl::CurrectMini)},
            {"points", MiniGameControl::Points},
            {"how_much_points", Ads::HowMuchPoints},
            {"current", Ads::CurrectMiniGame}};
  Json game = Json::object();
  if (MiniGameControl* frame = MiniGameControl::instance.get())
    if (MiniGameManager* manager = frame->Manager()) manager->Report(game);
  m["game"] = game;
  return m;
}

namespace {

// The playground's rides as stored, the ride on screen (-1 on the selection, absent outside the
// playground) and the time scale the roundabout drives.
Json PlayGround(eng::Engine& e) {
  const eng::PrefStore& prefs = e.Prefs();
  Json rides = Json::array();
  for (int i = 0; i < PlayGroundManager::kRideCount; ++i) {
    const std::string n = std::to_string(i);
    rides.push_back({{"unlocked", prefs.GetInt("PlaygroundIsUnlocked" + n, 0)},
                     {"bought", prefs.GetInt("PlaygroundIsBuyed" + n, 0)},
                     {"turn", prefs.GetInt("Playground" + n, 0)}});
  }
  Json p = {{"rides", rides}, {"hint", prefs.GetInt("TutorialPlayGround", 0)}};
  if (PlayGroundManager* hub = PlayGroundManager::instance.get()) {
    p["on_ride"] = hub->OnRide;
    p["ui_open"] = PlayGroundManager::UIOpen;
  }
  p["time_scale"] = Round3(static_cast<float>(e.Time().scale));
  return p;
}

// Today's board as stored, and its tasks while the house holds it: kind, steps, target, offered, done.
Json Tasks(eng::Engine& e) {
  Json t = {{"board", e.Saves().Load("CurrectTask", 0)},
            {"pending_spin", e.Saves().Load(SpinnerControl::kPendingSpinKey, 0)}};
  if (TaskCurrect* board = TaskCurrect::instance.get()) {
    Json list = Json::array();
    for (const Task& task : board->ListOfTasks)
      list.push_back({task.WhatCollect, task.HowMuchHave, task.Target(), task.CanUse, task.IsCollected});
    t["list"] = list;
    t["open"] = board->OpenTasks();
  }
  return t;
}

}  // namespace

std::string DumpJson(eng::Engine& e, const HostCalls& host_calls) {
  Json d;
  d["frame"] = e.Time().frame;
  d["scenes"] = e.LoadedSceneNames();
  d["active_scene"] = e.ActiveSceneName();
  d["wallet"] = {{"coins", PrefsSave::Coins}, {"diamonds", PrefsSave::Diamonds}, {"stars", PrefsSave::Stars}};
  d["needs"] = Needs(e);
  d["level"] = LevelManager::Level;
  d["level_progress"] = Round3(LevelManager::LevelFloat);
  d["room"] = PrefsSave::LastRoom;
  d["sleeping"] = ValueManager::IsSleeping;
  d["dirty"] = ValueManager::IsDirty;
  d["stock"] = Stock();
  d["owned"] = Owned();
  d["flags"] = Flags(e);
  d["clock"] = std::round(static_cast<double>(e.Clock().NowUnixMicros()) / 1000) / 1000;
  d["stamp"] = Stamp(e);
  d["menus"] = Menus(e);
  // The step tutorial: whether it runs, and the last step reached.
  d["tutorial"] = {{"running", static_cast<bool>(TutorialManager::instance)},
                   {"step", TutorialManager::TuTCount}};
  d["ui"] = {{"in_ui", UIManager::InUI}, {"state", ToString(EnumControl::CurrectState)}};
  CharacterControll* pet = Pet(e);
  d["pet"] = {{"state", pet ? pet->CurrentState(0) : std::string()}, {"pose", pet ? pet->Pose : -1}};
  d["talk"] = Talk(e);
  Json calls = Json::array();
  for (const auto& [method, arg] : host_calls) calls.push_back(Json::array({method, arg}));
  d["host_calls"] = calls;
  d["saving"] = Saving(SaveWarning::Health(e).saving);
  d["minigame"] = MiniGame();
  d["playground"] = PlayGround(e);
  d["tasks"] = Tasks(e);
  return Line(d);
}

std::string UiJson(eng::Engine& e) {
  Json items = Json::array();
  const eng::Renderer& r = e.Render();
  std::vector<eng::ObjectId> listed;
  // The control the tutorial's hint points at carries "hint": true, and where it is dragged to "drop".
  const eng::GameObject* hinted = TutorialManager::Target();
  const std::string drop = TutorialManager::DropOn();
  // Topmost first, as a finger meets them.
  for (auto it = r.Hits().rbegin(); it != r.Hits().rend(); ++it) {
    eng::GameObject* o = e.Resolve(it->object);
    if (!o || !OnScreen(e, it->poly)) continue;
    eng::GameObject* receiver = o;
    if (it->kind == eng::HitArea::Kind::Graphic) {
      // A plain picture is listed only when something takes touches on it (a draggable item).
      receiver = nullptr;
      for (eng::GameObject* p = o; p && !receiver; p = p->Parent())
        for (const auto& c : p->Components())
          if (c->ReceivesTouches()) receiver = p;
      if (!receiver) continue;
    }
    if (std::find(listed.begin(), listed.end(), receiver->Id()) != listed.end()) continue;
    listed.push_back(receiver->Id());
    items.push_back({{"name", receiver->Name()},
                     {"kind", KindName(it->kind)},
                     {"text", LabelOf(receiver)},
                     {"rect", Rect01(e, it->poly)},
                     {"interactable", it->interactable}});
    if (receiver == hinted) items.back()["hint"] = true;
    if (!drop.empty() && receiver->Name() == drop) items.back()["hint"] = "drop";
  }
  for (const eng::TextArea& t : r.Texts()) {
    eng::GameObject* o = e.Resolve(t.object);
    if (!o || !OnScreen(e, t.poly)) continue;
    items.push_back({{"name", o->Name()},
                     {"kind", "text"},
                     {"text", t.text},
                     {"rect", Rect01(e, t.poly)},
                     {"interactable", false}});
  }
  Json out;
  out["frame"] = e.Time().frame;
  out["items"] = items;
  return Line(out);
}

bool TapPoint(eng::Engine& e, const std::string& name, eng::Vec2& out) {
  eng::GameObject* o = e.Find(name);
  if (!o) return false;
  const eng::Renderer& r = e.Render();
  float w = static_cast<float>(r.ViewWidth()), h = static_cast<float>(r.ViewHeight());
  for (auto it = r.Hits().rbegin(); it != r.Hits().rend(); ++it) {
    eng::GameObject* hit = e.Resolve(it->object);
    if ((hit != o && !(hit && hit->IsDescendantOf(o))) || !OnScreen(e, it->poly)) continue;
    eng::Vec2 c = (it->poly[0] + it->poly[1] + it->poly[2] + it->poly[3]) * 0.25f;
    out = {c.x / w, c.y / h};
    return true;
  }
  eng::Vec2 px;
  if (auto* rect = o->Get<eng::UIRect>()) {
    eng::Vec2 c[4];
    rect->ScreenCorners(c);
    px = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
  } else if (eng::Camera* cam = eng::Camera::Main()) {
    eng::Vec3 s = cam->WorldToScreen(o->Position());
    if (s.z <= 0) return false;
    px = {s.x, s.y};
  } else {
    return false;
  }
  out = {px.x / w, px.y / h};
  return out.x >= 0 && out.x <= 1 && out.y >= 0 && out.y <= 1;
}

}  // namespace game
