/*
 * Looks properties up by name in one map per value type. The getters use find, so asking for an
 * unset name gives the fallback or an empty value and adds nothing to the map.
 */
#include "engine/render/material.h"

namespace eng {

float Material::GetFloat(const std::string& name, float fallback) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? fallback : it->second;
}

Color Material::GetColor(const std::string& name, Color fallback) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? fallback : it->second;
}

Sprite Material::GetTexture(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? Sprite{} : it->second;
}

Vec2 Material::GetTextureOffset(const std::string& name) const {
  auto it = offsets_.find(name);
  return it == offsets_.end() ? Vec2{} : it->second;
}

// True for a name set with any type, even to a default value.
bool Material::HasProperty(const std::string& name) const {
  return floats_.count(name) || colors_.count(name) || textures_.count(name) || offsets_.count(name);
}

}  // namespace eng
