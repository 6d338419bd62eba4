/*
 * Resolves the controller's paths to objects and components, reads each channel's starting value
 * and later writes new values back. Bind empties the per-target records and runs Refresh, which
 * fills in whatever is not found yet and can be repeated. Refresh and Write slice the channels by
 * the controller's first_channel and end_channel, so both need the controller last given to Bind.
 * The generation count tells a running Write that its targets were replaced meanwhile.
 */
#include "engine/animation/pose_binding.h"

#include <string_view>

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace eng {
namespace {

using P = AnimatedProperty;

// The object at a path of child names below `root` ("" is root itself), or nullptr.
GameObject* FindPath(GameObject& root, std::string_view path) {
  // "Body/Arm" looks for a child "Body", then for its child "Arm"; a name without a match sets
  // object to null and ends the loop. Among siblings of the same name the first wins.
  GameObject* object = &root;
  while (object && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    GameObject* next = nullptr;
    for (GameObject* child : object->Children())
      if (child->Name() == name) {
        next = child;
        break;
      }
    object = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return object;
}

template <class T>
T* Fetch(Ref<T>& ref, const GameObject& object) {
  // A stale reference and one never set both fall through to the lookup. While the object has no
  // such component the result stays null, and the next call searches again.
  if (T* c = ref.get()) return c;
  ref = object.Get<T>();  // first use, or the component was replaced
  return ref.get();
}

// The x, y or z of `v` that a property names, counting from the property of its x.
float& Axis(Vec3& v, P property, P x) {
  // RotationY counted from RotationX gives 1, so v.y. This needs the enumerators of a group to
  // follow each other in x, y, z order.
  int i = static_cast<int>(property) - static_cast<int>(x);
  return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

float& ColorPart(Color& c, P property) {
  return property == P::ColorR ? c.r : property == P::ColorG ? c.g : property == P::ColorB ? c.b : c.a;
}

bool IsColor(P p) {
  return p >= P::ColorR && p <= P::ColorA;
}

// 350 becomes -10, so a blend towards 10 passes through 0 instead of 180; 180 itself stays.
float Angle180(float degrees) {
  return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

Color* PoseBinding::Target::ColorOf(const GameObject& object) {
  // A graphic already held is asked first, which spares its object a SpriteRenderer search for
  // each colour channel.
  if (Graphic* g = graphic.get()) return &g->color;
  if (SpriteRenderer* s = Fetch(sprite, object)) return &s->color;
  if (Graphic* g = Fetch(graphic, object)) return &g->color;
  return nullptr;
}

CanvasGroup* PoseBinding::Target::Group(const GameObject& object) {
  return Fetch(group, object);
}

Material* PoseBinding::Target::MaterialOf(const GameObject& object) {
  SpriteRenderer* s = Fetch(sprite, object);
  return s ? s->material.get() : nullptr;
}

bool PoseBinding::Target::Has(const GameObject& object, const Channel& channel) {
  if (IsColor(channel.property)) return ColorOf(object);
  if (channel.property == P::GroupAlpha) return Group(object);
  if (channel.property == P::MaterialFloat) return MaterialOf(object);
  return true;
}

// The range tests depend on the enum's order: positions, then rotations, then scales. A missing
// component reads as 1 for colour and group alpha, and as 0 for a material float.
float PoseBinding::Target::Read(const GameObject& object, const Channel& channel) {
  P p = channel.property;
  if (p <= P::PositionZ) {
    Vec3 v = object.LocalPosition();
    return Axis(v, p, P::PositionX);
  }
  if (p <= P::RotationZ) {
    Vec3 v = object.LocalEuler();
    return Angle180(Axis(v, p, P::RotationX));
  }
  if (p <= P::ScaleZ) {
    Vec3 v = object.LocalScale();
    return p == P::Scale ? v.x : Axis(v, p, P::ScaleX);
  }
  if (p == P::Active) return object.ActiveSelf() ? 1.0f : 0.0f;
  if (p == P::GroupAlpha) return Group(object) ? Group(object)->alpha : 1.0f;
  if (p == P::MaterialFloat)
    return MaterialOf(object) ? MaterialOf(object)->GetFloat(channel.material_property) : 0;
  Color* c = ColorOf(object);
  return c ? ColorPart(*c, p) : 1.0f;
}

void PoseBinding::Target::Write(GameObject& object, std::span<const Channel> channels,
                                std::span<const float> values) {
  // Changes gather in locals and are set once at the end, so an axis without a channel keeps the
  // object's current value.
  Vec3 position = object.LocalPosition(), euler, scale = object.LocalScale();
  bool moved = false, turned = false, scaled = false;
  for (size_t i = 0; i < channels.size(); ++i) {
    P p = channels[i].property;
    float v = values[i];
    if (p <= P::PositionZ) {
      Axis(position, p, P::PositionX) = v;
      moved = true;
    } else if (p <= P::RotationZ) {
      // Read just before the first rotation channel; a second read would throw away the axes
      // already changed.
      if (!turned) euler = object.LocalEuler();
      Axis(euler, p, P::RotationX) = v;
      turned = true;
    } else if (p <= P::ScaleZ) {
      if (p == P::Scale)
        scale = {v, v, v};
      else
        Axis(scale, p, P::ScaleX) = v;
      scaled = true;
    } else if (IsColor(p)) {
      if (Color* c = ColorOf(object)) ColorPart(*c, p) = v;
    } else if (p == P::GroupAlpha) {
      if (CanvasGroup* g = Group(object)) g->alpha = v;
    } else if (p == P::MaterialFloat) {
      if (Material* m = MaterialOf(object)) m->SetFloat(channels[i].material_property, v);
    }
  }
  if (moved) object.SetLocalPosition(position);
  if (turned)  // cut-out parts turn about z alone: the same rotation, built from one axis
    object.SetLocalRotation(euler.x == 0 && euler.y == 0 ? Quat::AxisAngle({0, 0, 1}, euler.z)
                                                         : Quat::Euler(euler));
  if (scaled) object.SetLocalScale(scale);
}

void PoseBinding::Bind(GameObject& root, const AnimatorController& controller) {
  ++generation_;
  // Fresh records have posed and reported unset, so the bind pose is read anew and problems can be
  // logged again.
  targets_.assign(controller.Targets().size(), Target{});
  bind_pose_.assign(controller.Channels().size(), 0.0f);
  Refresh(root, controller);
}

void PoseBinding::Clear() {
  ++generation_;
  targets_.clear();
  bind_pose_.clear();
}

void PoseBinding::Refresh(GameObject& root, const AnimatorController& controller) {
  std::span<const Channel> channels = controller.Channels();
  for (size_t i = 0; i < targets_.size(); ++i) {
    Target& t = targets_[i];
    if (t.object) continue;
    const AnimatorController::Target& info = controller.Targets()[i];
    GameObject* object = FindPath(root, info.path);
    for (int ch = info.first_channel; object && ch < info.end_channel; ++ch) {
      if (!t.reported && !t.Has(*object, channels[ch])) {
        root.GetEngine().LogLine(
            "Animator on '" + root.Name() + "': '" + info.path + "' has nothing that takes " +
            std::string(PropertyName(channels[ch].property)) + channels[ch].material_property);
        t.reported = true;
      }
      // `posed` outlasts the object: a replacement found at the same path keeps the first one's
      // bind pose, not the values it arrives with.
      if (!t.posed) bind_pose_[ch] = t.Read(*object, channels[ch]);
    }
    if (object) {
      t.object = object;
      t.posed = true;
    } else if (!t.reported) {
      root.GetEngine().LogLine("Animator on '" + root.Name() + "': no object at '" + info.path + "'");
      t.reported = true;
    }
  }
}

bool PoseBinding::Write(const AnimatorController& controller, std::span<const float> values) {
  std::span<const Channel> channels = controller.Channels();
  for (size_t i = 0; i < targets_.size(); ++i) {
    GameObject* object = targets_[i].object.get();
    if (!object) continue;
    const AnimatorController::Target& info = controller.Targets()[i];
    size_t count = info.end_channel - info.first_channel;
    targets_[i].Write(*object, channels.subspan(info.first_channel, count),
                      values.subspan(info.first_channel, count));
  }
  const uint32_t generation = generation_;
  // Activation comes after all other values are written, so hooks see the new pose. A blended 0.5
  // means on, 0.49 off, and an object already in that state is left alone.
  for (size_t ch = 0; ch < channels.size(); ++ch) {
    if (channels[ch].property != P::Active) continue;
    GameObject* object = targets_[channels[ch].target].object.get();
    bool on = values[ch] >= 0.5f;
    if (!object || object->ActiveSelf() == on) continue;
    object->SetActive(on);
    // A hook that led to Bind or Clear has changed targets_, so the loop must not index it again.
    if (generation_ != generation) return false;
  }
  return true;
}

}  // namespace eng
