/*
 * Loads an animator controller from a JSON asset. The text is parsed, then read from the top down:
 * parameters, clips, then layers with their states and transitions, each JSON object wrapped in a
 * Fields that checks its field names and knows its place in the file. Clips come before layers
 * because states and blend motions look them up by name and share them. A mistake throws from
 * wherever it is found, and LoadAnimatorController turns it into one log line and a null result,
 * so no half-read controller gets out.
 */
#include "engine/animation/animation_json.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/engine.h"

namespace eng {
namespace {

using json = nlohmann::json;
using ClipMap = std::map<std::string, std::shared_ptr<const AnimationClip>>;

// Carries a message that already holds the place in the file; the loader catches it as a
// std::exception along with the parser's own errors.
struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An empty place means the root object, whose messages go without a prefix.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw LoadError(where.empty() ? what : where + ": " + what);
}

template <class E>
using Names = std::initializer_list<std::pair<std::string_view, E>>;

// The fields of one JSON object, read with their place in the file for messages.
class Fields {
 public:
  // Refuses fields outside the allowed list, so a misspelt optional field such as "lenght" is
  // reported instead of silently falling back to its default. A new field must therefore be added
  // both to the reader and to the list its caller passes. Keeps a reference to the object, so the
  // parsed JSON must outlive this.
  Fields(const json& object, std::string where, std::initializer_list<std::string_view> allowed)
      : object_(object), where_(std::move(where)) {
    if (!object.is_object()) Fail(where_, "must be an object");
    for (auto it = object.begin(); it != object.end(); ++it)
      if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
        Fail(where_, "unknown field \"" + it.key() + "\"");
  }

