/*
 * Moves frames between memory and PNG files through SDL surfaces in RGBA32, the format whose bytes
 * lie as red, green, blue, alpha on either endianness, as Pixels stores them.
 */
#include "platform/sdl/pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/sdl/sdl_handles.h"

namespace plat {

bool SavePng(const Pixels& pixels, const std::string& path) {
  // An empty frame is refused before SDL sees it, and no file is touched.
  if (pixels.Empty()) return false;
  // IMG_SavePNG only reads the pixels; the cast is for SDL's non-const signature.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()),
                                                        pixels.width, pixels.height, 32, pixels.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

std::optional<Pixels> LoadPng(const std::string& path) {
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) return std::nullopt;
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  Pixels out;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  // Row by row, since SDL may pad a surface's rows: pitch can exceed width * 4, while out.rgba has
  // no gaps.
  for (int y = 0; y < out.height; ++y)
    std::memcpy(&out.rgba[static_cast<size_t>(y) * out.width * 4],
                static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(out.width) * 4);
  return out;
}

}  // namespace plat
