// Composes the pet rig from rig.json into one picture, placed the way the game places it: every part's
// picture covers its viewBox rectangle in the shared 1000 x 1200 frame, turned about its pivot together
// with its parent. Parts with "tint": "fur" are multiplied by the fur colour, "tint": "eye" by the eye
// colour.
//   art_preview --rig OUT.png RIG.json HEIGHT [WORD...]
// WORDs: Name        show a part or overlay (a mouth name replaces the shown mouth)
//        -Name       hide a part
//        Name@DEG    turn a part about its pivot, degrees clockwise
//        Name*SY     scale a part vertically about its pivot (a lid at 0.5 is a half-closed eye)
//        fur=RRGGBB  eye=RRGGBB  bg=RRGGBB   tints and a plain background (default: checkerboard)
// By default every part is shown except mouths (only the first one), teeth, lids, sleep and overlays.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace rig_preview {

constexpr double kFrameWidth = 1000.0;
constexpr double kFrameHeight = 1200.0;
constexpr double kOverlayOpacity = 0.8;  // the strongest a look overlay is ever shown

// Names with a meaning here, as rig.json uses them.
const std::string kFurTint = "fur";
const std::string kEyeTint = "eye";
const std::string kMouthGroup = "mouth";
const std::vector<std::string> kHiddenGroups = {"mouth", "teeth", "lid", "sleep"};

// Maps (x, y) to (a x + c y + e, b x + d y + f).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

inline Affine Multiply(const Affine& l, const Affine& r) {
  return {l.a * r.a + l.c * r.b, l.b * r.a + l.d * r.b,       l.a * r.c + l.c * r.d,
          l.b * r.c + l.d * r.d, l.a * r.e + l.c * r.f + l.e, l.b * r.e + l.d * r.f + l.f};
}

inline Affine Invert(const Affine& m) {
  double det = m.a * m.d - m.b * m.c;
  Affine i{m.d / det, -m.b / det, -m.c / det, m.a / det, 0, 0};
  i.e = -(i.a * m.e + i.c * m.f);
  i.f = -(i.b * m.e + i.d * m.f);
  return i;
}

// Turn by `degrees` (clockwise on screen) and scale vertically by `scale_y`, both about (px, py).
inline Affine AboutPivot(double px, double py, double degrees, double scale_y) {
  double r = degrees * std::numbers::pi / 180.0;
  double cs = std::cos(r), sn = std::sin(r);
  Affine m{cs, sn, -sn * scale_y, cs * scale_y, 0, 0};
  m.e = px - (m.a * px + m.c * py);
  m.f = py - (m.b * px + m.d * py);
  return m;
}

struct Rgb {
  double r = 1, g = 1, b = 1;
};

