// Rasterises SVG art exactly as the game does (SDL2_image) and writes PNGs to look at.
//   art_preview OUT.png FILE.svg [HEIGHT]            one picture, HEIGHT pixels tall (default 512)
//   art_preview --sheet OUT.png CELL FILE.svg...     a contact sheet of CELL x CELL tiles on a checkerboard
//   art_preview --rig OUT.png RIG.json HEIGHT [WORD...]  the whole pet composed from its parts (see
//   rig_preview.h)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rig_preview.h"

namespace {

SDL_Surface* LoadSvg(const std::string& path, int height) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return nullptr;
  // Width 0 keeps the SVG's aspect ratio.
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 0, height);
  SDL_RWclose(rw);
  return s;
}

void Checkerboard(SDL_Surface* dst, int cell) {
  for (int y = 0; y < dst->h; y += cell)
    for (int x = 0; x < dst->w; x += cell) {
      SDL_Rect r{x, y, cell, cell};
      bool light = ((x / cell) + (y / cell)) % 2 == 0;
      SDL_FillRect(dst, &r,
                   light ? SDL_MapRGB(dst->format, 230, 230, 230) : SDL_MapRGB(dst->format, 200, 200, 200));
    }
}

int Single(const char* out, const char* file, int height) {
  SDL_Surface* s = LoadSvg(file, height);
  if (!s) {
    std::fprintf(stderr, "%s: %s\n", file, IMG_GetError());
    return 1;
  }
  SDL_Surface* bg = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGBA32);
  Checkerboard(bg, 16);
  SDL_BlitSurface(s, nullptr, bg, nullptr);
  int rc = IMG_SavePNG(bg, out) == 0 ? 0 : 1;
  std::printf("%s: %dx%d\n", file, s->w, s->h);
  SDL_FreeSurface(bg);
  SDL_FreeSurface(s);
  return rc;
}

int Sheet(const char* out, int cell, const std::vector<std::string>& files) {
  int cols = 1;
  while (cols * cols < static_cast<int>(files.size())) ++cols;
  int rows = (static_cast<int>(files.size()) + cols - 1) / cols;
  SDL_Surface* sheet =
      SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * cell, 32, SDL_PIXELFORMAT_RGBA32);
  Checkerboard(sheet, 16);
  int failures = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    SDL_Surface* s = LoadSvg(files[i], cell - 8);
    if (!s) {
      std::fprintf(stderr, "%s: %s\n", files[i].c_str(), IMG_GetError());
      ++failures;
      continue;
    }
    // Fit wide pictures into the cell as well.
    SDL_Rect dst{0, 0, s->w, s->h};
    if (dst.w > cell - 8) {
      dst.h = dst.h * (cell - 8) / dst.w;
      dst.w = cell - 8;
    }
    dst.x = static_cast<int>(i % cols) * cell + (cell - dst.w) / 2;
    dst.y = static_cast<int>(i / cols) * cell + (cell - dst.h) / 2;
    SDL_BlitScaled(s, nullptr, sheet, &dst);
    SDL_FreeSurface(s);
  }
  int rc = IMG_SavePNG(sheet, out) == 0 && failures == 0 ? 0 : 1;
  SDL_FreeSurface(sheet);
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::string(argv[1]) == "--sheet") {
    std::vector<std::string> files(argv + 4, argv + argc);
    return Sheet(argv[2], std::atoi(argv[3]), files);
  }
  if (argc >= 5 && std::string(argv[1]) == "--rig") {
    std::vector<std::string> words(argv + 5, argv + argc);
    return rig_preview::Run(argv[2], argv[3], std::atoi(argv[4]), words);
  }
  if (argc >= 3) return Single(argv[1], argv[2], argc >= 4 ? std::atoi(argv[3]) : 512);
  std::fprintf(stderr,
               "usage: art_preview OUT.png FILE.svg [HEIGHT] | --sheet OUT.png CELL FILE.svg... | --rig "
               "OUT.png RIG.json HEIGHT [WORD...]\n");
  return 2;
}
