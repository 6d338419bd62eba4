#include "game/report.h"

#include <nlohmann/json.hpp>

#include "character/character_controll.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/store/save_store.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "house/enum_control.h"
#include "house/room_manager.h"
#include "screens/ui_manager.h"
#include "state/level_manager.h"
#include "state/prefs_save.h"
#include "state/value_manager.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Three decimals, rounded in double so the JSON shows 49.991, not 49.99100112915039.
double Round3(float v) {
  return std::round(static_cast<double>(v) * 1000) / 1000;
}

// Bounding box in 0..1 of a pixel polygon.
Json Rect01(eng::Engine& e, const eng::Vec2 poly[4]) {
  float w = static_cast<float>(e.Render().ViewWidth()), h = static_cast<float>(e.Render().ViewHeight());
  float x0 = poly[0].x, x1 = poly[0].x, y0 = poly[0].y, y1 = poly[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, poly[i].x), x1 = std::max(x1, poly[i].x);
    y0 = std::min(y0, poly[i].y), y1 = std::max(y1, poly[i].y);
  }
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

// The first text below an object (its label), if any.
std::string LabelOf(eng::GameObject* o) {
  if (auto* t = o->GetInChildren<eng::Text>()) return t->text;
  return {};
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
  d["ui"] = {{"in_ui", UIManager::InUI}, {"state", ToString(EnumControl::CurrectState)}};
  CharacterControll* pet = Pet(e);
  d["pet"] = {{"state", pet ? pet->CurrentState(0) : std::string()}, {"pose", pet ? pet->Pose : -1}};
  Json calls = Json::array();
  for (const auto& [method, arg] : host_calls) calls.push_back(Json::array({method, arg}));
  d["host_calls"] = calls;
  return d.dump();
}

std::string UiJson(eng::Engine& e) {
  Json items = Json::array();
  const eng::Renderer& r = e.Render();
  std::vector<eng::ObjectId> listed;
  // Topmost first, as a finger meets them.
  for (auto it = r.Hits().rbegin(); it != r.Hits().rend(); ++it) {
    eng::GameObject* o = e.Resolve(it->object);
    if (!o) continue;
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
  }
  for (const eng::TextArea& t : r.Texts()) {
    eng::GameObject* o = e.Resolve(t.object);
    if (!o) continue;
    items.push_back({{"name", o->Name()},
                     {"kind", "text"},
                     {"text", t.text},
                     {"rect", Rect01(e, t.poly)},
                     {"interactable", false}});
  }
  Json out;
  out["frame"] = e.Time().frame;
  out["items"] = items;
  return out.dump();
}

bool TapPoint(eng::Engine& e, const std::string& name, eng::Vec2& out) {
  eng::GameObject* o = e.Find(name);
  if (!o) return false;
  const eng::Renderer& r = e.Render();
  float w = static_cast<float>(r.ViewWidth()), h = static_cast<float>(r.ViewHeight());
  for (auto it = r.Hits().rbegin(); it != r.Hits().rend(); ++it) {
    eng::GameObject* hit = e.Resolve(it->object);
    if (hit != o && !(hit && hit->IsDescendantOf(o))) continue;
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