inline std::optional<Rgb> ParseHex(const std::string& hex) {
  if (hex.size() != 6) return std::nullopt;
  unsigned long v = std::strtoul(hex.c_str(), nullptr, 16);
  return Rgb{((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

struct Part {
  std::string name;
  std::string file;    // relative to the art folder; empty for attach points
  std::string parent;  // empty for the root
  std::string group;
  std::string tint;
  std::string on;  // overlays only: the part it covers
  double pivot_x = 0, pivot_y = 0;
  double degrees = 0, scale_y = 1;
  bool visible = true;
};

struct Scene {
  std::vector<Part> parts;     // drawing order, back to front
  std::vector<Part> overlays;  // each drawn right after the part it is on
  Rgb fur{0xF6 / 255.0, 0xA2 / 255.0, 0x5B / 255.0};
  Rgb eye{0x4F / 255.0, 0xB3 / 255.0, 0xA9 / 255.0};
  std::optional<Rgb> background;
};

struct ViewBox {
  double x = 0, y = 0, w = 0, h = 0;
};

inline std::optional<ViewBox> ReadViewBox(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::smatch m;
  std::string s = text.str();
  if (!std::regex_search(s, m, std::regex("viewBox=\"([^\"]*)\""))) return std::nullopt;
  ViewBox vb;
  std::istringstream nums(m[1].str());
  if (!(nums >> vb.x >> vb.y >> vb.w >> vb.h) || vb.w <= 0 || vb.h <= 0) return std::nullopt;
  return vb;
}

inline Part* Find(std::vector<Part>& parts, const std::string& name) {
  for (Part& p : parts)
    if (p.name == name) return &p;
  return nullptr;
}

// Throws nlohmann::json::exception on a missing or mistyped field.
inline void ReadParts(const nlohmann::json& rig, Scene& scene) {
  for (const auto& j : rig["parts"]) {
    Part p;
    p.name = j.at("name").get<std::string>();
    if (j.contains("file") && j["file"].is_string()) p.file = j["file"].get<std::string>();
    if (j.contains("parent") && j["parent"].is_string()) p.parent = j["parent"].get<std::string>();
    if (j.contains("group")) p.group = j["group"].get<std::string>();
    if (j.contains("tint")) p.tint = j["tint"].get<std::string>();
    p.pivot_x = j.at("pivot").at(0).get<double>();
    p.pivot_y = j.at("pivot").at(1).get<double>();
    for (const std::string& g : kHiddenGroups)
      if (p.group == g) p.visible = false;
    scene.parts.push_back(p);
  }
  for (Part& p : scene.parts)
    if (p.group == kMouthGroup) {
      p.visible = true;
      break;
    }
  if (rig.contains("overlays"))
    for (const auto& [name, j] : rig["overlays"].items()) {
      Part o;
      o.name = name;
      o.file = j.at("file").get<std::string>();
      o.on = j.at("on").get<std::string>();
      o.visible = false;
      scene.overlays.push_back(o);
    }
}

inline bool LoadScene(const std::string& rig_path, Scene& scene) {
  std::ifstream in(rig_path);
  nlohmann::json rig = nlohmann::json::parse(in, nullptr, false);
  if (rig.is_discarded() || !rig.contains("parts")) {
    std::fprintf(stderr, "%s: not a rig\n", rig_path.c_str());
    return false;
  }
  try {
    ReadParts(rig, scene);
  } catch (const nlohmann::json::exception& e) {
    std::fprintf(stderr, "%s: %s\n", rig_path.c_str(), e.what());
    return false;
  }
  return true;
}

inline bool ApplyWord(const std::string& word, Scene& scene) {
  for (const char* key : {"fur=", "eye=", "bg="})
    if (word.rfind(key, 0) == 0) {
      auto rgb = ParseHex(word.substr(std::string(key).size()));
      if (!rgb) return false;
      if (key[0] == 'f') scene.fur = *rgb;
      if (key[0] == 'e') scene.eye = *rgb;
      if (key[0] == 'b') scene.background = rgb;
      return true;
    }
  bool hide = word[0] == '-';
  std::string name = hide ? word.substr(1) : word;
  std::optional<double> degrees, scale_y;
  if (size_t at = name.find('@'); at != std::string::npos) {
    degrees = std::atof(name.c_str() + at + 1);
    name.resize(at);
  } else if (size_t star = name.find('*'); star != std::string::npos) {
    scale_y = std::atof(name.c_str() + star + 1);
    name.resize(star);
  }
  Part* p = Find(scene.parts, name);
  if (!p) p = Find(scene.overlays, name);
  if (!p) return false;
  if (!hide && p->group == kMouthGroup)
    for (Part& other : scene.parts)
      if (other.group == kMouthGroup) other.visible = false;
  p->visible = !hide;
  if (degrees) p->degrees = *degrees;
  if (scale_y) p->scale_y = *scale_y;
  return true;
}

// The part's own motion composed with all of its parents', mapping frame to frame.
inline Affine WorldTransform(std::vector<Part>& parts, const Part& part, int depth = 0) {
  Affine own = AboutPivot(part.pivot_x, part.pivot_y, part.degrees, part.scale_y);
  if (part.parent.empty() || depth > 64) return own;
  const Part* parent = Find(parts, part.parent);
  if (!parent) return own;
  return Multiply(WorldTransform(parts, *parent, depth + 1), own);
}

struct Canvas {
  int w = 0, h = 0;
  double scale = 1;         // pixels per frame unit
  std::vector<double> rgb;  // 3 per pixel, opaque
};

inline void FillBackground(Canvas& canvas, const std::optional<Rgb>& plain) {
  for (int y = 0; y < canvas.h; ++y)
    for (int x = 0; x < canvas.w; ++x) {
      double light = ((x / 16 + y / 16) % 2 == 0) ? 230 / 255.0 : 200 / 255.0;
      Rgb c = plain ? *plain : Rgb{light, light, light};
      double* px = &canvas.rgb[3 * (y * canvas.w + x)];
      px[0] = c.r, px[1] = c.g, px[2] = c.b;
    }
}

// Draws one SVG whose viewBox lies in the frame, moved by `world`, multiplied by `tint`.
inline bool DrawPicture(Canvas& canvas, const std::string& path, const Affine& world, const Rgb& tint,
                        double opacity) {
  std::optional<ViewBox> vb = ReadViewBox(path);
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!vb || !rw) {
    std::fprintf(stderr, "%s: cannot read\n", path.c_str());
    if (rw) SDL_RWclose(rw);
    return false;
  }
  SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, 0, std::max(1, static_cast<int>(vb->h * canvas.scale + 0.5)));
  SDL_RWclose(rw);
  if (!loaded) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), IMG_GetError());
    return false;
  }
  SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!img) return false;
  double sx = img->w / vb->w, sy = img->h / vb->h;

  // Pixel bounds of the turned picture rectangle on the canvas.
  double min_x = 1e9, min_y = 1e9, max_x = -1e9, max_y = -1e9;
  for (double cx : {vb->x, vb->x + vb->w})
    for (double cy : {vb->y, vb->y + vb->h}) {
      double fx = world.a * cx + world.c * cy + world.e, fy = world.b * cx + world.d * cy + world.f;
      min_x = std::min(min_x, fx), max_x = std::max(max_x, fx);
      min_y = std::min(min_y, fy), max_y = std::max(max_y, fy);
    }
  int x0 = std::max(0, static_cast<int>(min_x * canvas.scale) - 1);
  int y0 = std::max(0, static_cast<int>(min_y * canvas.scale) - 1);
  int x1 = std::min(canvas.w, static_cast<int>(max_x * canvas.scale) + 2);
  int y1 = std::min(canvas.h, static_cast<int>(max_y * canvas.scale) + 2);

  Affine back = Invert(world);
  const auto* pixels = static_cast<const unsigned char*>(img->pixels);
  auto texel = [&](int x, int y, int ch) -> double {
    if (x < 0 || y < 0 || x >= img->w || y >= img->h) return 0.0;
    return pixels[y * img->pitch + 4 * x + ch] / 255.0;
  };
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) {
      double fx = (px + 0.5) / canvas.scale, fy = (py + 0.5) / canvas.scale;
      double lx = back.a * fx + back.c * fy + back.e, ly = back.b * fx + back.d * fy + back.f;
      double u = (lx - vb->x) * sx - 0.5, v = (ly - vb->y) * sy - 0.5;
      int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
      double fu = u - iu, fv = v - iv;
      // Bilinear on premultiplied colour so transparent texels add no dark fringe.
      double sample[4] = {0, 0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        int tx = iu + (k & 1), ty = iv + (k >> 1);
        double wgt = ((k & 1) ? fu : 1 - fu) * ((k >> 1) ? fv : 1 - fv);
        double alpha = texel(tx, ty, 3);
        for (int ch = 0; ch < 3; ++ch) sample[ch] += wgt * alpha * texel(tx, ty, ch);
        sample[3] += wgt * alpha;
      }
      double alpha = sample[3] * opacity;
      if (alpha <= 0) continue;
      double* dst = &canvas.rgb[3 * (py * canvas.w + px)];
      const double tints[3] = {tint.r, tint.g, tint.b};
      for (int ch = 0; ch < 3; ++ch)
        dst[ch] = dst[ch] * (1 - alpha) + (sample[ch] / sample[3]) * tints[ch] * alpha;
    }
  SDL_FreeSurface(img);
  return true;
}

