// Owning handles for SDL objects, so that every exit path frees them. This header names SDL types
// without including SDL, so the app's code that includes the platform's headers stays free of it.
#pragma once

#include <cstdint>
#include <memory>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace plat {

struct SdlDeleter {
  void operator()(SDL_Window* window) const;
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(TTF_Font* font) const;
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

// Holds SDL subsystems (SDL_INIT_* flags) for its lifetime; SDL counts nested holds.
class SdlSubsystems {
 public:
  explicit SdlSubsystems(uint32_t flags);
  ~SdlSubsystems();
  SdlSubsystems(const SdlSubsystems&) = delete;
  SdlSubsystems& operator=(const SdlSubsystems&) = delete;
  bool Ok() const { return ok_; }

 private:
  uint32_t flags_;
  bool ok_;
};

// Holds SDL_ttf for its lifetime; SDL_ttf counts nested holds. Close every font before it goes.
class TtfLibrary {
 public:
  TtfLibrary();
  ~TtfLibrary();
  TtfLibrary(const TtfLibrary&) = delete;
  TtfLibrary& operator=(const TtfLibrary&) = delete;
  bool Ok() const { return ok_; }

 private:
  bool ok_;
};

}  // namespace plat
