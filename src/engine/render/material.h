// A material: named float, colour, texture and texture-offset properties that drawing components
// read when they draw. Several renderers may share one material.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/math.h"
#include "engine/render/sprite.h"

namespace eng {

class Material {
 public:
  void SetFloat(const std::string& name, float v) { floats_[name] = v; }
  float GetFloat(const std::string& name, float fallback = 0) const;
  void SetColor(const std::string& name, Color c) { colors_[name] = c; }
  Color GetColor(const std::string& name, Color fallback = {}) const;
  void SetTexture(const std::string& name, Sprite s) { textures_[name] = s; }
  Sprite GetTexture(const std::string& name) const;  // an empty sprite when unset
  void SetTextureOffset(const std::string& name, Vec2 offset) { offsets_[name] = offset; }
  Vec2 GetTextureOffset(const std::string& name) const;
  bool HasProperty(const std::string& name) const;

 private:
  std::unordered_map<std::string, float> floats_;
  std::unordered_map<std::string, Color> colors_;
  std::unordered_map<std::string, Sprite> textures_;
  std::unordered_map<std::string, Vec2> offsets_;
};

}  // namespace eng