inline bool SaveCanvas(const Canvas& canvas, const char* out) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, canvas.w, canvas.h, 32, SDL_PIXELFORMAT_RGBA32);
  auto* pixels = static_cast<unsigned char*>(s->pixels);
  for (int y = 0; y < canvas.h; ++y)
    for (int x = 0; x < canvas.w; ++x) {
      const double* src = &canvas.rgb[3 * (y * canvas.w + x)];
      unsigned char* dst = &pixels[y * s->pitch + 4 * x];
      for (int ch = 0; ch < 3; ++ch)
        dst[ch] = static_cast<unsigned char>(std::clamp(src[ch], 0.0, 1.0) * 255 + 0.5);
      dst[3] = 255;
    }
  bool ok = IMG_SavePNG(s, out) == 0;
  SDL_FreeSurface(s);
  return ok;
}

inline int Run(const char* out, const std::string& rig_path, int height,
               const std::vector<std::string>& words) {
  if (height <= 0) {
    std::fprintf(stderr, "height must be positive\n");
    return 2;
  }
  Scene scene;
  if (!LoadScene(rig_path, scene)) return 1;
  for (const std::string& w : words)
    if (!ApplyWord(w, scene)) {
      std::fprintf(stderr, "%s: no such part or setting\n", w.c_str());
      return 2;
    }
  // Files are named relative to the art folder, the parent of the rig's own folder.
  std::string rig_dir = rig_path.substr(0, rig_path.find_last_of('/') + 1);
  std::string art_dir = rig_dir + "../";

  Canvas canvas;
  canvas.scale = height / kFrameHeight;
  canvas.w = static_cast<int>(kFrameWidth * canvas.scale + 0.5);
  canvas.h = height;
  canvas.rgb.resize(3 * canvas.w * canvas.h);
  FillBackground(canvas, scene.background);

  int failures = 0;
  for (const Part& part : scene.parts) {
    if (!part.visible || part.file.empty()) continue;
    Affine world = WorldTransform(scene.parts, part);
    Rgb tint = part.tint == kFurTint ? scene.fur : part.tint == kEyeTint ? scene.eye : Rgb{};
    if (!DrawPicture(canvas, art_dir + part.file, world, tint, 1.0)) ++failures;
    for (const Part& overlay : scene.overlays)
      if (overlay.visible && overlay.on == part.name &&
          !DrawPicture(canvas, art_dir + overlay.file, world, Rgb{}, kOverlayOpacity))
        ++failures;
  }
  if (!SaveCanvas(canvas, out)) return 1;
  std::printf("%s: %dx%d\n", out, canvas.w, canvas.h);
  return failures == 0 ? 0 : 1;
}

}  // namespace rig_preview
