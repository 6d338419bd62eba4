/*
 * Gives each SDL handle type its matching free call, and ties SDL's subsystems and SDL_ttf to an
 * object's lifetime.
 */
#include "platform/sdl/sdl_handles.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace plat {

void SdlDeleter::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}
void SdlDeleter::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}
void SdlDeleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}
void SdlDeleter::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}
void SdlDeleter::operator()(TTF_Font* font) const {
  TTF_CloseFont(font);
}

SdlSubsystems::SdlSubsystems(uint32_t flags) : flags_(flags), ok_(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystems::~SdlSubsystems() {
  // Quitting after a failed init could take away a hold that some other object still counts on.
  if (ok_) SDL_QuitSubSystem(flags_);
}

TtfLibrary::TtfLibrary() : ok_(TTF_Init() == 0) {}

TtfLibrary::~TtfLibrary() {
  if (ok_) TTF_Quit();
}

}  // namespace plat
