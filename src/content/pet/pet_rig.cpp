/*
 * Reads the rig description into parts and overlays, then answers questions about them by name.
 * Lookups walk the lists in file order and throw when a name is unknown. Object paths and rest
 * positions both go through ObjectParent, so they agree on where a part hangs.
 */
#include "content/pet/pet_rig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace content::pet {
namespace {

constexpr const char* kRigPath = "art/pet/rig.json";

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(std::string(kRigPath) + ": " + what);
}

// A key of the wrong type counts as absent and gives an empty string.
std::string OptionalText(const nlohmann::json& j, const char* key) {
  return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

// "Teeth" itself is left out; otherwise it would become its own parent and PathOf would never end.
bool HangsUnderTeeth(const RigPart& p) {
  return p.group == "teeth" && p.name != "Teeth";
}

}  // namespace

const RigPart& Rig::Part(const std::string& name) const {
  for (const RigPart& p : parts)
    if (p.name == name) return p;
  Fail("no part named " + name);
}

const RigOverlay& Rig::Overlay(const std::string& name) const {
  for (const RigOverlay& o : overlays)
    if (o.name == name) return o;
  Fail("no overlay named " + name);
}

// The static string outlives the call, so a reference to it can be returned.
const std::string& Rig::ObjectParent(const std::string& name) const {
  static const std::string kTeeth = "Teeth";
  const RigPart& p = Part(name);
  return HangsUnderTeeth(p) ? kTeeth : p.parent;
}

std::string Rig::PathOf(const std::string& name) const {
  const std::string& parent = ObjectParent(name);
  return parent.empty() ? name : PathOf(parent) + "/" + name;
}

// The pivots' difference, scaled and with y flipped: a pivot at (600, 400) under a parent at (500,
// 700) gives (1, 3, 0).
eng::Vec3 Rig::RestPosition(const std::string& name) const {
  const std::string& parent = ObjectParent(name);
  if (parent.empty()) return {};
  eng::Vec2 d = Part(name).pivot - Part(parent).pivot;
  return {d.x / kPixelsPerUnit, -d.y / kPixelsPerUnit, 0};
}

int Rig::DrawOrder(const std::string& name) const {
  for (size_t i = 0; i < parts.size(); ++i)
    if (parts[i].name == name) return static_cast<int>(i);
  Fail("no part named " + name);
}

// Parsing is told not to throw, so bad JSON shows up as a discarded value.
Rig LoadRig(const eng::Engine& engine) {
  std::optional<std::string> text = engine.Assets().Read(kRigPath);
  if (!text) Fail("missing");
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.contains("parts") || !j["parts"].is_array()) Fail("not a rig");
  Rig rig;
  try {
    for (const nlohmann::json& p : j["parts"])
      rig.parts.push_back({p.at("name").get<std::string>(),
                           OptionalText(p, "file"),
                           OptionalText(p, "parent"),
                           OptionalText(p, "group"),
                           OptionalText(p, "tint"),
                           {p.at("pivot").at(0).get<float>(), p.at("pivot").at(1).get<float>()}});
    if (j.contains("overlays"))
      for (const auto& [name, o] : j["overlays"].items())
        rig.overlays.push_back({name, o.at("file").get<std::string>(), o.at("on").get<std::string>()});
  } catch (const nlohmann::json::exception& e) {
    Fail(e.what());
  }
  // Checked after all parts are read, since drawing order may put a part before its parent.
  for (const RigPart& p : rig.parts)
    if (!p.parent.empty()) rig.Part(p.parent);  // every parent exists
  return rig;
}

}  // namespace content::pet
