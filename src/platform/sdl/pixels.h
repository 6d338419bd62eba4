// A captured frame in memory, and PNG files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel: red, green, blue, alpha

  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  bool Empty() const { return width == 0 || height == 0; }
};

bool SavePng(const Pixels& pixels, const std::string& path);
std::optional<Pixels> LoadPng(const std::string& path);

}  // namespace plat