  const std::string& Where() const { return where_; }
  // Builds the path of a field for messages, such as "layers[0].states[2].clip"; at the root it is
  // the bare key.
  std::string Where(const char* key) const { return where_.empty() ? key : where_ + "." + key; }
  // Null means the key is absent. A field written as JSON null is still found, and then fails the
  // type check of whichever reader asked for it.
  const json* Find(const char* key) const {
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  const json& Need(const char* key) const {
    if (const json* v = Find(key)) return *v;
    Fail(where_, "needs \"" + std::string(key) + "\"");
  }

  std::string Text(const char* key) const { return TextOf(Need(key), Where(key)); }
  // The fallback covers an absent field; one that is present with the wrong type still fails. The
  // Number overload below works the same way.
  std::string Text(const char* key, const std::string& fallback) const {
    return Find(key) ? Text(key) : fallback;
  }
  float Number(const char* key) const { return NumberOf(Need(key), Where(key)); }
  float Number(const char* key, float fallback) const { return Find(key) ? Number(key) : fallback; }
  bool Flag(const char* key, bool fallback) const {
    const json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(Where(key), "must be true or false");
    return v->get<bool>();
  }
  // An array field; absent: empty, unless it is needed.
  const json& List(const char* key, bool needed) const {
    // Static because the function returns a reference, which must stay valid when the field is
    // absent.
    static const json kEmpty = json::array();
    const json* v = needed ? &Need(key) : Find(key);
    if (!v) return kEmpty;
    if (!v->is_array()) Fail(Where(key), "must be an array");
    return *v;
  }
  template <class E>
  E Choice(const char* key, Names<E> names) const {
    // Collects the names while searching, so that a failed match can list what was allowed:
    // "float, int, bool, trigger" for a parameter's type.
    std::string text = Text(key), known;
    for (const auto& [name, value] : names) {
      if (name == text) return value;
      known += (known.empty() ? "" : ", ") + std::string(name);
    }
    Fail(Where(key), "\"" + text + "\" is not one of " + known);
  }

  static std::string TextOf(const json& v, const std::string& where) {
    if (!v.is_string()) Fail(where, "must be a string");
    return v.get<std::string>();
  }
  static float NumberOf(const json& v, const std::string& where) {
    if (!v.is_number()) Fail(where, "must be a number");
    return v.get<float>();
  }

 private:
  const json& object_;
  std::string where_;
};

std::string At(const std::string& where, size_t i) {
  return where + "[" + std::to_string(i) + "]";
}

// A number, or true / false as 1 / 0.
float Value(const json& v, const std::string& where) {
  // Lets an "active" track or a bool parameter be written with true and false, though both are
  // stored as floats.
  if (v.is_boolean()) return v.get<bool>() ? 1.0f : 0.0f;
  if (!v.is_number()) Fail(where, "must be a number or true/false");
  return v.get<float>();
}

AnimatorParameter ReadParameter(const Fields& f) {
  AnimatorParameter p;
  p.name = f.Text("name");
  p.type = f.Choice<ParameterType>("type", {{"float", ParameterType::Float},
                                            {"int", ParameterType::Int},
                                            {"bool", ParameterType::Bool},
                                            {"trigger", ParameterType::Trigger}});
  // Without the field, the default that AnimatorParameter itself sets stays in place.
  if (const json* v = f.Find("default")) p.default_value = Value(*v, f.Where("default"));
  return p;
}

Keyframe ReadKey(const json& v, const std::string& where) {
  if (!v.is_array() || v.size() < 2 || v.size() > 3)
    Fail(where, "a key is [time, value] or [time, value, interp]");
  // The time must be a real number, while the value may also be a boolean: [0.5, true, "step"]
  // becomes time 0.5, value 1, held until the next key. Without a third element the key is linear.
  Keyframe k{Fields::NumberOf(v[0], where), Value(v[1], where), Interp::Linear};
  if (v.size() == 3) {
    std::string interp = Fields::TextOf(v[2], where);
    if (interp == "step")
      k.interp = Interp::Step;
    else if (interp == "smooth")
      k.interp = Interp::Smooth;
    else if (interp != "linear")
      Fail(where, "interp \"" + interp + "\" is not step, linear or smooth");
  }
  return k;
}

AnimationTrack ReadTrack(const Fields& f) {
  AnimationTrack t;
  t.path = f.Text("path", "");
  std::string property = f.Text("property");
  // Tested ahead of the name table, which has no entry for material floats. "mat:Glow" gives the
  // material property "Glow"; a bare "mat:" gives an empty one, which CheckClip refuses.
  if (property.starts_with("mat:")) {
    t.property = AnimatedProperty::MaterialFloat;
    t.material_property = property.substr(4);
  } else if (auto p = PropertyFromName(property)) {
    t.property = *p;
  } else {
    Fail(f.Where("property"), "\"" + property + "\" is not a property a track can animate");
  }
  // The field must be there but may be an empty array at this point; the key count and time order
  // are CheckClip's to judge.
  const json& keys = f.List("keys", true);
  for (size_t i = 0; i < keys.size(); ++i) t.keys.push_back(ReadKey(keys[i], At(f.Where("keys"), i)));
  return t;
}

ClipEvent ReadEvent(const Fields& f) {
  ClipEvent e;
  e.time = f.Number("time");
  e.method = f.Text("method");
  if (const json* arg = f.Find("arg")) {
    // The way the number is written picks the argument's type: 2 is sent as an int, 2.0 as a
    // float. Without "arg" the event keeps its default argument, none.
    if (arg->is_number_integer())
      e.arg = arg->get<int>();
    else if (arg->is_number_float())
      e.arg = arg->get<float>();
    else if (arg->is_string())
      e.arg = arg->get<std::string>();
    else
      Fail(f.Where("arg"), "must be an integer, a float or a string");
  }
  return e;
}

// Converts the fields without judging the clip as a whole, so a negative length or an event past
// the end gets through here. Tracks and events are both optional, which allows an empty clip that
// just lasts for its length.
std::shared_ptr<const AnimationClip> ReadClip(const std::string& name, const Fields& f) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = f.Number("length");
  clip->loop = f.Flag("loop", false);
  const json& tracks = f.List("tracks", false);
  for (size_t i = 0; i < tracks.size(); ++i)
    clip->tracks.push_back(
        ReadTrack(Fields(tracks[i], At(f.Where("tracks"), i), {"path", "property", "keys"})));
  const json& events = f.List("events", false);
  for (size_t i = 0; i < events.size(); ++i)
    clip->events.push_back(ReadEvent(Fields(events[i], At(f.Where("events"), i), {"time", "method", "arg"})));
  return clip;
}

// Hands out the shared clip itself, so states that name the same clip point to one object. An
// unknown name fails here, with the place of the reference.
std::shared_ptr<const AnimationClip> ClipNamed(const ClipMap& clips, const Fields& f) {
  std::string name = f.Text("clip");
  auto it = clips.find(name);
  if (it == clips.end()) Fail(f.Where("clip"), "no clip named \"" + name + "\"");
  return it->second;
}

void ReadBlend(const Fields& f, const ClipMap& clips, AnimatorState& s) {
  s.blend = f.Choice<BlendKind>("type", {{"1d", BlendKind::Blend1D}, {"2d", BlendKind::Blend2D}});
  s.blend_x = f.Text("x");
  // The second parameter is required for a 2d blend alone; a 1d blend leaves blend_y at its
  // default.
  if (s.blend == BlendKind::Blend2D) s.blend_y = f.Text("y");
  const json& motions = f.List("motions", true);
  for (size_t i = 0; i < motions.size(); ++i) {
    Fields m(motions[i], At(f.Where("motions"), i), {"clip", "threshold", "position"});
    // Threshold and position both default to zero and are read for either kind of blend, so
    // leaving out the one that the kind needs raises no error here.
    BlendMotion motion{ClipNamed(clips, m), m.Number("threshold", 0), {}};
    if (const json* p = m.Find("position")) {
      if (!p->is_array() || p->size() != 2) Fail(m.Where("position"), "must be [x, y]");
      motion.position = {Fields::NumberOf((*p)[0], m.Where("position")),
                         Fields::NumberOf((*p)[1], m.Where("position"))};
    }
    s.motions.push_back(std::move(motion));
  }
}

AnimatorState ReadState(const Fields& f, const ClipMap& clips) {
  AnimatorState s;
  s.name = f.Text("name");
  if (f.Find("blend"))
    ReadBlend(Fields(f.Need("blend"), f.Where("blend"), {"type", "x", "y", "motions"}), clips, s);
  // A state with neither field also comes this way, so that the message says it needs "clip".
  if (f.Find("clip") || !f.Find("blend")) s.clip = ClipNamed(clips, f);  // both: the controller says no
  s.speed = f.Number("speed", 1);
  s.speed_parameter = f.Text("speed_parameter", "");
  // Set just when the file has the field; otherwise the state keeps AnimatorState's own default.
  if (f.Find("loop")) s.loop = f.Flag("loop", false);
  return s;
}

// State and parameter names are copied as plain text here, without checking that they exist.
AnimatorTransition ReadTransition(const Fields& f) {
  AnimatorTransition t;
  t.from = f.Text("from");
  t.to = f.Text("to");
  const json& conditions = f.List("conditions", false);
  for (size_t i = 0; i < conditions.size(); ++i) {
    Fields c(conditions[i], At(f.Where("conditions"), i), {"parameter", "mode", "threshold"});
    t.conditions.push_back({c.Text("parameter"),
                            c.Choice<ConditionMode>("mode", {{"greater", ConditionMode::Greater},
                                                             {"less", ConditionMode::Less},
                                                             {"equals", ConditionMode::Equals},
                                                             {"not_equals", ConditionMode::NotEquals},
                                                             {"true", ConditionMode::True},
                                                             {"false", ConditionMode::False},
                                                             {"trigger", ConditionMode::Trigger}}),
                            c.Number("threshold", 0)});
  }
  // Left at AnimatorTransition's default when absent, rather than read as some number such as 0.
  if (f.Find("exit_time")) t.exit_time = f.Number("exit_time");
  t.duration = f.Number("duration", 0);
  t.fixed_duration = f.Flag("fixed_duration", false);
  return t;
}

// The layer must have a "states" array, while transitions may be missing. The default state's name
// falls back to an empty string.
AnimatorLayer ReadLayer(const Fields& f, const ClipMap& clips) {
  AnimatorLayer layer;
  layer.name = f.Text("name");
  layer.weight = f.Number("weight", 1);
  layer.default_state = f.Text("default", "");
  const json& states = f.List("states", true);
  for (size_t i = 0; i < states.size(); ++i)
    layer.states.push_back(ReadState(Fields(states[i], At(f.Where("states"), i),
                                            {"name", "clip", "blend", "speed", "speed_parameter", "loop"}),
                                     clips));
  const json& transitions = f.List("transitions", false);
  for (size_t i = 0; i < transitions.size(); ++i)
    layer.transitions.push_back(
        ReadTransition(Fields(transitions[i], At(f.Where("transitions"), i),
                              {"from", "to", "conditions", "exit_time", "duration", "fixed_duration"})));
  return layer;
}

// The path stands in for a missing name. The root Fields has an empty place, so messages start
// straight at "parameters[0]" or "layers[0]".
ControllerDesc ReadController(const json& root, const std::string& path) {
  Fields f(root, "", {"name", "parameters", "clips", "layers"});
  ControllerDesc desc;
  desc.name = f.Text("name", path);
  const json& parameters = f.List("parameters", false);
  for (size_t i = 0; i < parameters.size(); ++i)
    desc.parameters.push_back(
        ReadParameter(Fields(parameters[i], At(f.Where("parameters"), i), {"name", "type", "default"})));
  ClipMap clips;
  // Clips are an object keyed by name, not an array. The map has to be complete before the layers
  // are read, since ClipNamed fails on a name it can't find.
  const json& clip_objects = f.Need("clips");
  if (!clip_objects.is_object()) Fail(f.Where("clips"), "must be an object of clips by name");
  for (auto it = clip_objects.begin(); it != clip_objects.end(); ++it)
    clips[it.key()] =
        ReadClip(it.key(), Fields(*it, "clips." + it.key(), {"length", "loop", "tracks", "events"}));
  const json& layers = f.List("layers", true);
  for (size_t i = 0; i < layers.size(); ++i)
    desc.layers.push_back(ReadLayer(
        Fields(layers[i], At(f.Where("layers"), i), {"name", "weight", "default", "states", "transitions"}),
        clips));
  return desc;
}

}  // namespace

// Returns null after logging the path and the reason, both for a missing asset and for a bad one,
// so callers must check the result.
std::shared_ptr<const AnimatorController> LoadAnimatorController(Engine& engine, const std::string& path) {
  std::optional<std::string> text = engine.Assets().Read(path);
  if (!text) {
    engine.LogLine("Animator controller " + path + " not loaded: no such asset");
    return nullptr;
  }
  try {
    // Parsing, reading and building the controller all happen inside the try, so a failure at any
    // of these stages ends in the same log line.
    return std::make_shared<const AnimatorController>(ReadController(json::parse(*text), path));
  } catch (const std::exception& e) {  // the JSON's syntax, the file's fields, the controller's checks
    engine.LogLine("Animator controller " + path + " not loaded: " + e.what());
  }
  return nullptr;
}

}  // namespace eng
