/*
 * Finds a picture's size by looking only at the start of an SVG's root tag or at fixed places in a
 * PNG header. The path's ending picks the reader, and an unknown ending or an unusable header
 * gives nullopt. For an SVG, the tag's text is cut out first and its attributes are then searched
 * by name.
 */
#include "engine/render/image_info.h"

#include <cstdlib>
#include <cstring>

namespace eng {
namespace {

bool EndsWith(const std::string& s, const char* suffix) {
  size_t n = std::strlen(suffix);
  // The length test comes first because the subtraction would wrap for a shorter string. Case
  // matters: ".PNG" does not match ".png".
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// The value of attribute `name` inside the tag text, or empty.
std::string Attribute(const std::string& tag, const std::string& name) {
  size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string::npos) {
    // Needs white space before the name, so "width" is not found inside "stroke-width".
    bool starts_word = pos == 0 || tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' ||
                       tag[pos - 1] == '\r';
    size_t eq = pos + name.size();
    while (eq < tag.size() && tag[eq] == ' ') ++eq;
    if (starts_word && eq < tag.size() && tag[eq] == '=') {
      size_t q = tag.find_first_of("\"'", eq);
      if (q == std::string::npos) return {};
      // The value ends at the same kind of quote that opened it, so it may contain the other kind.
      size_t end = tag.find(tag[q], q + 1);
      if (end == std::string::npos) return {};
      return tag.substr(q + 1, end - q - 1);
    }
    pos += name.size();
  }
  return {};
}

std::optional<ImageInfo> SvgInfo(const std::string& bytes) {
  size_t start = bytes.find("<svg");
  if (start == std::string::npos) return std::nullopt;
  size_t end = bytes.find('>', start);
  if (end == std::string::npos) return std::nullopt;
  std::string tag = bytes.substr(start, end - start);
  ImageInfo info;
  std::string view_box = Attribute(tag, "viewBox");
  if (!view_box.empty()) {
    float v[4] = {0, 0, 0, 0};
    const char* p = view_box.c_str();
    for (float& x : v) {
      char* next = nullptr;
      x = std::strtof(p, &next);
      // Numbers that can't be read stay 0, which the size check below rejects if no width and
      // height replace them.
      if (next == p) break;
      p = next;
      while (*p == ',' || *p == ' ') ++p;
    }
    info.origin = {v[0], v[1]};
    info.size = {v[2], v[3]};
  }
  std::string w = Attribute(tag, "width"), h = Attribute(tag, "height");
  // Width and height override the viewBox size only as a pair; the origin stays. strtof stops at a
  // unit, so "24px" reads as 24.
  if (!w.empty() && !h.empty())
    info.size = {std::strtof(w.c_str(), nullptr), std::strtof(h.c_str(), nullptr)};
  if (info.size.x <= 0 || info.size.y <= 0) return std::nullopt;
  return info;
}

std::optional<ImageInfo> PngInfo(const std::string& bytes) {
  // 24 bytes reach just past the height, the last field read.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return std::nullopt;
  auto be32 = [&](size_t at) {
    // Big-endian: bytes 0, 0, 1, 0 give 256. The step through unsigned char stops bytes from 0x80
    // up being sign-extended.
    return (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
  };
  return ImageInfo{{static_cast<float>(be32(16)), static_cast<float>(be32(20))}, {}};
}

}  // namespace

std::optional<ImageInfo> ReadImageInfo(const std::string& path, const std::string& bytes) {
  if (EndsWith(path, ".svg")) return SvgInfo(bytes);
  if (EndsWith(path, ".png")) return PngInfo(bytes);
  return std::nullopt;
}

}  // namespace eng
